// The heads-up screen of play. StartLevel shows it; while it is shown it pays each finished
// quest's money reward, and AddMoney hands coin-effect gains to it.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/ui/UIPanel.h"

namespace game {

class QuestConfig;
class QuestManager;

class PlayScreen : public UIPanel {
public:
    // The shown play screen, or null.
    static PlayScreen* Instance();
    // Shows the screen, made on first use and kept for every later level.
    static void Show();

    UiPanelType GetId() const override { return UiPanelType::PlayScreen; }
    void OnDisappear() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    // Plays the coin flight for a money gain; the money is credited as the coins land.
    void ClaimMoney(int value, const std::string& position);
    // Pays a finished quest's money reward; listens to the quest runner while shown.
    void OnQuestComplete(QuestConfig* quest);

    void OnDestroy() override;

private:
    engine::Ref<QuestManager> _quests;
};

}  // namespace game
