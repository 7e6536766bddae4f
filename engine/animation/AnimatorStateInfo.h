// What an animator reports about the state a layer is in.
#pragma once

#include <string_view>

#include "engine/animation/AnimatorHash.h"

namespace engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;  // hash of the state's name
    int fullPathHash = 0;   // hash of "Layer.State"
    int tagHash = 0;
    float normalizedTime = 0;  // whole part = loops done; keeps growing past 1 on a clip that ends
    float length = 0;          // clip length in seconds
    float speed = 1;           // the state's speed (with its speed parameter)
    float speedMultiplier = 1;
    bool loop = false;

    bool IsName(std::string_view name) const {
        const int h = AnimatorStringToHash(name);
        return h == shortNameHash || h == fullPathHash;
    }
    bool IsTag(std::string_view tag) const { return AnimatorStringToHash(tag) == tagHash; }
};

struct AnimatorTransitionInfo {
    int destinationHash = 0;
    float normalizedTime = 0;  // progress of the blend, 0..1
    float duration = 0;        // seconds
    bool anyState = false;
};

}  // namespace engine
