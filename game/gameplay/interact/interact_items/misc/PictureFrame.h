// A framed picture on the wall. A situation makes it dirty (its mark shows); the first pick while
// it is dirty cleans it: the player wipes it in her hands, and until the wipe is over the frame
// cannot be thrown. Picking a clean frame is an ordinary pick.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class PlayerAnimation;

class PictureFrame : public BasePickableItem {
public:
    engine::Ref<engine::ParticleSystem> sparkleEffect;
    engine::Ref<engine::ParticleSystem> dirtEffect;
    // The notification mark over the frame.
    engine::Ref<engine::GameObject> notif;
    // Raised the moment a dirty frame is picked (the situation counts it as done).
    engine::Event<> onClean;

    bool IsDirty() const { return _isDirty; }
    bool IsCleaning() const { return _isCleaning; }

    bool IsCanThrow() override { return _isCanThrow; }
    void Interact(InteractData* interactData) override;
    void Pick(engine::Transform* parent) override;

    // Bound to the situation (or a quest's authored events): the mark shows and the frame is
    // dirty. ClearSituation takes both back.
    void OnStartSituation();
    void ClearSituation();

    void Reflect(engine::Fields& f) override;

private:
    void StartCleaning();
    // The wipe is over, whether its clip completed or was cut short: onClean was already raised,
    // so the frame must not stay dirty in her hands.
    void FinishCleaning();
    InteractData* Data() const;
    PlayerAnimation* Animation() const;

    InteractData* _interactData = nullptr;  // assets live as long as the world
    bool _isDirty = true;
    bool _isCanThrow = true;
    bool _isCleaning = false;
};

}  // namespace game
