/*
 * Builds a banner strip under an overlay canvas of its own and switches it on and off. Create
 * attaches the view to the canvas's object, lays the strip and its text below and hands the view
 * back hidden. SetVisible then toggles the canvas and visible reads the same flag, so there is no
 * second copy of the state to keep in step.
 */
#include "services/ads/BannerView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTypes.h"
#include "services/ads/AdViewParts.h"

namespace services {

namespace {

// The corner as a point of the screen (0..1 on both axes, y up).
engine::Vector2 CornerPoint(BannerCorner corner) {
    switch (corner) {
        case BannerCorner::TopLeft:
            return {0, 1};
        case BannerCorner::TopCenter:
            return {0.5f, 1};
        case BannerCorner::TopRight:
            return {1, 1};
        case BannerCorner::BottomLeft:
            return {0, 0};
        case BannerCorner::BottomCenter:
            return {0.5f, 0};
        case BannerCorner::BottomRight:
            return {1, 0};
    }
    // Reached only by a value outside the enum, which lands in the top right corner.
    return {1, 1};
}

}  // namespace

BannerView* BannerView::Create(const std::string& unitId, const BannerOptions& options,
                               float widthPixels, float heightPixels) {
    // The sizes arrive already multiplied by the density, so the canvas must not scale them a
    // second time.
    engine::Canvas* canvas =
        adview::MakeOverlayCanvas("Banner " + unitId, adview::kBannerSortingOrder,
                                  /*scaleWithScreen=*/false);
    auto* view = canvas->gameObject()->AddComponent<BannerView>();
    const engine::Vector2 corner = CornerPoint(options.corner);
    engine::RectTransform* strip =
        adview::MakeRect("Strip", canvas->rectTransform(), corner, corner, corner, {0, 0},
                         {widthPixels, heightPixels});
    const float* rgba = options.backgroundRgba;
    adview::Paint(strip, {rgba[0], rgba[1], rgba[2], rgba[3]});
    // The line fits the strip's height whatever the density.
    const int fontSize = std::max(8, static_cast<int>(heightPixels * 0.36f));
    // A strip 90 pixels high gives 32.4, cut to 32; one 20 pixels high gives 7, raised to the
    // floor of 8.
    engine::Text* text = adview::Label(adview::MakeFill("Text", strip), kText, fontSize,
                                       engine::Color::white, int(engine::TextAnchor::MiddleCenter));
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    // Creation alone puts nothing on screen; the owner calls SetVisible(true) when the banner is
    // due.
    view->SetVisible(false);
    return view;
}

void BannerView::SetVisible(bool visible) {
    // The canvas, not the object: the view stays active and findable while hidden.
    if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) canvas->SetEnabled(visible);
}

bool BannerView::visible() const {
    const auto* canvas = gameObject()->GetComponent<engine::Canvas>();
    return canvas && canvas->enabled();
}

}  // namespace services
