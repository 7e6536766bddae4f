// A clip as an authored asset: {"type": "AnimationClip", "length": 1.2, "loop": false,
// "events": [{"time": 0.5, "function": "HandleChew"}], "curves": [{"joint": "Hips/HipL",
// "keys": [{"time": 0, "rotation": [-20, 0, 0]}]}]}.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Asset.h"

namespace engine {

class AnimationClipAsset : public Asset {
public:
    AnimationClip clip;

    void Reflect(Fields& f) override { clip.Reflect(f); }
    // An unnamed clip takes the asset's path as its name.
    void OnLoaded() override {
        if (clip.name.empty()) clip.name = path();
    }
};

}  // namespace engine
