/*
 * Opens screens and popups, and triggers a few game actions, from a test panel or by name. One
 * table pairs names with member functions: ActionNames lists its names, and Run finds an entry and
 * calls it on this object. The panel's state is mirrored in _isPanelActive, which Awake reads from
 * the object and SetPanelActive changes afterwards. Most openers show their target first and then
 * close the panel through SetPanelActive.
 */
#include "game/ui/cheat/TestButton.h"

#include <array>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "game/ui/GUIManager.h"
#include "game/ui/panels/MainScreen.h"
#include "game/ui/panels/ScreenLevelComplete.h"
#include "game/ui/popups/PopupRate.h"
#include "game/ui/popups/PopupTutorial.h"
#include "game/ui/popups/change_clothes/PopupChangeClothes.h"
#include "game/ui/popups/chest_room/PopupChestRoom.h"
#include "game/ui/popups/choose_role/PopupChooseRole.h"
#include "game/ui/popups/leaderboard/PopupLeaderboard.h"
#include "game/ui/popups/livestream/PopupLivestream.h"
#include "game/ui/popups/online_reward/PopupOfflineReward.h"
#include "game/ui/popups/online_shop/PopupOnlineShopping.h"
#include "game/ui/popups/television/PopupTelevision.h"

namespace game {

namespace {

using Action = void (TestButton::*)();

// The name is a view, so it must refer to text that outlives the table; the string literals below
// do.
struct NamedAction {
    std::string_view name;
    Action action;
};

// The size is written by hand and must match the entries. Too many do not compile; too few leave a
// slot with an empty name and a null action, which Run would call when given an empty name.
// SetPanelActive is absent because its bool argument does not fit Action.
constexpr std::array<NamedAction, 15> kActions{{
    {"TogglePanel", &TestButton::TogglePanel},
    {"OpenOnlineShopping", &TestButton::OpenOnlineShopping},
    {"OpenTV", &TestButton::OpenTV},
    {"OpenLivestream", &TestButton::OpenLivestream},
    {"OpenChangeClothes", &TestButton::OpenChangeClothes},
    {"ToggleIndicator", &TestButton::ToggleIndicator},
    {"CompleteQuest", &TestButton::CompleteQuest},
    {"OpenChooseRole", &TestButton::OpenChooseRole},
    {"OpenOfflineReward", &TestButton::OpenOfflineReward},
    {"OpenLeaderboard", &TestButton::OpenLeaderboard},
    {"OpenLevelComplete", &TestButton::OpenLevelComplete},
    {"OpenMainScreen", &TestButton::OpenMainScreen},
    {"OpenRate", &TestButton::OpenRate},
    {"OpenTutorial", &TestButton::OpenTutorial},
    {"OpenChestRoom", &TestButton::OpenChestRoom},
}};

// Copies the names in table order at compile time, so the list handed out cannot drift from what
// Run accepts.
constexpr std::array<std::string_view, kActions.size()> MakeNames() {
    std::array<std::string_view, kActions.size()> names{};
    for (size_t i = 0; i < kActions.size(); ++i)
        names[i] = kActions[i].name;
    return names;
}
// ActionNames returns a span over this array, so it needs static storage; a local array would
// leave the span dangling.
constexpr auto kNames = MakeNames();

}  // namespace

std::span<const std::string_view> TestButton::ActionNames() {
    return kNames;
}

bool TestButton::Run(std::string_view name) {
    for (const NamedAction& a : kActions) {
        // The match is exact and case-sensitive: "OpenTV" runs, "openTV" falls through to false.
        // True means the name was found, not that the action had an effect, as with CompleteQuest
        // when there is no focus quest.
        if (a.name != name) continue;
        (this->*a.action)();
        return true;
    }
    return false;
}

void TestButton::Awake() {
    // Takes the state the panel starts with, so the first toggle flips what is really there; a
    // missing panel counts as closed.
    _isPanelActive = testPanel && testPanel->activeSelf();
}

void TestButton::SetPanelActive(bool active) {
    // Set even without a panel, so IsPanelActive and TogglePanel keep working from the last
    // requested state.
    _isPanelActive = active;
    if (testPanel) testPanel->SetActive(active);
}

void TestButton::TogglePanel() {
    // Goes by the stored flag, not the object, so a change made to the panel directly is not
    // noticed here.
    SetPanelActive(!_isPanelActive);
}

void TestButton::OpenOnlineShopping() {
    PopupOnlineShopping::Show();
    SetPanelActive(false);
}

void TestButton::OpenTV() {
    PopupTelevision::Show();
    SetPanelActive(false);
}

void TestButton::OpenLivestream() {
    PopupLivestream::Show();
    SetPanelActive(false);
}

void TestButton::OpenChangeClothes() {
    PopupChangeClothes::Show({}, CharacterId::Baby);
    SetPanelActive(false);
}

void TestButton::ToggleIndicator() {
    // Does nothing when no GUI manager exists.
    if (GUIManager::HasInstance()) GUIManager::Instance()->ToggleIndicator();
}

void TestButton::CompleteQuest() {
    QuestManager* quests = QuestManager::Instance();
    if (!quests) return;
    // Fetched anew on each call, so repeated use acts on whichever quest has the focus at that
    // moment.
    QuestConfig* quest = quests->FocusQuest();
    if (!quest) return;
    quest->CompleteQuest();
}

void TestButton::OpenChooseRole() {
    PopupChooseRole::Show();
}

void TestButton::OpenOfflineReward() {
    PopupOfflineReward::Show();
    SetPanelActive(false);
}

void TestButton::OpenLeaderboard() {
    PopupLeaderboard::Show(kLeaderboardLevelScore);
    SetPanelActive(false);
}

void TestButton::OpenLevelComplete() {
    ScreenLevelComplete::Show();
    SetPanelActive(false);
}

void TestButton::OpenMainScreen() {
    MainScreen::Show();
    SetPanelActive(false);
}

void TestButton::OpenRate() {
    PopupRate::Show();
    SetPanelActive(false);
}

void TestButton::OpenTutorial() {
    PopupTutorial::Show();
    SetPanelActive(false);
}

void TestButton::OpenChestRoom() {
    PopupChestRoom::Show();
    SetPanelActive(false);
}

void TestButton::Reflect(engine::Fields& f) {
    // The open flag is left out because Awake derives it from the panel.
    f("testPanel", testPanel);
}

LUMORA_REGISTER_COMPONENT(game::TestButton);
LUMORA_REGISTER_OPERATION(game::TestButton, TogglePanel);
// These registrations are separate from kActions, so a new action needs an entry in both places to
// be reachable both ways. This one is registered here only.
LUMORA_REGISTER_OPERATION(game::TestButton, SetPanelActive);
LUMORA_REGISTER_OPERATION(game::TestButton, OpenOnlineShopping);
LUMORA_REGISTER_OPERATION(game::TestButton, OpenTV);
LUMORA_REGISTER_OPERATION(game::TestButton, OpenLivestream);
LUMORA_REGISTER_OPERATION(game::TestButton, OpenChangeClothes);
LUMORA_REGISTER_OPERATION(game::TestButton, ToggleIndicator);
LUMORA_REGISTER_OPERATION(game::TestButton, CompleteQuest);
LUMORA_REGISTER_OPERATION(game::TestButton, OpenChooseRole);
LUMORA_REGISTER_OPERATION(game::TestButton, OpenOfflineReward);
LUMORA_REGISTER_OPERATION(game::TestButton, OpenLeaderboard);
LUMORA_REGISTER_OPERATION(game::TestButton, OpenLevelComplete);
LUMORA_REGISTER_OPERATION(game::TestButton, OpenMainScreen);
LUMORA_REGISTER_OPERATION(game::TestButton, OpenRate);
LUMORA_REGISTER_OPERATION(game::TestButton, OpenTutorial);
LUMORA_REGISTER_OPERATION(game::TestButton, OpenChestRoom);

}  // namespace game
