// The on-screen countdown "AD IN 10" before a break or idle ad. It starts on the hub's
// OnCountDownInter, counts whole seconds of game time down to 0 and then hands over to the
// break-ad controller (the break's popup, or the idle interstitial). Cut off by a disable, it
// starts again from the full length when enabled.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ads/AdCountDown.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class BreakAdsController;

class AdsCountDownUI : public LMBehaviour {
public:
    // Seconds counted when the configuration has no length.
    static constexpr int kDefaultSeconds = 10;

    engine::Ref<engine::Text> text;
    // Alpha 1 while counting, 0 otherwise.
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // The label for `seconds` left: "AD IN 7".
    static std::string Label(int seconds);

    // The handler of OnCountDownInter.
    void StartCountDown(AdCountDown type);

    // Whether a countdown runs here now, what it leads to and the seconds it shows.
    bool IsRunning() const { return bool(_countDownCrt); }
    AdCountDown CurrentCountDown() const { return _currentCountDown; }
    int SecondsLeft() const { return _secondsLeft; }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Routine CountDown();
    int CountDownLength();
    void Display(bool shown);
    static BreakAdsController* Breaks();

    engine::RoutineHandle _countDownCrt;
    AdCountDown _currentCountDown = AdCountDown::None;
    int _secondsLeft = 0;
    bool _listening = false;
};

}  // namespace game
