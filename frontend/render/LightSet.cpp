/*
 * Converts the scene's lights and ambient settings into the compact form used for drawing, and
 * tests which of those lights reach a box. GatherLights puts the light chosen by SunOf first, then
 * fills the remaining places, dropping the lights whose reach ends furthest from the viewer.
 * Reaches and LightsReaching work on the converted lights and rely on the meaning ToGpu gives to
 * each w component.
 */
#include "frontend/render/LightSet.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderWorld.h"
#include "frontend/render/SkyPass.h"

namespace frontend {

namespace {

// A light that is not a spot keeps the default spot.w of -2, which no cosine can equal. A
// spotAngle of 60 stores cos 30, about 0.866.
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

bool Reaches(const GpuLight& light, const engine::Bounds& box) {
    if (light.position.w == 0) return true;
    const engine::Vector3 p(light.position);
    // Clamping gives the box point closest to the light, or the light itself when it is inside. A
    // light at x = 5 beside a box ending at x = 2 is 3 away, so a range of 3 just reaches it.
    const engine::Vector3 nearest = glm::clamp(p, box.min(), box.max());
    const engine::Vector3 d = p - nearest;
    const float range = std::max(light.color.w, 0.0f);
    return glm::dot(d, d) <= range * range;
}

int LightsReaching(const std::vector<GpuLight>& lights, const engine::Bounds& box, int* out,
                   int capacity) {
    int n = 0;
    for (size_t i = 0; i < lights.size() && n < capacity; ++i)
        if (Reaches(lights[i], box)) out[n++] = static_cast<int>(i);
    return n;
}

const engine::Light* SunOf(const engine::RenderWorld& world) {
    const engine::Light* sun = world.settings().sun.get();
    // A chosen sun that is switched off gives way to the first directional light in the list.
    if (sun && !sun->isActiveAndEnabled()) sun = nullptr;
    if (!sun)
        for (const engine::Light* l : world.lights())
            if (l->type == engine::LightType::Directional) {
                sun = l;
                break;
            }
    return sun;
}

LightSet GatherLights(const engine::RenderWorld& world, int maxLights, engine::Vector3 viewer) {
    LightSet set;
    const engine::RenderSettingsState& s = world.settings();
    const engine::Color a = s.ambientLight * s.ambientIntensity;
    set.ambientSky = set.ambientGround = {a.r, a.g, a.b};
    // A skybox with a texture has no gradient colours to take, so the flat ambient set above
    // stays.
    if (s.skybox && !s.skybox->mainTexture() && !s.skybox->GetTexture("_Tex")) {
        const SkyColors sky = SkyColorsOf(*s.skybox);
        const float k = kSkyAmbient * sky.exposure * s.ambientIntensity;
        const engine::Color up = engine::Color::Lerp(sky.horizon, sky.top, 0.5f) * k;
        const engine::Color down = sky.bottom * k;
        set.ambientSky = {up.r, up.g, up.b};
        set.ambientGround = {down.r, down.g, down.b};
    }
    const engine::Light* sun = SunOf(world);
    if (sun && maxLights > 0) set.lights.push_back(ToGpu(*sun));
    std::vector<const engine::Light*> others;
    for (const engine::Light* l : world.lights())
        if (l != sun) others.push_back(l);
    // The sun may already have taken a place; the clamp keeps a zero or negative maxLights from
    // becoming a huge unsigned number.
    const size_t room = static_cast<size_t>(std::max(0, maxLights - int(set.lights.size())));
    if (others.size() > room) {
        // How far the viewer stands outside each light's reach (0 inside it, and for lights
        // without a position); the nearest are kept, in the order they were enabled.
        std::vector<std::pair<float, size_t>> keys;
        keys.reserve(others.size());
        for (size_t i = 0; i < others.size(); ++i) {
            const engine::Light* l = others[i];
            float outside = 0;
            if (l->type != engine::LightType::Directional) {
                // A lamp of range 10 at 12 m scores 2, while one of range 3 at 4 m scores 1 and is
                // kept first, though its range is smaller.
                const float d = glm::length(l->transform()->position() - viewer);
                outside = std::max(0.0f, d - std::max(l->range, 0.0f));
            }
            keys.emplace_back(outside, i);
        }
        // Equal scores, common among lights that surround the viewer, keep their list order. After
        // the cut, the second sort by index brings the survivors back into that order.
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        keys.resize(room);
        std::sort(keys.begin(), keys.end(),
                  [](const auto& a, const auto& b) { return a.second < b.second; });
        std::vector<const engine::Light*> kept;
        kept.reserve(keys.size());
        for (const auto& k : keys)
            kept.push_back(others[k.second]);
        others = std::move(kept);
    }
    set.lights.reserve(set.lights.size() + others.size());
    for (const engine::Light* l : others)
        set.lights.push_back(ToGpu(*l));
    // This asks whether the scene has no lights at all, not whether none fitted. The fill is
    // directional (w 0), so its range of 0 is never consulted by Reaches.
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
