/*
 * Holds one node of a graph of swim points and draws a random neighbour from it. Links run one
 * way, so a path back exists only if the other point lists this one too.
 */
#include "game/gameplay/interact/interact_items/fish_tank/ConnectedPoint.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

engine::Vector3 ConnectedPoint::Position() const {
    return transform()->position();
}

bool ConnectedPoint::TryGetRandomConnectedPoint(
    ConnectedPoint*& point, const std::function<bool(ConnectedPoint*)>& condition) const {
    std::vector<ConnectedPoint*> candidates;
    // Empty slots are dropped, an empty condition accepts every point, and a point listed twice is
    // twice as likely.
    for (const auto& connected : connecteds) {
        ConnectedPoint* candidate = connected.get();
        if (candidate && (!condition || condition(candidate))) candidates.push_back(candidate);
    }
    // On false, the caller's pointer is left untouched.
    if (candidates.empty()) return false;
    point = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    return true;
}

void ConnectedPoint::Reflect(engine::Fields& f) {
    f("connecteds", connecteds);
}

LUMORA_REGISTER_COMPONENT(ConnectedPoint);

}  // namespace game
