// The wardrobe popup: dresses one family member. One tab per slot the character has pieces for,
// each a list of cells; a chosen piece is worn at once. Confirming marks the character's dressing
// step; either way out runs the caller's callback once. The heads-up display is hidden and break
// ads held back while it is up; closing may show the "ChangeClothes" interstitial.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/data/CharacterId.h"
#include "game/data/SerializedDictionary.h"
#include "game/data/SkinType.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}

namespace game {

class CharacterSkinMapConfig;
class ClothesListUI;
class QuestStepConfig;
class Tabs;
class UIIndicatorBasic;
struct ChangeClothesFilterData;

class PopupChangeClothes : public UIPanel {
public:
    using Callback = std::function<void()>;

    engine::Ref<Tabs> tabs;
    SerializedDictionary<SkinType, engine::Ref<ClothesListUI>> clothesListByType;
    SerializedDictionary<CharacterId, engine::AssetRef<CharacterSkinMapConfig>> skinsByCharacter;
    engine::AssetRef<QuestStepConfig> motherChangeClothesStep;
    engine::AssetRef<QuestStepConfig> fatherChangeClothesStep;
    engine::AssetRef<QuestStepConfig> babyChangeClothesStep;
    engine::AssetRef<QuestStepConfig> sisterFixHairStep;
    // Points at the confirm button.
    engine::Ref<UIIndicatorBasic> indicator;
    std::string confirmTutKey = "ConfirmClothes";
    engine::Ref<engine::GameObject> previewArea;

    // The popup while it shows, else null.
    static PopupChangeClothes* Instance();
    // Without a filter every slot is offered. `isPreview` shows the preview corner beside the
    // list.
    static void Show(Callback onClose, CharacterId characterId,
                     const ChangeClothesFilterData* filterData = nullptr, bool isPreview = false);

    UiPanelType GetId() const override { return UiPanelType::PopupChangeClothes; }
    void OnAppear() override;
    void OnDisappear() override;
    // The confirm button.
    void Confirm();
    // The close button: the display and the preview back, then the callback.
    void Close() override;
    // After each choice: the confirm pointer, the first time ever.
    void CheckShowTutConfirm();

    CharacterId Character() const { return _characterId; }

    void Reflect(engine::Fields& f) override;

private:
    void Open(Callback onClose, CharacterId characterId, const ChangeClothesFilterData* filter,
              bool isPreview);
    void RunOnClose();

    Callback _onClose;
    CharacterId _characterId = CharacterId::Mother;
};

}  // namespace game
