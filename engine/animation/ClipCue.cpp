/*
 * Computes how long one play of a cue lasts, exposes its fields by name and registers the clip
 * asset type during static initialisation.
 */
#include "engine/animation/ClipCue.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

float ClipCue::duration() const {
    const AnimationClip* c = get();
    if (!c || speed == 0 || !std::isfinite(speed)) return 0;
    // Direction doesn't matter: a 2 s clip at speed -0.5 lasts 4 s.
    return c->EffectiveLength() / std::fabs(speed);
}

void ClipCue::Reflect(Fields& f) {
    f("clip", clip)("fadeDuration", fadeDuration)("speed", speed);
}

namespace {
[[maybe_unused]] const bool kRegistered =
    TypeRegistry::Get().RegisterAsset<AnimationClipAsset>("AnimationClip");
}  // namespace

}  // namespace engine
