// Dresses and proportions a figure of parts when it wakes, so one template of parts serves a
// father, a child, a baby or a pet: each material slot ("skin", "top", "fur"...) dresses the
// parts listed for it, named parts are hidden (a hair style, a skirt, the other kind of ears),
// and the head, arms and legs take a scale, the hips dropping as far as the legs got shorter.
// A copy of the template overrides only the fields it names. Everything is set absolutely, so
// building a figure twice changes nothing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class MaterialAsset;
class Renderer;
class Transform;
}  // namespace engine

namespace game {

class FigureBuild : public engine::Behaviour {
public:
    // The parts of each material slot (references into the figure).
    std::map<std::string, std::vector<engine::Ref<engine::Renderer>>> parts;
    // The material each slot wears; a slot not named keeps the parts' authored materials.
    std::map<std::string, engine::AssetRef<engine::MaterialAsset>> look;
    // Paths below the figure ("Hips/Spine/Neck/Head/HairLong") of parts it does not wear.
    std::vector<std::string> hide;

    engine::Ref<engine::Transform> head;
    float headScale = 1;
    std::vector<engine::Ref<engine::Transform>> arms;
    float armScale = 1;
    std::vector<engine::Ref<engine::Transform>> legs;
    float legScale = 1;
    // The hips stand at hipsHeight on legs of legLength at scale 1.
    engine::Ref<engine::Transform> hips;
    float hipsHeight = 0;
    float legLength = 0;

    // Applies the look and the proportions (Awake does).
    void Build();
    // The slot's parts wear `material` from now on, kept in `look` so a later Build agrees;
    // false when no parts wear the slot. Outfits recolour a figure through it.
    bool Dress(const std::string& slot, engine::MaterialAsset* material);

    void Awake() override { Build(); }
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
