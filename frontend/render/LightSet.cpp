#include "frontend/render/LightSet.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/RenderWorld.h"

namespace frontend {

namespace {

GpuLight ToGpu(const engine::Light& light) {
    GpuLight g;
    const engine::Transform* t = light.transform();
    const engine::Color c = light.color * light.intensity;
    g.color = {c.r, c.g, c.b, light.range};
    if (light.type == engine::LightType::Directional) {
        const engine::Vector3 towards = -t->forward();
        g.position = {towards.x, towards.y, towards.z, 0};
    } else {
        const engine::Vector3 p = t->position();
        g.position = {p.x, p.y, p.z, 1};
        if (light.type == engine::LightType::Spot) {
            const engine::Vector3 f = t->forward();
            g.spot = {f.x, f.y, f.z, std::cos(glm::radians(light.spotAngle * 0.5f))};
        }
    }
    return g;
}

}  // namespace

LightSet GatherLights(const engine::RenderWorld& world, int maxLights) {
    LightSet set;
    const engine::RenderSettingsState& s = world.settings();
    const engine::Color a = s.ambientLight * s.ambientIntensity;
    set.ambient = {a.r, a.g, a.b};
    const engine::Light* sun = s.sun.get();
    if (sun && !sun->isActiveAndEnabled()) sun = nullptr;
    if (!sun)
        for (const engine::Light* l : world.lights())
            if (l->type == engine::LightType::Directional) {
                sun = l;
                break;
            }
    if (sun && maxLights > 0) set.lights.push_back(ToGpu(*sun));
    for (const engine::Light* l : world.lights()) {
        if (static_cast<int>(set.lights.size()) >= maxLights) break;
        if (l != sun) set.lights.push_back(ToGpu(*l));
    }
    if (world.lights().empty() && !sun && maxLights > 0) {
        GpuLight fill;
        const engine::Vector3 towards = glm::normalize(engine::Vector3(0.35f, 1.0f, -0.55f));
        fill.position = {towards.x, towards.y, towards.z, 0};
        fill.color = {0.85f, 0.85f, 0.85f, 0};
        set.lights.push_back(fill);
    }
    return set;
}

}  // namespace frontend
