#include "game/ui/panels/PlayScreen.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/ui/panels/PanelInstance.h"

namespace game {

namespace {

constexpr const char* kQuestRewardPlacement = "CompleteQuest";

}  // namespace

PlayScreen* PlayScreen::Instance() {
    return PanelInstance<PlayScreen>::Get();
}

void PlayScreen::Show() {
    if (PlayScreen* screen = PanelInstance<PlayScreen>::New(UiPanelType::PlayScreen))
        screen->OnAppear();
}

void PlayScreen::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<PlayScreen>::Clear(this);
}

void PlayScreen::OnDestroy() {
    UnregisterEvent();
}

void PlayScreen::RegisterEvent() {
    UIPanel::RegisterEvent();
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
    if (_quests) _quests->onCompleteQuest.Remove(this, &PlayScreen::OnQuestComplete);
    _quests = nullptr;
}

void PlayScreen::OnQuestComplete(QuestConfig* quest) {
    if (!quest || quest->MoneyReward() <= 0) return;
    if (!GameManager::HasInstance()) return;
    GameManager::Instance()->AddMoney(quest->MoneyReward(), kQuestRewardPlacement, true);
}

void PlayScreen::ClaimMoney(int value, const std::string& position) {
    engine::Log::Info("PlayScreen: " + std::to_string(value) + " money claimed (\"" + position +
                      "\")");
    // Without the coin effect the gain is credited at once, so it is never lost.
    if (GameManager::HasInstance()) GameManager::Instance()->AddMoney(value, position, false);
}

LUMORA_REGISTER_COMPONENT(PlayScreen);

}  // namespace game
