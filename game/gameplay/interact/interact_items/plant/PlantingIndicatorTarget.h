// Anything that wants a garden icon. Its wired check answers through the callback that the
// check event carries; without an answer the last one stands (no at first).
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"

namespace game {

class PlantingIndicatorTarget : public engine::Behaviour {
public:
    using Answer = std::function<void(bool)>;

    engine::Ref<engine::GameObject> indicatorPrefab;
    engine::Slot<Answer> onCheckVisible;

    bool CheckVisible();
    void SetVisible(bool visible) { _visible = visible; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    void Register();

    bool _visible = false;
    bool _started = false;
};

}  // namespace game
