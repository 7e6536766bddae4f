/*
 * Checks every frame whether a break may start and asks for its countdown through the event hub.
 * The countdown's end comes back in as ShowBreakAdsPopup or ShowAdsIdle, and both clear the
 * counting flag, which lets the next request through. The offers already made are kept in a list
 * that drives the rotation, and the popup's callbacks arm the comeback flags that Update reports
 * on the next touch.
 */
#include "game/ads/BreakAdsController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/AnalyticManager.h"
#include "game/GameManager.h"
#include "game/ads/AdCountDown.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTypes.h"
#include "game/config/skin/SkinConfig.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/ui/popups/PopupBreakAds.h"
#include "game/ui/popups/PopupTeaBreak.h"
#include "game/utilities/LMInput.h"

namespace game {

bool BreakAdsController::CanStartBreakCountDown() const {
    if (_isCountingDown || !_isBreakAdAvailable || !GameManager::EnableAds()) return false;
    if (!AdManager::HasInstance()) return false;
    const AdManager* ads = AdManager::Instance();
    return ads->CanShowInterstitial(AdPlacement::BreakAds) && ads->IsInterstitialAdReady();
}

void BreakAdsController::Update() {
    // The flag is cleared before reporting, so one offer gives one comeback report.
    if (_trackComebackInter && LMInput::IsMouseDown()) {
        _trackComebackInter = false;
        AnalyticManager::TrackBreakAdsInterComeback(GetFocusQuestId());
    }
    if (_trackComebackReward && LMInput::IsMouseDown()) {
        _trackComebackReward = false;
        AnalyticManager::TrackBreakAdsRewardComeback(GetFocusQuestId());
    }
    if (!CanStartBreakCountDown()) return;
    // Nothing here sets the counting flag, so the request repeats each frame until
    // EnableCountingDown is called or a condition fails.
    if (EventGlobalManager* events = Evm()) events->OnCountDownInter.Invoke(AdCountDown::BreakAds);
}

SkinConfig* BreakAdsController::ShowBreakAdsPopup() {
    std::vector<SkinConfig*> candidates;
    GameManager* gm = Gm();
    for (const auto& offer : skinOffers) {
        if (!offer) continue;
        // Without a game manager ownership cannot be checked, and the outfit stays a candidate.
        if (gm && gm->data.user.inventoryData.IsSkinUnlocked(offer->skinId)) continue;
        candidates.push_back(offer.get());
    }
    SkinConfig* chosen = nullptr;
    if (!candidates.empty()) {
        auto offered = [this](const SkinConfig* skin) {
            return std::any_of(_showedSkinOffers.begin(), _showedSkinOffers.end(),
                               [skin](const auto& shown) { return shown.get() == skin; });
        };
        // Candidates keep the authored order. With A, B and C authored and B owned, the breaks
        // offer A, then C; the third finds nothing fresh, clears the list and picks A or C at
        // random.
        auto fresh = std::find_if(candidates.begin(), candidates.end(),
                                  [&offered](const SkinConfig* s) { return !offered(s); });
        if (fresh != candidates.end()) {
            chosen = *fresh;
        } else {
            _showedSkinOffers.clear();
            chosen = candidates[std::size_t(engine::Random::Range(0, int(candidates.size())))];
        }
        _showedSkinOffers.emplace_back(chosen);
    }
    if (chosen) {
        // The callbacks run later, so they hold a Ref and check it before touching the flags.
        engine::Ref<BreakAdsController> self(this);
        PopupBreakAds::Show(
            [self] {
                if (self) self->_trackComebackInter = true;
            },
            [self] {
                if (self) self->_trackComebackReward = true;
            },
            chosen);
    } else {
        PopupTeaBreak::Show();
    }
    _isCountingDown = false;
    return chosen;
}

void BreakAdsController::ShowAdsIdle() {
    if (AdManager::HasInstance()) {
        // The inner callback also runs later and looks the manager up again.
        AdManager::Instance()->ShowInterstitialAd(AdPlacement::Idle, false, {}, [] {
            if (AdManager::HasInstance()) AdManager::Instance()->ResetInterCooldown();
        });
    }
    _isCountingDown = false;
}

std::string BreakAdsController::GetFocusQuestId() {
    const QuestManager* quests = QuestManager::Instance();
    const QuestConfig* focus = quests ? quests->FocusQuest() : nullptr;
    return focus ? focus->QuestName() : std::string();
}

void BreakAdsController::Reflect(engine::Fields& f) {
    f("skinOffers", skinOffers);
}

LUMORA_REGISTER_COMPONENT(BreakAdsController);

}  // namespace game
