/*
 * Applies a figure's authored description in one pass: materials by slot, then hidden parts, then
 * scales and the hip height that follows from the leg scale. Build and Dress share the look map,
 * which is how a later outfit change survives another Build. A wrong slot, path or scale is logged
 * and skipped or replaced, and the rest of the figure is still built.
 */
#include "game/gameplay/figures/FigureBuild.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/rendering/Renderer.h"

namespace game {

namespace {
// A scale of zero, below or not a number would fold a limb away: it stays at 1.
float UsableScale(float s, const char* what, const std::string& figure) {
    // Infinity is refused here too, and NaN fails isfinite.
    if (std::isfinite(s) && s > 0) return s;
    engine::Log::Warning("FigureBuild '" + figure + "': " + what + " " + std::to_string(s) +
                         " is not a scale; it stays 1");
    return 1;
}
}  // namespace

void FigureBuild::Build() {
    for (const auto& [slot, material] : look) {
        auto it = parts.find(slot);
        if (it == parts.end()) {
            engine::Log::Warning("FigureBuild '" + name() + "': no parts wear '" + slot + "'");
            continue;
        }
        for (const auto& part : it->second)
            if (part) part->SetMaterialAsset(material);
    }
    for (const std::string& path : hide) {
        if (engine::Transform* part = transform()->Find(path)) {
            // Build only switches parts off; a path taken out of the list later does not bring its
            // part back.
            part->gameObject()->SetActive(false);
        } else {
            engine::Log::Warning("FigureBuild '" + name() + "': nothing to hide at '" + path + "'");
        }
    }
    const float headK = UsableScale(headScale, "headScale", name());
    const float armK = UsableScale(armScale, "armScale", name());
    const float legK = UsableScale(legScale, "legScale", name());
    if (head) head->SetLocalScale({headK, headK, headK});
    for (const auto& arm : arms)
        if (arm) arm->SetLocalScale({armK, armK, armK});
    for (const auto& leg : legs)
        if (leg) leg->SetLocalScale({legK, legK, legK});
    if (hips) {
        engine::Vector3 p = hips->localPosition();
        // Counting from hipsHeight and not from the current y keeps repeated builds from sinking
        // the figure. With hipsHeight 0.9, legLength 0.8 and a leg scale of 0.75, the hips stand
        // at 0.9 - 0.8 * 0.25 = 0.7. Legs scaled above 1 raise them.
        p.y = hipsHeight - legLength * (1 - legK);
        hips->SetLocalPosition(p);
    }
}

bool FigureBuild::Dress(const std::string& slot, engine::MaterialAsset* material) {
    auto it = parts.find(slot);
    // Leaving before the write keeps slots without parts out of look, where Build would warn about
    // them.
    if (it == parts.end()) return false;
    look[slot] = material;
    for (const auto& part : it->second)
        if (part) part->SetMaterialAsset(look[slot]);
    return true;
}

void FigureBuild::Reflect(engine::Fields& f) {
    f("parts", parts)("look", look)("hide", hide)("head", head)("headScale", headScale)(
        "arms", arms)("armScale", armScale)("legs", legs)("legScale", legScale)("hips", hips)(
        "hipsHeight", hipsHeight)("legLength", legLength);
}

LUMORA_REGISTER_COMPONENT(FigureBuild);

}  // namespace game
