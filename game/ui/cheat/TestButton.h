// The cheat panel: a hidden panel of buttons on the play screen for maintainers. It opens
// activity popups directly, and every panel that nothing in play opens; it also toggles the
// world indicators and finishes the focused quest.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class TestButton : public LMBehaviour {
public:
    // The leaderboard's score for one level when the cheat panel opens it.
    static constexpr int kLeaderboardLevelScore = 100;

    engine::Ref<engine::GameObject> testPanel;

    void TogglePanel();
    void SetPanelActive(bool active);
    bool IsPanelActive() const { return _isPanelActive; }

    // These close the cheat panel.
    void OpenOnlineShopping();
    void OpenTV();
    void OpenLivestream();
    // The baby's wardrobe, with every slot and no preview.
    void OpenChangeClothes();
    // These leave it as it is.
    void ToggleIndicator();
    // Completes the focus quest and takes it off the runner; nothing without one.
    void CompleteQuest();
    void OpenChooseRole();
    // The panels nothing in play opens.
    void OpenOfflineReward();
    void OpenLeaderboard();
    void OpenLevelComplete();
    void OpenMainScreen();
    void OpenRate();
    void OpenTutorial();
    void OpenChestRoom();

    // The actions by name, for the headless `cheat` command: every operation above that takes
    // no argument.
    static std::span<const std::string_view> ActionNames();
    // Runs the named action; false for a name that is none.
    bool Run(std::string_view name);

    void Awake() override;
    void Reflect(engine::Fields& f) override;

private:
    bool _isPanelActive = false;
};

}  // namespace game
