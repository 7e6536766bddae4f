// Decides the break ads. Each frame, once the "BreakAds" cooldown has passed and an interstitial
// is loaded, it asks for the countdown (the hub's OnCountDownInter); at its end the countdown
// calls ShowBreakAdsPopup (an outfit offered for a rewarded ad, or a tea break when every
// outfit is owned) or ShowAdsIdle. It also reports the player's first touch after an offer was
// claimed or refused. Reached through AdManager::BreakAdsController().
#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class SkinConfig;

class BreakAdsController : public LMBehaviour {
public:
    // The outfits a break may offer, in the order they are offered.
    std::vector<engine::AssetRef<SkinConfig>> skinOffers;

    // A countdown to a break or idle ad is running: the trigger and the idle watch hold still,
    // and the popups' close-time interstitials are refused.
    bool IsCountingDown() const { return _isCountingDown; }
    void EnableCountingDown() { _isCountingDown = true; }
    void ResetShowCountDownFlag() { _isCountingDown = false; }
    // False while a flow that must not be interrupted runs (the change-clothes popup...).
    void SetBreakAdsAvailability(bool isAvailable) { _isBreakAdAvailable = isAvailable; }
    bool IsBreakAdAvailable() const { return _isBreakAdAvailable; }
    // Whether the next touch is reported as a comeback after a refused or claimed offer.
    bool TracksComebackInter() const { return _trackComebackInter; }
    bool TracksComebackReward() const { return _trackComebackReward; }
    // Offers already made in this rotation, oldest first.
    const std::vector<engine::AssetRef<SkinConfig>>& ShowedSkinOffers() const {
        return _showedSkinOffers;
    }

    // Whether a break countdown may start now: ads on, breaks allowed, no countdown running,
    // the "BreakAds" cooldown passed and an interstitial loaded.
    bool CanStartBreakCountDown() const;

    // Opens the break's popup: the first outfit not owned and not offered in this rotation
    // (once every one was offered the rotation starts again with a random one), or the tea
    // break when the player owns them all. Returns the offer (null for the tea break). Ends the
    // countdown either way.
    SkinConfig* ShowBreakAdsPopup();
    // The "Idle" interstitial, without a cooldown check; its display restarts the cooldown.
    // Ends the countdown.
    void ShowAdsIdle();

    // The focus quest's name, or "" without one.
    static std::string GetFocusQuestId();

    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    bool _isBreakAdAvailable = true;
    bool _trackComebackInter = false;
    bool _trackComebackReward = false;
    bool _isCountingDown = false;
    std::vector<engine::AssetRef<SkinConfig>> _showedSkinOffers;
};

}  // namespace game
