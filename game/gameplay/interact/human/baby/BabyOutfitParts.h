// The baby's parts that follow its outfit: the hair some shirts cover (`BabyHair`) and the
// diaper shown with each trouser (`DiaperAdapter`).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class SkinConfig;

class BabyHair : public LMBehaviour {
public:
    engine::Ref<engine::GameObject> hair;
    // A part of the figure inside this object ("Model/Figure/Hips/Spine/Neck/Head") the hair
    // is moved under when it wakes, keeping its authored local pose, so it follows the head's
    // clips; the figure is a template copy whose insides the baby's file cannot name.
    std::string attachTo;

    // Shown unless the worn shirt's look turns the hair off; unchanged without a look.
    void UpdateHair();
    void HandleSkinChange(SkinConfig* skin);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;
};

// The diaper shown with one trouser.
struct DiaperSkin {
    engine::AssetRef<SkinConfig> skin;
    engine::Ref<engine::GameObject> diaper;

    void Reflect(engine::Fields& f);
};

class DiaperAdapter : public LMBehaviour {
public:
    std::vector<DiaperSkin> diaperSkins;

    // Shows the diaper of the worn trouser and hides the others.
    void UpdateDiaper();
    void HandleSkinChange(SkinConfig* skin);

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
