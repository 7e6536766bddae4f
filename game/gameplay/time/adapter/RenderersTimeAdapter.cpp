/*
 * Looks up one material for the given time and hands it to the whole renderer group.
 */
#include "game/gameplay/time/adapter/RenderersTimeAdapter.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"

namespace game {

void RenderersTimeAdapter::Adapt(TimeOfDay timeOfDay) {
    if (!adaptComponent) {
        engine::Log::Warning("RenderersTimeAdapter '" + name() + "' has no renderer group");
        return;
    }
    const auto* material = materialMap.Find(timeOfDay);
    // A missing key passes null on purpose, unlike LightTimeAdapter, which returns early and keeps
    // the old look.
    adaptComponent->SetMaterial(material ? material->get() : nullptr);
}

void RenderersTimeAdapter::Reflect(engine::Fields& f) {
    TimeAdapterBase::Reflect(f);
    f("materialMap", materialMap);
}

LUMORA_REGISTER_COMPONENT(game::RenderersTimeAdapter);

}  // namespace game
