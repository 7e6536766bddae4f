/*
 * Runs a livestream session on screen: it hides the HUD, starts the chat and emojis, and sets two
 * one-shot timers, one for a pose change and one for the end. Pose changes by timer and by button
 * share one counter, which picks the button's icon and decides when a press asks for an ad. Timer
 * and button both end the stream through EndLive.
 */
#include "game/ui/popups/livestream/PopupLivestream.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTypes.h"
#include "game/gameplay/interact/interact_items/livestream/LivestreamController.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/panels/PlayScreen.h"
#include "game/ui/popups/livestream/ChatPanel.h"
#include "game/ui/popups/livestream/EmojiSpawn.h"
#include "game/utilities/Yielders.h"

namespace game {

namespace {

void SetHudShown(bool shown) {
    if (PlayScreen* screen = PlayScreen::Instance()) screen->SetActiveAlpha(shown);
}

LivestreamController* Live() {
    return LivestreamController::HasInstance() ? LivestreamController::Instance() : nullptr;
}

}  // namespace

PopupLivestream* PopupLivestream::Instance() {
    return PanelInstance<PopupLivestream>::Get();
}

void PopupLivestream::Show() {
    if (auto* panel = PanelInstance<PopupLivestream>::New(UiPanelType::PopupLivestream))
        panel->OnAppear();
}

void PopupLivestream::OnAppear() {
    UIPanel::OnAppear();
    PanelInstance<PopupLivestream>::Set(this);
    _changePoseCount = 0;
    SetHudShown(false);
    StartLive();
    if (changePoseAdsIcon) changePoseAdsIcon->SetActive(false);
    // A panel that appears again may still have timers from last time; stopping them keeps an old
    // one from ending the new stream early.
    StopRoutines();
    _autoChangePoseCrt = StartRoutine(AutoChangePose());
    _autoEndCrt = StartRoutine(AutoEnd());
    UpdateButtonChangePose();
}

void PopupLivestream::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PopupLivestream>::Clear(this);
    StopRoutines();
}

void PopupLivestream::StartLive() {
    if (emojiSpawn) emojiSpawn->Init();
    if (chatPanel) chatPanel->Init();
}

void PopupLivestream::StopRoutines() {
    if (_autoChangePoseCrt) StopRoutine(_autoChangePoseCrt);
    if (_autoEndCrt) StopRoutine(_autoEndCrt);
    _autoChangePoseCrt = {};
    _autoEndCrt = {};
}

// ---- Poses ----

engine::Routine PopupLivestream::AutoChangePose() {
    co_await Yielders::Get(autoChangePoseTime);
    // The handle is cleared first because this routine is already finishing and must not be
    // stopped later. It doesn't start again, so the pose changes by itself at most once per
    // appearance.
    _autoChangePoseCrt = {};
    if (LivestreamController* live = Live()) live->ChangePose();
    ++_changePoseCount;
    UpdateButtonChangePose();
}

void PopupLivestream::ChangePoseOnClick() {
    // An exact match, not a threshold: if the limit were 2, the press at count 2 would ask for an
    // ad, while those at 0, 1 and 3 are free. The automatic change counts too.
    if (_changePoseCount != ChangePoseAdsAfter) {
        ChangePose();
        return;
    }
    engine::Ref<PopupLivestream> self(this);
    auto granted = [self] {
        // A reward that arrives after the stream has ended changes nothing.
        if (self && Instance() == self.get()) self->ChangePose();
    };
    // Without an ad manager the pose is granted at once, so the button still works.
    if (!AdManager::HasInstance()) {
        granted();
        return;
    }
    AdManager::Instance()->ShowRewardedAds(AdPlacement::Pose, granted);
}

void PopupLivestream::ChangePose() {
    if (LivestreamController* live = Live()) live->ChangePose();
    // A change by hand cancels the automatic one if it is still waiting.
    if (_autoChangePoseCrt) {
        StopRoutine(_autoChangePoseCrt);
        _autoChangePoseCrt = {};
    }
    ++_changePoseCount;
    UpdateButtonChangePose();
}

void PopupLivestream::UpdateButtonChangePose() {
    if (changePoseAdsIcon) changePoseAdsIcon->SetActive(_changePoseCount == ChangePoseAdsAfter);
    // The icons repeat in a cycle: with 3 icons, count 5 shows index 2. The check for an empty
    // list also prevents a modulo by zero.
    if (poseIconImg && !poseIcons.empty())
        poseIconImg->SetSpriteAsset(
            poseIcons[static_cast<std::size_t>(_changePoseCount) % poseIcons.size()]);
}

// ---- The count and the end ----

void PopupLivestream::UpdateDisplayView(int view) {
    if (viewText) viewText->SetText(std::to_string(view));
}

engine::Routine PopupLivestream::AutoEnd() {
    co_await Yielders::Get(autoEndTime);
    // Cleared before EndLive, whose StopRoutines would otherwise stop the very routine that is
    // calling it.
    _autoEndCrt = {};
    EndLive();
}

void PopupLivestream::EndLive() {
    // Stops the end timer first, so a stream ended by the button isn't ended a second time. The
    // quest step is completed and the interstitial tried only after the panel has closed.
    StopRoutines();
    if (LivestreamController* live = Live()) live->EndLive();
    Close();
    if (streamingStep) streamingStep->Done();
    if (AdManager::HasInstance())
        AdManager::Instance()->TryShowInterstitialAd(AdPlacement::SkipLivestream, false);
}

void PopupLivestream::Close() {
    UIPanel::Close();
    // Restores the HUD that OnAppear hid. Closing alone doesn't end the stream in the controller
    // or complete the quest step; EndLive does both around this call.
    SetHudShown(true);
}

void PopupLivestream::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("autoChangePoseTime", autoChangePoseTime)("autoEndTime", autoEndTime)(
        "streamingStep", streamingStep)("chatPanel", chatPanel)("emojiSpawn", emojiSpawn)(
        "viewText", viewText)("changePoseAdsIcon", changePoseAdsIcon)("poseIcons", poseIcons)(
        "poseIconImg", poseIconImg);
}

LUMORA_REGISTER_COMPONENT(PopupLivestream);
LUMORA_REGISTER_OPERATION(PopupLivestream, ChangePoseOnClick);
LUMORA_REGISTER_OPERATION(PopupLivestream, EndLive);
LUMORA_REGISTER_OPERATION(PopupLivestream, UpdateDisplayView);
LUMORA_REGISTER_OPERATION(PopupLivestream, Close);

}  // namespace game
