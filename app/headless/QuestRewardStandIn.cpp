/*
 * Listens for completed quests and adds their money reward to the game while no play screen
 * exists; Poll has to be called until it has found the quest manager.
 */
#include "app/headless/QuestRewardStandIn.h"

#include "engine/core/World.h"
#include "game/GameManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/ui/panels/PlayScreen.h"

namespace lumora {

QuestRewardStandIn::~QuestRewardStandIn() {
    // The listener holds this object's address, so it must go before the object does.
    if (quests_) quests_->onCompleteQuest.Remove(this);
}

void QuestRewardStandIn::Poll() {
    // Once quests_ is set this returns early, which keeps the listener from being added twice and
    // a quest from being paid twice.
    if (quests_ || !engine::World::Current()) return;
    if (game::QuestManager* quests = game::QuestManager::Instance()) {
        quests_ = quests;
        quests->onCompleteQuest.Add(this, [this](game::QuestConfig* quest) { Pay(quest); });
    }
}

void QuestRewardStandIn::Pay(game::QuestConfig* quest) {
    if (!quest || quest->MoneyReward() <= 0) return;
    if (game::PlayScreen::Instance()) return;  // the screen's coins pay it
    if (!game::GameManager::HasInstance()) return;
    game::GameManager::Instance()->AddMoney(quest->MoneyReward(), kPlacement, false);
}

}  // namespace lumora
