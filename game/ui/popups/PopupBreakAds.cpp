/*
 * Puts an outfit offer before the player and turns the answer into a rewarded or an interstitial
 * ad. Show lets the panel appear, then Init stores the callbacks and the offer and picks the art,
 * title and preview for it. Claim and Refuse are registered as operations and read what Init
 * stored: Claim closes from the ad's reward callback, Refuse closes directly.
 */
#include "game/ui/popups/PopupBreakAds.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/AnalyticManager.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTypes.h"
#include "game/ads/BreakAdsController.h"
#include "game/config/skin/SkinConfig.h"
#include "game/ui/panels/PanelInstance.h"

namespace game {

namespace {

AdManager* Ads() {
    return AdManager::HasInstance() ? AdManager::Instance() : nullptr;
}

// Hides each object in the map before showing the one under the key, so an unknown key or a null
// entry leaves them all hidden.
void ShowOnly(const std::map<std::string, engine::Ref<engine::GameObject>>& map,
              const std::string& key) {
    for (const auto& [id, object] : map)
        if (object) object->SetActive(false);
    auto it = map.find(key);
    if (it != map.end() && it->second) it->second->SetActive(true);
}

}  // namespace

PopupBreakAds* PopupBreakAds::Instance() {
    return PanelInstance<PopupBreakAds>::Get();
}

void PopupBreakAds::Show(Callback onShowInter, Callback onShowReward, SkinConfig* skinOffer) {
    auto* panel = PanelInstance<PopupBreakAds>::New(UiPanelType::PopupBreakAds);
    if (!panel) return;
    panel->OnAppear();
    panel->Init(std::move(onShowInter), std::move(onShowReward), skinOffer);
}

void PopupBreakAds::Init(Callback onShowInter, Callback onShowReward, SkinConfig* skinOffer) {
    if (AdManager* ads = Ads()) ads->ResetInterCooldown();
    AnalyticManager::TrackBreakAdsShow(BreakAdsController::GetFocusQuestId());
    _onShowInter = std::move(onShowInter);
    _onShowReward = std::move(onShowReward);
    _skinOffer = skinOffer;
    const std::string id = skinOffer ? skinOffer->skinId : std::string();
    if (skinImg) {
        // Without art of its own the offer is told by its preview.
        const bool hasArt = skinOffer && skinOffer->offerArt;
        if (hasArt) skinImg->SetSpriteAsset(skinOffer->offerArt);
        skinImg->gameObject()->SetActive(hasArt);
    }
    // Hidden first, as an earlier Init may have left it showing.
    if (defaultTitle) defaultTitle->SetActive(false);
    ShowOnly(titleMap, id);
    const auto title = titleMap.find(id);
    // An id that is in the map with a null object counts as untitled too, since ShowOnly had
    // nothing to show for it.
    if ((title == titleMap.end() || !title->second) && defaultTitle) defaultTitle->SetActive(true);
    ShowOnly(previewMap, id);
}

void PopupBreakAds::Claim() {
    AnalyticManager::TrackBreakAdsReward(BreakAdsController::GetFocusQuestId());
    if (_onShowReward) _onShowReward();
    AdManager* ads = Ads();
    if (!ads) return;
    // The callback carries its own reference to the offer, so the outfit is granted even if the
    // popup has gone by then. Closing has a stricter test: the popup must still exist and still be
    // the current instance.
    ads->ShowRewardedAds(AdPlacement::BreakAdsReward,
                         [self = engine::Ref<PopupBreakAds>(this), skin = _skinOffer] {
                             if (skin) skin->OnClaimReward(1);
                             if (self && PanelInstance<PopupBreakAds>::Get() == self.get())
                                 self->Close();
                         });
}

void PopupBreakAds::Refuse() {
    AnalyticManager::TrackBreakAdsInter(BreakAdsController::GetFocusQuestId());
    if (AdManager* ads = Ads()) {
        ads->ShowInterstitialAd(AdPlacement::BreakAds, false, {}, [] {
            // The manager is looked up again because it may have gone by the time this callback
            // runs.
            if (AdManager* a = Ads()) a->ResetInterCooldown();
        });
    }
    // Copied to a local so that the call after Close does not depend on the popup's own member.
    Callback onShowInter = _onShowInter;
    Close();
    if (onShowInter) onShowInter();
}

void PopupBreakAds::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PopupBreakAds>::Clear(this);
}

void PopupBreakAds::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("skinImg", skinImg)("titleMap", titleMap)("previewMap", previewMap)("defaultTitle",
                                                                          defaultTitle);
}

LUMORA_REGISTER_COMPONENT(game::PopupBreakAds);
LUMORA_REGISTER_OPERATION(game::PopupBreakAds, Claim);
LUMORA_REGISTER_OPERATION(game::PopupBreakAds, Refuse);

}  // namespace game
