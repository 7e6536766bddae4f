/*
 * Fill and Clear choose the start value and leave the tween to Run, which calls Write at each
 * step; ClearInstant calls Write directly. The shown amount lives in the renderer's property
 * block, not in a field here, so value() reads it back from there.
 */
#include "game/gameplay/misc/ModelEmergingFillHelper.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

float ModelEmergingFillHelper::value() const {
    return mainRenderer ? mainRenderer->propertyBlock().GetFloat(kValue) : 0.0f;
}

void ModelEmergingFillHelper::Write(float v) {
    if (!mainRenderer) return;
    engine::MaterialPropertyBlock block;
    // Setting a block replaces the renderer's whole block, so the current one is read first to
    // keep the other properties in it.
    mainRenderer->GetPropertyBlock(block);
    block.SetFloat(kValue, v);
    mainRenderer->SetPropertyBlock(block);
}

void ModelEmergingFillHelper::Run(float from, float to, std::function<void()> onComplete) {
    if (!mainRenderer) {
        engine::Log::Warning("ModelEmergingFillHelper '" + name() + "' has no renderer");
        // Without a renderer no tween starts and onComplete is not called, so a caller must not
        // rely on it to go on.
        return;
    }
    engine::Ref<ModelEmergingFillHelper> self(this);
    engine::Tweens::FromTo<float>(
        [self](const float& v) {
            // The tween may outlive this component, hence the check through the Ref.
            if (self) self->Write(v);
        },
        from, to, duration)
        .Target(static_cast<const engine::Object*>(this))
        .LinkTo(gameObject(), engine::LinkBehaviour::RewindAndKillOnDisable)
        .OnCompleted([onComplete] {
            if (onComplete) onComplete();
        });
}

void ModelEmergingFillHelper::Fill(std::function<void()> onComplete) {
    Run(0, 1, std::move(onComplete));
}

void ModelEmergingFillHelper::Clear(std::function<void()> onComplete) {
    const std::shared_ptr<engine::Material> m =
        mainRenderer ? mainRenderer->sharedMaterial() : nullptr;
    Run(m ? m->GetFloat(kValue) : 0.0f, 0, std::move(onComplete));
}

void ModelEmergingFillHelper::ClearInstant() {
    Write(0);
}

void ModelEmergingFillHelper::Reflect(engine::Fields& f) {
    f("mainRenderer", mainRenderer)("duration", duration);
}

LUMORA_REGISTER_COMPONENT(game::ModelEmergingFillHelper);
LUMORA_REGISTER_OPERATION(game::ModelEmergingFillHelper, ClearInstant);

}  // namespace game
