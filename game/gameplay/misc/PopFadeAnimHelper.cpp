/*
 * Awake fills in the animator from the same object when none is authored, and Play sets the
 * trigger on it. With no animator found either way, Play only logs a warning.
 */
#include "game/gameplay/misc/PopFadeAnimHelper.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void PopFadeAnimHelper::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void PopFadeAnimHelper::Play() {
    if (!animator) {
        engine::Log::Warning("PopFadeAnimHelper '" + name() + "' has no animator");
        return;
    }
    animator->SetTrigger(kPopHash);
}

void PopFadeAnimHelper::Reflect(engine::Fields& f) {
    f("animator", animator);
}

LUMORA_REGISTER_COMPONENT(game::PopFadeAnimHelper);
LUMORA_REGISTER_OPERATION(game::PopFadeAnimHelper, Play);

}  // namespace game
