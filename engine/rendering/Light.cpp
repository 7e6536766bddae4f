#include "engine/rendering/Light.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/rendering/RenderWorld.h"

namespace engine {

void Light::Reflect(Fields& f) {
    // "type" names the component in content files, so the kind of light is "lightType".
    f("lightType", type)("color", color)("intensity", intensity)("range", range)(
        "spotAngle", spotAngle)("shadows", shadows)("cullingMask", cullingMask);
}

void Light::OnEnable() {
    if (World* w = gameObject()->world()) RenderWorld::Of(*w).Add(this);
}

void Light::OnDisable() {
    if (World* w = gameObject()->world())
        if (RenderWorld* rw = w->FindSystem<RenderWorld>()) rw->Remove(this);
}

LUMORA_REGISTER_COMPONENT(Light);
// Lamps switch their light from authored slots.
LUMORA_REGISTER_OPERATION(Light, SetEnabled);

}  // namespace engine
