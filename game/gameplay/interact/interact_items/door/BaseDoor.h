// The base of the doors the player opens and closes by using them: the open and close sounds,
// the navigation obstacle an open door carves, and the refusal while its doorway is crowded.
// Each kind supplies its own open and close motion; a motion that runs to its end starts the
// carving (opened) or stops it (closed), one cut short by the next motion does neither.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/rendering/Outline.h"
#include "game/config/TypeSound.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace engine {
class Transform;
}

namespace game {

class BaseDoor : public engine::Behaviour, public IInteractable {
public:
    static constexpr float kMotionTime = 0.3f;

    engine::Ref<engine::Outline> highlight;
    bool hasObstacle = false;
    engine::Ref<engine::NavMeshObstacle> obstacle;
    TypeSound openSound = TypeSound::OpenDoor;
    TypeSound closeSound = TypeSound::CloseDoor;

    bool IsOpen() const { return _isOpen; }
    // Set by the doorway's occupancy check: a crowded doorway refuses the player.
    bool HasActiveTriggerers() const { return _hasActiveTriggerers; }
    void SetHasActiveTriggerers(bool value) { _hasActiveTriggerers = value; }

    // Only when closed; `openPos` is where whoever opens it stands.
    void Open(const engine::Vector3& openPos);
    // Only when open.
    void Close();
    // Only when the door has an obstacle.
    void SetObstacleCarving(bool carving);

    // IInteractable: an open door closes, a closed one opens from the player's position.
    void Interact(InteractData* interactData) override;
    bool CanInteract(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;

protected:
    virtual void OpenInternal(const engine::Vector3& openPos) = 0;
    virtual void CloseInternal() = 0;

    void SetIsOpen(bool value) { _isOpen = value; }
    // Stops the pivot's running tweens, then turns it to the local Euler angles over the
    // motion time; `opening` says which end the carving follows.
    void TurnPivot(engine::Transform* pivot, const engine::Vector3& localEuler, bool opening);

private:
    bool _isOpen = false;
    bool _hasActiveTriggerers = false;
};

}  // namespace game
