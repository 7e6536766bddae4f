/*
 * Runs the heads-up display during play: the first-time control hint, the on-screen controls, and
 * quest and money payouts. Appearing switches the controls on and sets the groups from the saved
 * controlTutFinished flag. While the hint is pending, a press on either control, or key and mouse
 * input seen by Update, ends it and fades the rest in. RegisterEvent and UnregisterEvent attach
 * and detach the screen, with _listeningToControls and _quests remembering what is attached. A
 * finished quest goes from QuestManager to the banner and on to GameManager, while ClaimMoney
 * starts the coin effect or credits the sum directly.
 */
#include "game/ui/panels/PlayScreen.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/OnScreenStick.h"
#include "engine/input/TouchPad.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/OnScreenPointer.h"
#include "engine/ui/UITweens.h"
#include "game/GameManager.h"
#include "game/gameplay/player/movement/PlayerMovementBase.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/ui/hud/currency/MoneyClaimFx.h"
#include "game/ui/hud/currency/RewardController.h"
#include "game/ui/hud/currency/StarClaimFx.h"
#include "game/ui/hud/interact/InteractPanel.h"
#include "game/ui/indicators/TargetIndicatorManager.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/popups/PopupQuestComplete.h"
#include "game/ui/popups/online_shop/PopupOnlineShopping.h"

namespace game {

namespace {

constexpr const char* kQuestRewardPlacement = "CompleteQuest";

// A group shown or hidden at once; `blocks` says whether it takes touches.
void SetGroup(engine::CanvasGroup* group, bool shown, bool blocks) {
    if (!group) return;
    // A fade still running on the group would go on writing the alpha and undo the value set
    // below.
    engine::Tweens::KillTweensOf(group);
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(blocks);
}

// The world indicators' group, when the scene has an indicator manager.
engine::CanvasGroup* IndicatorsGroup() {
    return TargetIndicatorManager::HasInstance()
               ? TargetIndicatorManager::Instance()->MainCanvasGroup()
               : nullptr;
}

// Fades a group in after the overlay has gone, taking touches at once.
void FadeGroupIn(engine::CanvasGroup* group) {
    if (!group) return;
    group->SetBlocksRaycasts(true);
    // The delay equals the 0.3 s fade-out of the hint in CheckCompleteControlTut, so the group
    // starts to appear when the hint is gone and is full at 0.6 s.
    engine::UITweens::Fade(group, 1, 0.3f).Delay(0.3f);
}

}  // namespace

PlayScreen* PlayScreen::Instance() {
    return PanelInstance<PlayScreen>::Get();
}

void PlayScreen::Show() {
    if (PlayScreen* screen = PanelInstance<PlayScreen>::New(UiPanelType::PlayScreen))
        screen->OnAppear();
}

void PlayScreen::OnAppear() {
    UIPanel::OnAppear();
    Init();
}

// Runs on each appearance, so the controls that OnDisappear switched off come back on.
void PlayScreen::Init() {
    if (interactPanel) interactPanel->Init();
    SetControlsEnabled(true);
    CheckShowControlTut();
}

void PlayScreen::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PlayScreen>::Clear(this);
    SetControlsEnabled(false);
}

void PlayScreen::SetControlsEnabled(bool on) {
    if (joystick) joystick->SetEnabled(on);
    if (touchPad) touchPad->SetEnabled(on);
}

void PlayScreen::ListenToControls(bool on) {
    // A call that changes nothing ends here, so the handlers are added once however often
    // RegisterEvent runs, and both CheckCompleteControlTut and UnregisterEvent may ask to stop.
    if (on == _listeningToControls) return;
    _listeningToControls = on;
    // Both controls are taken as plain Behaviours so that one loop serves them; a missing control,
    // or one without an OnScreenPointer, is skipped.
    for (engine::Behaviour* control : {static_cast<engine::Behaviour*>(joystick.get()),
                                       static_cast<engine::Behaviour*>(touchPad.get())}) {
        auto* pointer = control ? control->GetComponent<engine::OnScreenPointer>() : nullptr;
        if (!pointer) continue;
        if (on) {
            pointer->onPointerDown().Add(this, &PlayScreen::CheckCompleteControlTut);
        } else {
            pointer->onPointerDown().Remove(this, &PlayScreen::CheckCompleteControlTut);
        }
    }
}

void PlayScreen::SetActiveAlpha(bool isEnable) {
    if (!canvasGroup) return;
    canvasGroup->SetInteractable(isEnable);
    // Switching off and on again within 0.2 s would otherwise leave two fades pulling at the same
    // alpha.
    engine::Tweens::KillTweensOf(canvasGroup.get());
    engine::UITweens::Fade(canvasGroup.get(), isEnable ? 1.0f : 0.0f, 0.2f);
}

// Sets the tutorial layout at once, without fades: the hint at alpha 1 and the other groups at 0
// while the flag is unset, the reverse once it is set. A missing GameManager counts as unfinished.
void PlayScreen::CheckShowControlTut() {
    const bool finished =
        GameManager::HasInstance() && GameManager::Instance()->data.user.controlTutFinished;
    if (controlTutCanvasGroup) {
        controlTutCanvasGroup->gameObject()->SetActive(!finished);
        engine::Tweens::KillTweensOf(controlTutCanvasGroup.get());
        controlTutCanvasGroup->SetAlpha(finished ? 0.0f : 1.0f);
    }
    // Only the alpha is set; unlike the quest and menu groups below, this group's raycast blocking
    // is left alone in both states.
    if (controlCanvasGroup) {
        engine::Tweens::KillTweensOf(controlCanvasGroup.get());
        controlCanvasGroup->SetAlpha(finished ? 1.0f : 0.0f);
    }
    SetGroup(questCanvasGroup.get(), finished, finished);
    SetGroup(menuCanvasGroup.get(), finished, finished);
    if (engine::CanvasGroup* indicators = IndicatorsGroup()) {
        engine::Tweens::KillTweensOf(indicators);
        indicators->SetAlpha(finished ? 1.0f : 0.0f);
    }
}

