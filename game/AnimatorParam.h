// Animator parameter ids of the characters' controllers, by parameter name.
#pragma once

#include "engine/animation/AnimatorHash.h"

namespace game {

// Turns animator parameter names into integer ids while compiling, so code that drives the
// characters' animators need not hash or compare strings at run time. The text given to the hash
// is what has to match the parameter in the controller, exactly as spelled there. The compiler
// cannot check that match, so a parameter renamed in a controller must be renamed here too, and
// the constant's own name plays no part.
struct AnimatorParam {
    static constexpr int IsMoving = engine::AnimatorStringToHash("IsMoving");
    static constexpr int PickRightHand = engine::AnimatorStringToHash("PickRightHand");
    static constexpr int HandPickIndex = engine::AnimatorStringToHash("HandPickIndex");
    static constexpr int PickTwoHand = engine::AnimatorStringToHash("PickTwoHand");
    static constexpr int Release = engine::AnimatorStringToHash("Release");
    static constexpr int Awake = engine::AnimatorStringToHash("Awake");
    static constexpr int Sleep = engine::AnimatorStringToHash("Sleep");
    static constexpr int Smile = engine::AnimatorStringToHash("Smile");
    static constexpr int HoldBasketball = engine::AnimatorStringToHash("HoldBasketball");
    static constexpr int IsRiding = engine::AnimatorStringToHash("IsRiding");
    static constexpr int HarvestRightHand = engine::AnimatorStringToHash("HarvestRightHand");
    static constexpr int HarvestTwoHand = engine::AnimatorStringToHash("HarvestTwoHand");
    static constexpr int HarvestPickIndex = engine::AnimatorStringToHash("HarvestPickIndex");
    static constexpr int MoveIndex = engine::AnimatorStringToHash("MoveIndex");
    static constexpr int Speed = engine::AnimatorStringToHash("Speed");
};

}  // namespace game
