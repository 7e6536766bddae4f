// A clip with the fade and speed it is played with (an authored field of the characters'
// animation components).
#pragma once

#include "engine/animation/AnimationClipAsset.h"
#include "engine/core/Asset.h"

namespace engine {

class Fields;

struct ClipCue {
    AssetRef<AnimationClipAsset> clip;
    float fadeDuration = 0.25f;
    float speed = 1;

    const AnimationClip* get() const { return clip ? &clip->clip : nullptr; }
    // Length of one play at the cue's speed, in seconds (0 without a clip or speed).
    float duration() const;

    void Reflect(Fields& f);
};

}  // namespace engine
