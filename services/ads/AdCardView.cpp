/*
 * Builds the ad card once, then rewrites its countdown from the world's clock. Create fills the
 * fields, lays the parts out on a modal from adview and calls Update itself, so the first text is
 * there at once. Later updates compare the game time with the stored end. Running out only leaves
 * the text at 0 s: the card does not close itself, and the button merely runs the callback it was
 * given.
 */
#include "services/ads/AdCardView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTypes.h"
#include "services/ads/AdViewParts.h"

namespace services {

namespace {

// 4.2 gives 5, while 0 and -3 both give 0, so the text shows 0 only once the time is up.
int Whole(double secondsLeft) {
    return static_cast<int>(std::ceil(std::max(0.0, secondsLeft)));
}

}  // namespace

std::string AdCardView::CountdownText(AdFormat format, double secondsLeft) {
    const std::string seconds = std::to_string(Whole(secondsLeft)) + " s";
    return format == AdFormat::Rewarded ? "Reward in " + seconds : "Ad ends in " + seconds;
}

std::string AdCardView::KindText(AdFormat format, const std::string& placement) {
    std::string kind = format == AdFormat::Rewarded ? "Rewarded ad" : "Advertisement";
    if (!placement.empty()) kind += " \u00b7 " + placement;
    return kind;
}

AdCardView* AdCardView::Create(const ShowingAd& ad, double endsAt, std::function<void()> close) {
    using engine::TextAnchor;
    using engine::Vector2;
    const adview::Modal modal = adview::MakeModal(kName, {560, 400});
    auto* view = modal.canvas->gameObject()->AddComponent<AdCardView>();
    view->format_ = ad.format;
    view->endsAt_ = endsAt;
    view->onClose_ = std::move(close);
    engine::RectTransform* card = modal.card;

    // Anchoring to both top corners spans the card's width, so the x size is relative to it: -40
    // on a 560 card leaves 520.
    const Vector2 topLeft{0, 1}, topRight{1, 1};
    adview::Label(
        adview::MakeRect("Title", card, topLeft, topRight, {0.5f, 1}, {0, -24}, {-40, 48}),
        "Lumora Home", 36, adview::kInkColor, int(TextAnchor::MiddleCenter), /*bold=*/true);
    adview::Label(adview::MakeRect("Kind", card, topLeft, topRight, {0.5f, 1}, {0, -76}, {-40, 28}),
                  KindText(ad.format, ad.info.placement), 20, adview::kMutedColor,
                  int(TextAnchor::MiddleCenter));
    adview::BuildHouse(card, 1, {0, 10});

    engine::RectTransform* countdown =
        adview::MakeRect("Countdown", card, {0, 0}, {0, 0}, {0, 0}, {32, 28}, {300, 48});
    view->countdown_ =
        adview::Label(countdown, "", 22, adview::kInkColor, int(TextAnchor::MiddleLeft));

    engine::Button* button = adview::MakeCornerButton("Close", card, {32, 28}, {140, 48}, "Close");
    // The close may destroy this card: the callback is copied out before it runs.
    button->onClick().AddListener(view, [view] {
        if (auto close = view->onClose_) close();
    });
    view->close_ = button;

    view->Update();
    return view;
}

void AdCardView::Update() {
    const engine::World* world = engine::World::Current();
    // Without a current world the clock counts as 0.
    const int seconds = Whole(endsAt_ - (world ? world->time().time : 0.0));
    // shownSeconds_ starts at -1, which Whole cannot return, so the first call with a label writes
    // it; after that the text is set only when the whole second changes.
    if (seconds == shownSeconds_ || !countdown_) return;
    shownSeconds_ = seconds;
    countdown_->SetText(CountdownText(format_, seconds));
}

}  // namespace services
