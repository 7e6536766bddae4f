/*
 * Adds three text panels about the running game to the window's inspector. Each panel function
 * reads the live managers afresh when it is called and keeps nothing between calls. A panel can be
 * asked for before its manager or world exists, so each one starts with a null check and shows a
 * short line instead.
 */
#include "app/window/GameInspector.h"

#include <string>

#include "engine/core/Haptics.h"
#include "engine/core/World.h"
#include "frontend/Frontend.h"
#include "game/GameManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestCategoryConfig.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "services/core/ServiceHub.h"

namespace lumora {

namespace {

// Never creates the manager just to show it.
game::GameManager* ExistingGameManager() {
    return game::GameManager::HasInstance() ? game::GameManager::Instance() : nullptr;
}

void GamePanel(frontend::Inspector& in) {
    game::GameManager* gm = ExistingGameManager();
    if (!gm) {
        in.Text("no game manager yet");
        return;
    }
    // The stored level counts from zero, so 0 is shown as 1.
    in.Field("Level", std::to_string(gm->data.userLevelData.Level() + 1));
    in.Field("Money", std::to_string(gm->data.user.money));
    in.Field("Stars", std::to_string(gm->data.user.progressCollectible));
    in.Field("Session", std::to_string(gm->data.user.sessionPlayed));
    // The desktop cannot vibrate: the taps the game asked for are shown instead.
    if (const engine::HapticsState* haptics = engine::Haptics::state()) {
        in.Field("Haptics", std::string(haptics->enabled ? "on" : "off") + ", " +
                                std::to_string(haptics->playedCount) + " taps, " +
                                std::to_string(haptics->refusedCount) + " while off");
    }
}

// Writes one block per active quest: a heading, the reward, the steps and a separator. Empty quest
// entries and steps without a config are skipped.
void QuestsPanel(frontend::Inspector& in) {
    game::QuestManager* quests = game::QuestManager::Instance();
    if (!quests) {
        in.Text("no quest runner yet");
        return;
    }
    const auto& active = quests->ActiveQuests();
    if (active.empty()) in.Text("no active quest");
    for (const auto& quest : active) {
        if (!quest) continue;
        // A quest without a name is shown by its path, so its heading is not blank.
        std::string head = quest->QuestName().empty() ? quest->path() : quest->QuestName();
        if (const game::QuestCategoryConfig* category = quest->Category())
            head += " [" + category->Name() + "]";
        if (quest.get() == quests->FocusQuest()) head += " (focus)";
        in.Text(head);
        in.Field("  reward", std::to_string(quest->MoneyReward()));
        // An index into quest->steps, compared below with the loop's own index; skipped steps
        // still count, so the two stay aligned.
        const int current = quest->CurrentStepIndex();
        for (size_t i = 0; i < quest->steps.size(); ++i) {
            const game::QuestStepConfig* step = quest->steps[i].stepConfig.get();
            if (!step) continue;
            // The current step is tested first, so it shows [>] even when it also reports being
            // done. Other steps show [x] when done and [ ] when not, whether they come before or
            // after it.
            const char* mark = int(i) == current ? "  [>] " : step->IsDone() ? "  [x] " : "  [ ] ";
            in.Text(mark + step->StepDescription());
        }
        in.Separator();
    }
}

// The latest service calls, newest last; the whole log is the headless `services` command's.
void ServicesPanel(frontend::Inspector& in) {
    // Limits the lines drawn, not the calls counted.
    constexpr size_t kShown = 60;
    // Both the world and the hub may be missing, and either case ends in the same message.
    engine::World* world = engine::World::Current();
    const services::ServiceHub* hub = world ? world->FindSystem<services::ServiceHub>() : nullptr;
    if (!hub) {
        in.Text("no service was called");
        return;
    }
    const auto& calls = hub->log().calls();
    // The log may have dropped old calls, so the total adds those to the ones it still keeps.
    in.Field("Calls", std::to_string(calls.size() + hub->log().forgotten()));
    in.Field("Waiting", std::to_string(hub->pendingCompletions()));
    in.Field("Settings",
             hub->settingsFile().empty() ? std::string("defaults") : hub->settingsFile().string());
    in.Separator();
    // The sizes are unsigned, so the comparison keeps a short log from wrapping round to a huge
    // index. With 75 calls kept, first is 15: the panel says 15 earlier calls are not shown and
    // lists indices 15 to 74. Calls the log has dropped are in the total above but not in that 15.
    const size_t first = calls.size() > kShown ? calls.size() - kShown : 0;
    if (first > 0) in.Text(std::to_string(first) + " earlier calls not shown");
    for (size_t i = first; i < calls.size(); ++i)
        in.Text(services::CallLog::Describe(calls[i]));
}

}  // namespace

// The panels are plain functions that capture nothing, so registering them ties the window to no
// session or world.
void GameInspector::AddPanels(frontend::Frontend& window) {
    window.AddInspectorPanel("Game", GamePanel);
    window.AddInspectorPanel("Quests", QuestsPanel);
    window.AddInspectorPanel("Services", ServicesPanel);
}

}  // namespace lumora
