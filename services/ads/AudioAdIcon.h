// The icon of a local audio ad: a 64 x 64 plate with a small house and a note, hung from the top
// centre of the rectangle the game gives.
#pragma once

#include <string>

namespace engine {
class RectTransform;
}

namespace services {

struct AudioAdIcon {
    static constexpr float kSize = 64;

    // A new icon under `parent`, named "AudioAdIcon <placementId>".
    static engine::RectTransform* Create(engine::RectTransform* parent,
                                         const std::string& placementId);
};

}  // namespace services
