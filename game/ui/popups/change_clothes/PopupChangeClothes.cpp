/*
 * Runs the wardrobe panel from its creation to its two exits. Show makes the panel, calls OnAppear
 * to publish it and hold back break ads, then calls Open, which matches the character's skins, the
 * optional filter and the list pages by SkinType. Confirm and Close both hand control back through
 * RunOnClose, while OnDisappear gives up the instance and releases the ads. The heads-up display
 * and the preview are restored by the exits, not by OnDisappear.
 */
#include "game/ui/popups/change_clothes/PopupChangeClothes.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTypes.h"
#include "game/ads/BreakAdsController.h"
#include "game/config/skin/CharacterSkinMapConfig.h"
#include "game/config/skin/SkinConfig.h"
#include "game/gameplay/character_preview/CharacterPreviewController.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/indicators/UIIndicatorBasic.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/panels/PlayScreen.h"
#include "game/ui/popups/change_clothes/ChangeClothesFilterData.h"
#include "game/ui/popups/change_clothes/ClothesListUI.h"
#include "game/ui/widgets/Tabs.h"
#include "game/utils/Utils.h"

namespace game {

namespace {

// Tabs are indexed by the integer value of SkinType, so this has to cover each slot that has a
// tab: Open resets indices 0 to 4 and no others.
constexpr int kSlotCount = 5;

void SetHudShown(bool shown) {
    if (PlayScreen* screen = PlayScreen::Instance()) screen->SetActiveAlpha(shown);
}

// The controller is reached through the AdManager; if either is absent the call does nothing.
void SetBreakAdsAvailable(bool available) {
    AdManager* ads = AdManager::HasInstance() ? AdManager::Instance() : nullptr;
    if (BreakAdsController* breaks = ads ? ads->BreakAdsController() : nullptr)
        breaks->SetBreakAdsAvailability(available);
}

void TogglePreview(bool on) {
    if (CharacterPreviewController::HasInstance())
        CharacterPreviewController::Instance()->TogglePreview(on);
}

void Done(QuestStepConfig* step) {
    if (step) step->Done();
}

}  // namespace

PopupChangeClothes* PopupChangeClothes::Instance() {
    return PanelInstance<PopupChangeClothes>::Get();
}

void PopupChangeClothes::Show(Callback onClose, CharacterId characterId,
                              const ChangeClothesFilterData* filterData, bool isPreview) {
    auto* panel = PanelInstance<PopupChangeClothes>::New(UiPanelType::PopupChangeClothes);
    if (!panel) {
        // No wardrobe to show: the caller goes on as if it had been closed.
        if (onClose) onClose();
        return;
    }
    panel->OnAppear();
    panel->Open(std::move(onClose), characterId, filterData, isPreview);
}

void PopupChangeClothes::OnAppear() {
    UIPanel::OnAppear();
    PanelInstance<PopupChangeClothes>::Set(this);
    SetBreakAdsAvailable(false);
}

void PopupChangeClothes::Open(Callback onClose, CharacterId characterId,
                              const ChangeClothesFilterData* filter, bool isPreview) {
    _onClose = std::move(onClose);
    _characterId = characterId;
    if (tabs) {
        tabs->Init();
        // All tabs are turned off first, so that only the slots accepted by the loop below end up
        // enabled.
        for (int i = 0; i < kSlotCount; ++i)
            tabs->SetTabEnable(false, i);
    }
    // A character without an entry, or with an empty one, leaves every tab disabled; the popup
    // still opens.
    const auto* map = skinsByCharacter.Find(characterId);
    const CharacterSkinMapConfig* skins = map ? map->get() : nullptr;
    if (skins) {
        for (const auto& [type, list] : skins->availableSkinMap) {
            // A slot needs three things to get its tab: skins for this character, the filter's
            // consent if there is a filter, and a list page. Failing one, its tab stays off and
            // its page is not filled.
            if (filter && !filter->Offers(type)) continue;
            const auto* page = clothesListByType.Find(type);
            if (!page || !*page) continue;
            (*page)->Init(list, [this] { CheckShowTutConfirm(); });
            if (tabs) tabs->SetTabEnable(true, static_cast<int>(type));
        }
    }
    // Has to follow the loop above, which settles which tabs are enabled and so which one can be
    // picked.
    if (tabs) tabs->SetTab(tabs->MinAvailableTabIndex(), true);
    SetHudShown(false);
    if (previewArea) previewArea->SetActive(isPreview);
    if (isPreview) TogglePreview(true);
}

void PopupChangeClothes::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PopupChangeClothes>::Clear(this);
    // The interstitial is requested while break ads are still held back; they are released right
    // after, whatever came of the request.
    if (AdManager::HasInstance())
        AdManager::Instance()->TryShowInterstitialAd(AdPlacement::ChangeClothes, false);
    SetBreakAdsAvailable(true);
}

void PopupChangeClothes::RunOnClose() {
    // Taken out first: a second tap while the popup animates out must not start it again.
    Callback onClose = std::move(_onClose);
    // A moved-from std::function has no guaranteed content, so it is emptied explicitly. The test
    // below relies on that to make a second call do nothing.
    _onClose = nullptr;
    if (onClose) onClose();
}

// The callback runs before the quest step is marked and before the display returns. Mother's case
// returns from inside the switch and so skips the restoring lines at the end, which the other
// three characters reach by break.
void PopupChangeClothes::Confirm() {
    UIPanel::Close();
    RunOnClose();
    if (indicator) indicator->HideIndicator();
    switch (_characterId) {
        case CharacterId::Mother:
            // The stream the callback starts keeps the display hidden.
            Done(motherChangeClothesStep.get());
            return;
        case CharacterId::Father:
            Done(fatherChangeClothesStep.get());
            break;
        case CharacterId::Sister:
            Done(sisterFixHairStep.get());
            break;
        case CharacterId::Baby:
            Done(babyChangeClothesStep.get());
            break;
    }
    // Comes after the callback, so for these characters it overrides whatever the callback did to
    // the display.
    SetHudShown(true);
    TogglePreview(false);
}

void PopupChangeClothes::Close() {
    UIPanel::Close();
    // Here the display and preview are restored before the callback, the reverse of Confirm, so a
    // callback that hides them again has the last word.
    SetHudShown(true);
    TogglePreview(false);
    RunOnClose();
}

void PopupChangeClothes::CheckShowTutConfirm() {
    if (!GameManager::HasInstance()) return;
    // Checking the key and recording it are one step. The key is used up by the first choice even
    // when no indicator is set.
    if (!Utils::TryAdd(GameManager::Instance()->data.user.tutDoneKeys, confirmTutKey)) return;
    if (indicator) indicator->ShowIndicator();
}

void PopupChangeClothes::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("tabs", tabs)("clothesListByType", clothesListByType)("skinsByCharacter", skinsByCharacter);
    f("motherChangeClothesStep", motherChangeClothesStep)(
        "fatherChangeClothesStep", fatherChangeClothesStep)("babyChangeClothesStep",
                                                            babyChangeClothesStep);
    f("sisterFixHairStep", sisterFixHairStep)("indicator", indicator)("confirmTutKey",
                                                                      confirmTutKey);
    f("previewArea", previewArea);
}

LUMORA_REGISTER_COMPONENT(game::PopupChangeClothes);
LUMORA_REGISTER_OPERATION(game::PopupChangeClothes, Confirm);
LUMORA_REGISTER_OPERATION(game::PopupChangeClothes, Close);

}  // namespace game
