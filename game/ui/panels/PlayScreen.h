// The heads-up screen of play: the joystick and look pad, the action buttons, the menu with the
// counters, and the quest group. StartLevel shows it; while it is shown it pays each finished
// quest's money reward (after the quest-complete banner), AddMoney hands coin-effect gains to
// it, and until the first touch on the controls a fresh game sees only the controls and a hint.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine {
class CanvasGroup;
class OnScreenStick;
class TouchPad;
}  // namespace engine

namespace game {

class InteractPanel;
class MoneyClaimFx;
class PlayerMovementBase;
class QuestConfig;
class QuestManager;

class PlayScreen : public UIPanel {
public:
    engine::Ref<engine::CanvasGroup> controlTutCanvasGroup;
    engine::Ref<engine::CanvasGroup> controlCanvasGroup;
    engine::Ref<engine::CanvasGroup> questCanvasGroup;
    engine::Ref<engine::CanvasGroup> menuCanvasGroup;
    engine::Ref<engine::OnScreenStick> joystick;
    engine::Ref<engine::TouchPad> touchPad;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<InteractPanel> interactPanel;
    engine::Ref<MoneyClaimFx> moneyClaim;

    // The shown play screen, or null.
    static PlayScreen* Instance();
    // Shows the screen, made on first use and kept for every later level.
    static void Show();

    UiPanelType GetId() const override { return UiPanelType::PlayScreen; }
    void OnAppear() override;
    void OnDisappear() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    void Init();
    // Dims the whole display while an activity takes over the view; untouchable at once.
    void SetActiveAlpha(bool isEnable);
    // Plays the coin flight for a money gain; the money is credited as the coins land (at once
    // when the screen has no coin flight to play).
    void ClaimMoney(int value, const std::string& position);
    // Credits the coins and stars still flying, before a save point, so a quit loses none.
    void SettleRewards();
    // Shows the quest-complete banner and pays the quest's money reward.
    void OnQuestComplete(QuestConfig* quest);
    // The menu's shop button: the online shop, without a close action.
    void HandleShopClicked();

    // The control tutorial: shown until the first touch on the joystick or the look pad of a
    // saved game (on a desktop, the first use of the keys or the mouse that walk and look).
    void CheckShowControlTut();
    void CheckCompleteControlTut();
    void Update() override;

    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    void SetControlsEnabled(bool on);
    // Hears, or stops hearing, the first touch on the joystick and the look pad.
    void ListenToControls(bool on);

    engine::Ref<QuestManager> _quests;
    engine::Ref<PlayerMovementBase> _movement;
    bool _listeningToControls = false;
};

}  // namespace game
