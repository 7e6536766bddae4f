// Plays, completes or kills several UI animations together; the info controller lets a first
// tap finish them and a second one go on.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"

namespace game {

class UIAnimationBase;

class UIAnimationGroup : public engine::Behaviour {
public:
    std::vector<engine::Ref<UIAnimationBase>> anims;

    void PlayAnims();
    void CompleteAll();
    void KillAll();
    // Whether any of them plays.
    bool CheckPlaying() const;

    void Reflect(engine::Fields& f) override;
};

class UIInfoAnimationController : public engine::Behaviour {
public:
    engine::Ref<UIAnimationGroup> animGroup;
    engine::Slot<> onCompleted;

    void Init() { _clickCount = 0; }
    // Bound to a tap: the first, while the group plays, completes it; any other raises
    // onCompleted.
    void CheckCompleted();

    void Reflect(engine::Fields& f) override;

private:
    int _clickCount = 0;
};

}  // namespace game