void PlayScreen::Update() {
    // The listening flag also gates the polling, so after the first input Update returns straight
    // away.
    if (!_listeningToControls) return;
    // The keys and the mouse do on a desktop what the joystick and the look pad do on a phone.
    if (!_movement) _movement = engine::Object::FindObjectOfType<PlayerMovementBase>();
    // Until a movement object is found the walk counts as zero, and only the look input can end
    // the tutorial from here.
    const engine::Vector2 move = _movement ? _movement->ReadMove() : engine::Vector2(0, 0);
    const engine::Vector2 look = PlayerMovementBase::ReadLook();
    if (glm::length(move) > 0 || glm::length(look) > 0) CheckCompleteControlTut();
}

void PlayScreen::CheckCompleteControlTut() {
    // Listening stops before the saved flag is read, so a player who finished the tutorial in an
    // earlier session also leaves the listening state on the first input, with nothing faded.
    ListenToControls(false);
    if (!GameManager::HasInstance()) return;
    UserData& user = GameManager::Instance()->data.user;
    if (user.controlTutFinished) return;
    // Set before the fades begin, so a repeated call returns above and cannot start them twice.
    user.controlTutFinished = true;
    if (engine::CanvasGroup* overlay = controlTutCanvasGroup.get()) {
        // The callback holds a Ref to the overlay's object and tests it, as the object may be
        // destroyed during the fade.
        engine::UITweens::Fade(overlay, 0, 0.3f)
            .OnCompleted([go = engine::Ref<engine::GameObject>(overlay->gameObject())] {
                if (go) go->SetActive(false);
            });
    }
    if (controlCanvasGroup) engine::UITweens::Fade(controlCanvasGroup.get(), 1, 0.3f).Delay(0.3f);
    FadeGroupIn(questCanvasGroup.get());
    FadeGroupIn(menuCanvasGroup.get());
    FadeGroupIn(IndicatorsGroup());
}

void PlayScreen::OnDestroy() {
    // A screen destroyed without being closed first must still leave the pointer and quest events,
    // which were given a pointer to it.
    UnregisterEvent();
}

void PlayScreen::RegisterEvent() {
    UIPanel::RegisterEvent();
    // Comes before the quest lookup, so the tutorial can be completed even when there is no quest
    // manager.
    ListenToControls(true);
    QuestManager* quests = QuestManager::Instance();
    if (!quests) {
        engine::Log::Warning("PlayScreen: no quest runner; finished quests pay nothing");
        return;
    }
    if (_quests && _quests.get() != quests) UnregisterEvent();
    _quests = quests;
    // Shown again (a level loaded in place), the screen is still subscribed once.
    quests->onCompleteQuest.Add(this, &PlayScreen::OnQuestComplete);
}

void PlayScreen::UnregisterEvent() {
    UIPanel::UnregisterEvent();
    ListenToControls(false);
    // Removes from the stored manager, not from QuestManager::Instance(), which may have changed
    // or gone since the subscription. A second run finds _quests null and skips this.
    if (_quests) _quests->onCompleteQuest.Remove(this, &PlayScreen::OnQuestComplete);
    _quests = nullptr;
}

void PlayScreen::OnQuestComplete(QuestConfig* quest) {
    if (!quest) return;
    // The banner precedes the reward checks, so a quest that pays no money still gets it.
    PopupQuestComplete::Show(quest);
    if (quest->MoneyReward() <= 0) return;
    if (!GameManager::HasInstance()) return;
    GameManager::Instance()->AddMoney(quest->MoneyReward(), kQuestRewardPlacement, true);
}

void PlayScreen::ClaimMoney(int value, const std::string& position) {
    engine::Log::Info("PlayScreen: " + std::to_string(value) + " money claimed (\"" + position +
                      "\")");
    // The effect takes over the whole sum, and the return matters: falling through would credit it
    // a second time.
    if (moneyClaim) {
        moneyClaim->ClaimMoney(value, position, nullptr, 10, 0.05f);
        return;
    }
    // Without the coin effect the gain is credited at once, so it is never lost.
    if (GameManager::HasInstance()) GameManager::Instance()->AddMoney(value, position, false);
}

void PlayScreen::SettleRewards() {
    // The coin effect is this screen's own field and the star effect belongs to RewardController;
    // either may be absent, and the other is still settled.
    if (moneyClaim) moneyClaim->Settle();
    if (RewardController* rewards = RewardController::Instance())
        if (rewards->starClaimFx) rewards->starClaimFx->Settle();
}

void PlayScreen::HandleShopClicked() {
    PopupOnlineShopping::Show();
}

void PlayScreen::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("controlTutCanvasGroup", controlTutCanvasGroup)("controlCanvasGroup", controlCanvasGroup);
    f("questCanvasGroup", questCanvasGroup)("menuCanvasGroup", menuCanvasGroup);
    f("joystick", joystick)("touchPad", touchPad)("canvasGroup", canvasGroup);
    f("interactPanel", interactPanel)("moneyClaim", moneyClaim);
}

LUMORA_REGISTER_COMPONENT(PlayScreen);
LUMORA_REGISTER_OPERATION(PlayScreen, SetActiveAlpha);
LUMORA_REGISTER_OPERATION(PlayScreen, HandleShopClicked);

}  // namespace game
