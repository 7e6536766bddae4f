// The digging kit's runtime over the sand terrain: a spherical dig in a number of passes, one a
// frame, then the changes are kept in the preference store (so holes outlive a restart) and the
// completion is called; a reset deletes them.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class SandTerrain;

class LMDigger : public engine::Behaviour {
public:
    static constexpr const char* kStoreKey = "LMDigger.changes";

    engine::Ref<SandTerrain> terrain;

    // False, with a warning, for a dig of no passes: nothing is carved or called back.
    bool Dig(const engine::Vector3& position, float radius, std::function<void()> onDigComplete,
             float opacity, int digCount);
    void ResetDig();
    bool IsDigging() const { return _passesLeft > 0; }
    // The kept changes, one "x y z radius opacity" line each.
    std::string PersistedChanges() const;

    void Awake() override;
    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    void Persist();

    std::function<void()> _onDigComplete;
    engine::Vector3 _position{0, 0, 0};
    float _radius = 0;
    float _opacity = 0;
    int _passesLeft = 0;
};

}  // namespace game
