// Reports the objects inside a box (the vacuum cleaner's mouth): every frame, or once an object
// has stayed inside for `triggerTime`, and then every frame while it stays.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

namespace game {

class BoxScanner : public engine::Behaviour {
public:
    // At most this many colliders are looked at in a frame.
    static constexpr int kHitCapacity = 6;

    engine::Ref<engine::BoxCollider> boxCollider;
    // Layer mask of what is reported.
    int targetLayer = 0;
    bool instantTrigger = true;
    float triggerTime = 0;
    engine::Slot<engine::GameObject*> onTrigger;

    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    struct ScanData {
        engine::Ref<engine::GameObject> target;
        // Seconds inside, counted from 0 on the first frame it was seen.
        float timer = 0;
    };
    std::vector<ScanData> _scanDataMap;
};

}  // namespace game
