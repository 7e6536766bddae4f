// The garden football: kicked by interacting with it, by the player walking into it fast enough
// (her KickTrigger) or by a goal sending it back out. Every kick is a level push.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace engine {
class Rigidbody;
}

namespace game {

class Football : public engine::Behaviour, public IKickable {
public:
    // Below this length a direction counts as none.
    static constexpr float kMinDirection = 0.00001f;

    engine::Ref<engine::Rigidbody> rb;
    float defaultStrength = 1;
    engine::Ref<engine::Outline> highlight;
    engine::AssetRef<QuestStepConfig> kickStep;
    engine::Slot<> onGetKicked;

    bool CanInteract(InteractData*) override { return true; }
    // Kicked away from the player with the default strength.
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    // Away from the source, measured level at the source's height.
    void GetKickedFrom(const engine::Vector3& sourcePosition, float strength) override;
    // Toward the target, measured level at the target's height.
    void GetKickedTo(const engine::Vector3& targetPosition, float strength) override;
    // An impulse of direction x strength; the kick step is done and onGetKicked raised.
    void GetKickedAlong(const engine::Vector3& direction, float strength) override;

    void Reflect(engine::Fields& f) override;

    // The unit vector of `v`, or zero when it is too short to have a direction.
    static engine::Vector3 SafeNormalized(const engine::Vector3& v);
};

}  // namespace game
