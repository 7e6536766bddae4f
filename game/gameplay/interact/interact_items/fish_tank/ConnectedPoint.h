// A point a fish may swim to, and the points it may swim on to from here.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ConnectedPoint : public engine::Behaviour {
public:
    std::vector<engine::Ref<ConnectedPoint>> connecteds;

    engine::Vector3 Position() const;
    // One of the connected points that pass `condition`, drawn uniformly; false when none does.
    bool TryGetRandomConnectedPoint(ConnectedPoint*& point,
                                    const std::function<bool(ConnectedPoint*)>& condition) const;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
