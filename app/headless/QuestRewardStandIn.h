// Pays a completed quest's money while no play screen is shown to pay it. The play screen pays
// quest rewards through its coin flight; a run without one (the headless game today) would
// otherwise finish quests for nothing. Stands aside as soon as a play screen is shown.
#pragma once

#include "engine/core/Ref.h"

namespace game {
class QuestConfig;
class QuestManager;
}  // namespace game

namespace lumora {

class QuestRewardStandIn {
public:
    QuestRewardStandIn() = default;
    ~QuestRewardStandIn();
    QuestRewardStandIn(const QuestRewardStandIn&) = delete;
    QuestRewardStandIn& operator=(const QuestRewardStandIn&) = delete;

    // Listens to the quest runner once it exists.
    void Poll();

    // The placement the game's own quest reward uses.
    static constexpr const char* kPlacement = "CompleteQuest";

private:
    void Pay(game::QuestConfig* quest);

    engine::Ref<game::QuestManager> quests_;
};

}  // namespace lumora
