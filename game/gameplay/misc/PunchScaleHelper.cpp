/*
 * Both overloads end in one scale tween shaped by the authored fields; the one without an argument
 * punches this object's own transform.
 */
#include "game/gameplay/misc/PunchScaleHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void PunchScaleHelper::Punch() {
    Punch(transform());
}

void PunchScaleHelper::Punch(engine::Transform* target) {
    if (!target) return;
    // Goes before the reset, or a running tween could overwrite the scale again. If a punch is cut
    // off at 1.1, the next still starts from 1 and the size does not drift.
    engine::Tweens::KillTweensOf(static_cast<const engine::Object*>(target));
    target->SetLocalScale({1, 1, 1});
    engine::TransformTweens::PunchScale(target, punch, duration, vibrato, elasticity)
        .LinkTo(gameObject(), engine::LinkBehaviour::RewindAndKillOnDisable);
}

void PunchScaleHelper::Reflect(engine::Fields& f) {
    f("punch", punch)("duration", duration)("vibrato", vibrato)("elasticity", elasticity);
}

LUMORA_REGISTER_COMPONENT(game::PunchScaleHelper);
LUMORA_REGISTER_OPERATION_OF(game::PunchScaleHelper, Punch, void());
LUMORA_REGISTER_OPERATION_OF(game::PunchScaleHelper, Punch, void(engine::Transform*));

}  // namespace game
