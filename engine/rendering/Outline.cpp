/*
 * Keeps an outline listed with its world's RenderWorld for as long as it is enabled, and exposes
 * its settings to reflection.
 */
#include "engine/rendering/Outline.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/rendering/RenderWorld.h"

namespace engine {

void Outline::Reflect(Fields& f) {
    f("outlineColor", outlineColor)("outlineWidth", outlineWidth)("outlineMode", outlineMode);
}

void Outline::OnEnable() {
    if (World* w = gameObject()->world()) RenderWorld::Of(*w).Add(this);
}

void Outline::OnDisable() {
    // A world that has no RenderWorld is accepted here: there is then no list to leave.
    if (World* w = gameObject()->world())
        if (RenderWorld* rw = w->FindSystem<RenderWorld>()) rw->Remove(this);
}

LUMORA_REGISTER_COMPONENT(Outline);

}  // namespace engine
