/*
 * Gives one material asset to each listed renderer, skipping empty entries so that a missing one
 * does not stop the rest.
 */
#include "game/gameplay/misc/Renderers.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"

namespace game {

void Renderers::SetMaterial(engine::MaterialAsset* material) {
    for (const auto& r : renderers)
        if (r) r->SetMaterialAsset(material);
}

void Renderers::Reflect(engine::Fields& f) {
    f("renderers", renderers);
}

LUMORA_REGISTER_COMPONENT(game::Renderers);
LUMORA_REGISTER_OPERATION(game::Renderers, SetMaterial);

}  // namespace game
