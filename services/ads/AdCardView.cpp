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

constexpr engine::Color kBackdrop{0, 0, 0, 0.82f};
constexpr engine::Color kCard{0.98f, 0.97f, 0.93f};
constexpr engine::Color kInk{0.16f, 0.16f, 0.21f};
constexpr engine::Color kMuted{0.38f, 0.38f, 0.44f};
constexpr engine::Color kButton{0.24f, 0.45f, 0.74f};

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
    engine::Canvas* canvas =
        adview::MakeOverlayCanvas(kName, adview::kFullScreenSortingOrder, /*scaleWithScreen=*/true);
    engine::RectTransform* root = canvas->rectTransform();
    auto* view = canvas->gameObject()->AddComponent<AdCardView>();
    view->format_ = ad.format;
    view->endsAt_ = endsAt;
    view->onClose_ = std::move(close);

    adview::Paint(adview::MakeFill("Backdrop", root), kBackdrop, /*blocksPointers=*/true);

    const Vector2 centre{0.5f, 0.5f};
    engine::RectTransform* card =
        adview::MakeRect("Card", root, centre, centre, centre, {0, 0}, {560, 400});
    adview::Paint(card, kCard, /*blocksPointers=*/true);

    const Vector2 topLeft{0, 1}, topRight{1, 1};
    adview::Label(
        adview::MakeRect("Title", card, topLeft, topRight, {0.5f, 1}, {0, -24}, {-40, 48}),
        "Lumora Home", 36, kInk, int(TextAnchor::MiddleCenter), /*bold=*/true);
    adview::Label(adview::MakeRect("Kind", card, topLeft, topRight, {0.5f, 1}, {0, -76}, {-40, 28}),
                  KindText(ad.format, ad.info.placement), 20, kMuted,
                  int(TextAnchor::MiddleCenter));
    adview::BuildHouse(card, 1, {0, 10});

    engine::RectTransform* countdown =
        adview::MakeRect("Countdown", card, {0, 0}, {0, 0}, {0, 0}, {32, 28}, {300, 48});
    view->countdown_ = adview::Label(countdown, "", 22, kInk, int(TextAnchor::MiddleLeft));

    engine::RectTransform* closeRect =
        adview::MakeRect("Close", card, {1, 0}, {1, 0}, {1, 0}, {-32, 28}, {140, 48});
    engine::Image* face = adview::Paint(closeRect, kButton, /*blocksPointers=*/true);
    auto* button = closeRect->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    adview::Label(adview::MakeFill("Label", closeRect), "Close", 22, engine::Color::white,
                  int(TextAnchor::MiddleCenter), /*bold=*/true);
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
    const int seconds = Whole(endsAt_ - (world ? world->time().time : 0.0));
    if (seconds == shownSeconds_ || !countdown_) return;
    shownSeconds_ = seconds;
    countdown_->SetText(CountdownText(format_, seconds));
}

}  // namespace services
