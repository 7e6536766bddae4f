/*
 * Shifts a follower according to how fast a scroll view moves. Each Update turns the scroll
 * velocity into an offset through Lean and writes it as the follower's anchored position.
 */
#include "game/ui/widgets/UIScrollFollowHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

engine::Vector2 UIScrollFollowHelper::Lean(engine::Vector2 velocity, float maxSpeed,
                                           engine::Vector2 maxDist) {
    const auto axis = [maxSpeed](float v, float dist) {
        // Speed 250 of a maximum 500 gives half the distance, and anything above 500 the full one.
        // A maximum of zero or less also gives the full distance, which avoids dividing by zero.
        const float share = maxSpeed > 0 ? std::min(std::abs(v) / maxSpeed, 1.0f) : 1.0f;
        return dist * (v >= 0 ? 1.0f : -1.0f) * share;
    };
    return {axis(velocity.x, maxDist.x), axis(velocity.y, maxDist.y)};
}

void UIScrollFollowHelper::Update() {
    if (!scroll || !follower) return;
    // Replaces the position instead of adding to it, so offsets do not build up.
    follower->SetAnchoredPosition(Lean(scroll->velocity(), maxScrollSpeed, maxDist));
}

void UIScrollFollowHelper::Reflect(engine::Fields& f) {
    f("scroll", scroll)("follower", follower)("maxScrollSpeed", maxScrollSpeed)("maxDist", maxDist);
}

void MaterialOffsetControl::Reflect(engine::Fields& f) {
    f("offset", offset);
}

LUMORA_REGISTER_COMPONENT(game::UIScrollFollowHelper);
LUMORA_REGISTER_COMPONENT(game::MaterialOffsetControl);

}  // namespace game
