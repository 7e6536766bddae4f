/*
 * Composes the icon from the adview helpers: a painted plate, then the house, then the note in the
 * top right corner, none of which takes pointers.
 */
#include "services/ads/AudioAdIcon.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextTypes.h"
#include "services/ads/AdViewParts.h"

namespace services {

engine::RectTransform* AudioAdIcon::Create(engine::RectTransform* parent,
                                           const std::string& placementId) {
    const engine::Vector2 top{0.5f, 1};
    engine::RectTransform* icon = adview::MakeRect("AudioAdIcon " + placementId, parent, top, top,
                                                   top, {0, 0}, {kSize, kSize});
    adview::Paint(icon, {0.13f, 0.36f, 0.40f, 0.92f});
    // At 0.3 the house is 48 by 42; moved by {-4, -4} it covers x 4 to 52 of the plate.
    adview::BuildHouse(icon, 0.3f, {-4, -4});
    const engine::Vector2 corner{1, 1};
    adview::Label(adview::MakeRect("Note", icon, corner, corner, corner, {-4, -2}, {24, 24}),
                  "\u266a", 18, {1, 1, 1, 1}, int(engine::TextAnchor::MiddleCenter), true);
    return icon;
}

}  // namespace services
