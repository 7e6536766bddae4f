#include "game/gameplay/misc/BoxScanner.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace game {

void BoxScanner::Update() {
    engine::BoxCollider* box = boxCollider.get();
    if (!box) return;
    // The box as the collider stands in the world: its centre is a point of its own space.
    engine::Transform* space = box->transform();
    const engine::Vector3 center = space->TransformPoint(box->center());
    const engine::Vector3 halfExtents = glm::abs(box->size() * 0.5f * space->lossyScale());
    std::array<engine::Collider*, kHitCapacity> hits{};
    const int count = engine::Physics::OverlapBoxNonAlloc(center, halfExtents, hits,
                                                          space->rotation(), targetLayer);

    // Timers move on before anyone hears: a listener may change the scene or this scanner.
    const float dt = engine::Time::deltaTime();
    std::vector<ScanData> seen;
    std::vector<engine::Ref<engine::GameObject>> fired;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* target = hits[std::size_t(i)]->gameObject();
        // An object with several colliders in the box dwells once.
        if (std::any_of(seen.begin(), seen.end(),
                        [target](const ScanData& s) { return s.target.get() == target; }))
            continue;
        ScanData data{target, 0};
        auto known = std::find_if(_scanDataMap.begin(), _scanDataMap.end(),
                                  [target](const ScanData& s) { return s.target.get() == target; });
        if (known != _scanDataMap.end()) data.timer = known->timer + dt;
        seen.push_back(data);
        if (instantTrigger || data.timer >= triggerTime) fired.emplace_back(target);
    }
    _scanDataMap = std::move(seen);
    for (const engine::Ref<engine::GameObject>& target : fired)
        if (engine::GameObject* go = target.get()) onTrigger.Invoke(go);
}

void BoxScanner::Reflect(engine::Fields& f) {
    f("boxCollider", boxCollider)("targetLayer", targetLayer)("instantTrigger", instantTrigger)(
        "triggerTime", triggerTime)("onTrigger", onTrigger);
}

LUMORA_REGISTER_COMPONENT(game::BoxScanner);

}  // namespace game
