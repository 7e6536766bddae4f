// A short floating notice: showing raises its authored animation, which ends by calling Complete;
// Complete hands the notice back once to whoever showed it.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Slot.h"

namespace engine {
class RectTransform;
}

namespace game {

class UIFadeNotiBase : public engine::Behaviour {
public:
    // Starts the notice's animation.
    engine::Slot<> onShow;

    // The rectangle placed where the notice shows.
    virtual engine::RectTransform* MainContainer() = 0;

    void Show(std::function<void(UIFadeNotiBase*)> onComplete);
    // Bound to the end of the animation; a second call does nothing.
    void Complete();

    void Reflect(engine::Fields& f) override;

private:
    std::function<void(UIFadeNotiBase*)> _onComplete;
};

}  // namespace game
