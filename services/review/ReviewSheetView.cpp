/*
 * Builds the review sheet in code: a modal whose card holds the title, a row of stars, one line of
 * text and a Close button. Create does all the work and leaves the ending to the callback it is
 * given: a click only runs that callback, and the view does not remove itself. The stars are plain
 * labels with no click handling here.
 */
#include "services/review/ReviewSheetView.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextTypes.h"
#include "services/ads/AdViewParts.h"

namespace services {

namespace {

constexpr engine::Color kStarColor{0.96f, 0.71f, 0.13f};

}  // namespace

ReviewSheetView* ReviewSheetView::Create(std::function<void()> close) {
    using engine::TextAnchor;
    using engine::Vector2;
    const adview::Modal modal = adview::MakeModal(kName, {560, 320});
    // The component goes on the canvas's own object, so that whoever ends the sheet can take all
    // of it down through view->gameObject().
    auto* view = modal.canvas->gameObject()->AddComponent<ReviewSheetView>();
    view->onClose_ = std::move(close);
    engine::RectTransform* card = modal.card;

    const Vector2 topLeft{0, 1}, topRight{1, 1}, top{0.5f, 1};
    adview::Label(adview::MakeRect("Title", card, topLeft, topRight, top, {0, -28}, {-40, 48}),
                  kTitle, 36, adview::kInkColor, int(TextAnchor::MiddleCenter), /*bold=*/true);

    constexpr float kStarSize = 64;
    engine::RectTransform* stars =
        adview::MakeRect("Stars", card, top, top, top, {0, -100}, {kStarSize * kStars, kStarSize});
    // Five cells of 64 fill the row of 320 exactly: the last, i = 4, starts at 256 and is named
    // Star5.
    for (int i = 0; i < kStars; ++i) {
        const Vector2 left{0, 0.5f};
        adview::Label(adview::MakeRect("Star" + std::to_string(i + 1), stars, left, left, left,
                                       {kStarSize * float(i), 0}, {kStarSize, kStarSize}),
                      kStar, 52, kStarColor, int(TextAnchor::MiddleCenter));
    }

    adview::Label(adview::MakeRect("Line", card, topLeft, topRight, top, {0, -188}, {-40, 28}),
                  kLine, 20, adview::kMutedColor, int(TextAnchor::MiddleCenter));

    engine::Button* button = adview::MakeCornerButton("Close", card, {32, 28}, {140, 48}, "Close");
    // The close destroys this sheet: the callback is copied out before it runs.
    button->onClick().AddListener(view, [view] {
        // With an empty callback the click does nothing and the sheet stays up.
        if (auto close = view->onClose_) close();
    });
    view->close_ = button;
    return view;
}

}  // namespace services
