// The full-screen house ad the local ad network shows while a full-screen ad runs: a dark
// backdrop that takes every pointer, a card with a small house, the ad's kind and placement, a
// countdown and a close button.
//
//   AdCard                    overlay canvas, sorting order adview::kFullScreenSortingOrder
//     Backdrop                fills the screen, blocks pointers to the game below
//     Card                    560 x 400 in the middle (1280 x 720 reference)
//       Title, Kind, House, Countdown, Close (a Button; its click closes the ad)
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/ads/AdMediation.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace services {

class AdCardView final : public engine::Behaviour {
public:
    static constexpr const char* kName = "AdCard";

    // Builds the card for `ad`, which ends by itself at game time `endsAt`; `close` runs when
    // the player presses Close.
    static AdCardView* Create(const ShowingAd& ad, double endsAt, std::function<void()> close);

    // "Ad ends in 5 s", or for a rewarded ad "Reward in 12 s": whole seconds, rounded up.
    static std::string CountdownText(AdFormat format, double secondsLeft);
    // "Rewarded ad · Pose", "Advertisement · Inter_TvUI", "Advertisement" without a placement.
    static std::string KindText(AdFormat format, const std::string& placement);

    engine::Text* countdown() const { return countdown_.get(); }
    engine::Button* closeButton() const { return close_.get(); }

    void Update() override;

private:
    AdFormat format_ = AdFormat::Interstitial;
    double endsAt_ = 0;
    int shownSeconds_ = -1;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Button> close_;
    std::function<void()> onClose_;
};

}  // namespace services
