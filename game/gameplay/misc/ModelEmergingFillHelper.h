// Fills a model in and empties it out (the pet food in a bowl) through the shader value
// "_Value": filling writes through the renderer's property block, emptying starts from the
// material's own value.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Renderer.h"
#include "engine/tween/Tween.h"

namespace game {

class ModelEmergingFillHelper : public engine::Behaviour {
public:
    static constexpr const char* kValue = "_Value";

    engine::Ref<engine::Renderer> mainRenderer;
    float duration = 1;

    // 0 to 1 over `duration`, then onComplete.
    void Fill(std::function<void()> onComplete = nullptr);
    // From the material's "_Value" (not the block's) to 0, then onComplete.
    void Clear(std::function<void()> onComplete = nullptr);
    void ClearInstant();

    // The value written through the block (0 before anything was written).
    float value() const;

    void Reflect(engine::Fields& f) override;

private:
    void Write(float v);
    void Run(float from, float to, std::function<void()> onComplete);
};

}  // namespace game
