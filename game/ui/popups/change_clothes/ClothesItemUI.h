// One outfit cell of the clothes popup: the piece's icon, a marker while it is worn, a lock
// (with an ad badge when an ad unlocks it) while it still needs unlocking. A tap wears it, or
// unlocks it through a rewarded ad and then wears it. The cell's object takes the skin id, so
// scripts and tools find it by the piece.
#pragma once

#include <functional>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class SkinConfig;
class UIIndicatorBasic;

class ClothesItemUI : public LMBehaviour {
public:
    engine::Ref<engine::Image> clothesIcon;
    engine::Ref<engine::GameObject> inUse;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::GameObject> ads;
    engine::Ref<UIIndicatorBasic> indicator;
    // Run after the piece is worn.
    std::function<void()> onChangeSkin;

    void Init(SkinConfig* config);
    // Bound to the cell's button.
    void OnClick();
    // Saves the piece as worn, announces it, runs onChangeSkin, plays the change sound and
    // hides the cell's pointer.
    void ChangeClothes();
    // The worn marker follows the saved outfit.
    void SetInUse();
    void ShowIndicator();

    SkinConfig* Skin() const { return _skinConfig.get(); }
    bool NeedUnlock() const { return _needUnlock; }

    void Reflect(engine::Fields& f) override;

private:
    engine::AssetRef<SkinConfig> _skinConfig;
    bool _needUnlock = false;
};

}  // namespace game
