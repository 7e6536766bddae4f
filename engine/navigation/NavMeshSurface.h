// The navigation settings of a scene: when a scene that holds an active surface loads, its
// settings become the ones the mesh is baked with. Bake() bakes again with them.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

class NavMeshSurface : public Behaviour {
public:
    NavMeshBuildSettings settings;

    // Bakes the mesh of every source now, with these settings.
    void Bake();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Fields& f) override;
};

}  // namespace engine
