// Hands a renderer's local bounds to its shader ("_LocalBoundsMin", "_LocalBoundsMax") through
// its property block: once when it wakes, and every frame when the model changes.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Renderer.h"

namespace game {

class ModelLocalBoundsHelper : public engine::Behaviour {
public:
    static constexpr const char* kLocalBoundsMin = "_LocalBoundsMin";
    static constexpr const char* kLocalBoundsMax = "_LocalBoundsMax";

    engine::Ref<engine::Renderer> mainRenderer;
    bool dynamicUpdate = false;

    void Awake() override;
    void Update() override;
    void WriteBounds();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
