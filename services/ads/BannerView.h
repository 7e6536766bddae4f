// The banner of the local ad network: a strip in the requested corner of the screen,
// widthUnits x density pixels wide and bannerHeight x density pixels high, in the requested
// background colour, with a short house-ad line. It lets pointers through.
//
//   Banner <unit id>          overlay canvas in screen pixels, sorting order kBannerSortingOrder
//     Strip                   the banner's rectangle and background
//       Text                  the house ad
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "services/ads/AdMediation.h"

namespace services {

class BannerView final : public engine::Behaviour {
public:
    static constexpr const char* kText = "Lumora Home \u00b7 garden sets in the shop";

    // A hidden banner for `unitId`; sizes in screen pixels.
    static BannerView* Create(const std::string& unitId, const BannerOptions& options,
                              float widthPixels, float heightPixels);

    void SetVisible(bool visible);
    bool visible() const;
};

}  // namespace services
