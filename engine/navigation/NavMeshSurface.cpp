/*
 * Hands a scene's bake settings to the world's NavMeshSystem: enabling only registers the surface,
 * and its settings are taken over when its scene loads or Bake is called.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSystem.h"

namespace engine {

void NavMeshSurface::Bake() {
    NavMeshSystem& system = gameObject()->world()->GetSystem<NavMeshSystem>();
    // Set before the bake, since Rebake takes no settings of its own.
    system.SetBuildSettings(settings);
    system.Rebake();
}

void NavMeshSurface::OnEnable() {
    gameObject()->world()->GetSystem<NavMeshSystem>().AddSurface(*this);
}

void NavMeshSurface::OnDisable() {
    if (NavMeshSystem* s = gameObject()->world()->FindSystem<NavMeshSystem>())
        s->RemoveSurface(*this);
}

void NavMeshSurface::Reflect(Fields& f) {
    f("settings", settings);
}

LUMORA_REGISTER_COMPONENT(NavMeshSurface);
LUMORA_REGISTER_OPERATION(NavMeshSurface, Bake);

}  // namespace engine
