// The TV remote's channel list on the shipped popup, cell and television templates: built
// once, the run times it shows, a tapped channel reaching the set, the open-TV steps that
// count only while it is up, the watch quest's pointer and the interstitial after it closes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Platform.h"
#include "engine/core/Transform.h"
#include "engine/ui/ClickButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ConfigManager.h"
#include "game/config/TVChannelConfig.h"
#include "game/events/listeners/IntEventListener.h"
#include "game/events/so/IntEvent.h"
#include "game/gameplay/interact/interact_items/watch_tv/Television.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UiConfig.h"
#include "game/ui/indicators/UIIndicatorManager.h"
#include "game/ui/popups/television/PopupTelevision.h"
#include "game/ui/popups/television/TVChannelItemUI.h"
#include "game/ui/popups/television/TVChannelList.h"
#include "tests/game/ads/BreakAdsFixture.h"
#include "tests/game/quests/QuestFixture.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

// Runs the TV channel list against a real Television: tv->Interact opens it, a cell's click raises
// an int event, and the set answers by switching its screen and closing the list. Most tests use a
// fixture that builds the panel manager, the popup prefab with its two open steps, and then the
// set. They read the cells, the set's screens and the pointer entries to follow a choice from one
// end to the other. A second fixture replaces the set with scripted ads and checks the
// interstitial asked for on closing.
constexpr const char* kPopupPath = "ui/popup/Television.json";
// The start of a cell's click path. Each cell's object is named after its channel, so adding "Wild
// Planet" gives the full path to that cell.
constexpr const char* kCellPath = "UI/LayerPopup/PopupTelevision/Box/Channels/";

// A template that fails to load is recorded as a test failure and gives null. EXPECT does not stop
// the caller, so callers assert on the result before using it.
engine::GameObject* Place(engine::World& world, const std::string& path) {
    auto made = world.content().LoadTemplate(path);
    EXPECT_TRUE(made.ok()) << made.ErrorText();
    return made.ok() ? engine::Instantiate(made.value) : nullptr;
}

std::string ShippedText(engine::World& world, const std::string& path) {
    std::string error;
    const auto text = world.content().ReadText(path, &error);
    EXPECT_TRUE(text.has_value()) << error;
    return text.value_or("");
}

// Gives the template that the panel manager opens popups from, so the manager must exist first.
// Fields set here reach popups opened later; the result is null if the registered panel is of
// another type.
PopupTelevision* Prefab() {
    return dynamic_cast<PopupTelevision*>(
        GUIManager::Instance()->GetPrefab(UiPanelType::PopupTelevision));
}

// Asks the panel manager's own list, which is kept apart from PopupTelevision::Instance(). A
// closed popup has to be gone from both.
bool Showing(UiPanelType id) {
    for (UIPanel* p : GUIManager::Instance()->showingPopups())
        if (p->GetId() == id) return true;
    return false;
}

// The panel manager with the UI pointer's manager, as the start scene has them, the shipped
// popup, the shipped television and the two open-TV steps on the popup.
class PopupTelevisionTest : public testing::QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        engine::Screen::SetResolution(1280, 720, false);
        world.SetLayerName(7, "Interactable");
        ConfigManager::Instance();
        // Both managers sit on one object, and the reference "gui" points back to that same
        // object, so the panel manager finds its pointer manager there.
        world.content().AddFile("test/Gui.json", R"({"objects": [{"id": "gui", "name": "Managers",
            "components": [{"type": "GUIManager", "UIIndicatorManager": {"ref": "gui"}},
                           {"type": "UIIndicatorManager"}]}]})");
        ASSERT_NE(Place(world, "test/Gui.json"), nullptr);
        // Hands the shipped popup to the panel manager. Prefab() has nothing to return before
        // this, so the steps can only be set further down.
        testing::MakeGui(world, {{kPopupPath, ShippedText(world, kPopupPath)}});
        pointers = GUIManager::Instance()->uiIndicatorManager();
        ASSERT_NE(pointers, nullptr);
        ASSERT_NE(Prefab(), nullptr);
        openFather = Step("openFather");
        openSister = Step("openSister");
        // Set before any opening, because the steps are marked as the popup opens.
        Prefab()->openTelevisionFatherStep = openFather;
        Prefab()->openTelevisionSisterStep = openSister;

        engine::GameObject* set = Place(world, "templates/watch_tv/Television.json");
        ASSERT_NE(set, nullptr);
        tv = set->GetComponent<Television>();
        ASSERT_EQ(Television::Instance(), tv);
        world.StepFrames(1);
    }

    // Opens the list as the set does with the remote in hand.
    PopupTelevision* Open() {
        // Opens through the set and not through Show(), so the way from set to list is tested as
        // well. Opening needs no interaction data, hence the null.
        tv->Interact(nullptr);
        PopupTelevision* popup = PopupTelevision::Instance();
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    // Gives an empty list when no popup is up or it has no channel list, so tests that rely on the
    // cells check their number or assert on one they looked up.
    static std::vector<TVChannelItemUI*> Cells() {
        PopupTelevision* popup = PopupTelevision::Instance();
        return popup && popup->channelList ? popup->channelList->Cells()
                                           : std::vector<TVChannelItemUI*>{};
    }
    // Matches the config by pointer, so an equal copy of a channel would not be found; null when
    // no cell shows it.
    static TVChannelItemUI* CellOf(const TVChannelConfig* channel) {
        for (TVChannelItemUI* cell : Cells())
            if (cell->ChannelConfig() == channel) return cell;
        return nullptr;
    }
    static std::vector<bool> Selected() {
        std::vector<bool> lit;
        for (TVChannelItemUI* cell : Cells())
            lit.push_back(cell->selected && cell->selected->activeSelf());
        return lit;
    }
    // One flag per entry in the order of the set's screen map, so the whole pattern shows that
    // exactly one screen is lit. Each entry must have its screen set, as it is used unchecked.
    std::vector<bool> Screens() const {
        std::vector<bool> shown;
        for (const TVChannelScreen& entry : tv->channelsScreenMap)
            shown.push_back(entry.screen->activeSelf());
        return shown;
    }

    UIIndicatorManager* pointers = nullptr;
    Television* tv = nullptr;
    QuestStepConfig* openFather = nullptr;
    QuestStepConfig* openSister = nullptr;
};

TEST_F(PopupTelevisionTest, TheListIsBuiltOnceWithACellPerChannelInOrder) {
    Open();
    const std::vector<TVChannelItemUI*> first = Cells();
    struct Shown {
        std::string name;
        std::string runTime;
    };
    const std::vector<Shown> expected = {{"Cartoon Time", "2:00:00"},
                                         {"Home Kitchen", "1:30:00"},
                                         {"Wild Planet", "2:30:00"},
                                         {"Morning News", "1:00:00"}};
    ASSERT_EQ(first.size(), expected.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(first[i]->ChannelConfig(), tv->Channels()[i]);
        EXPECT_EQ(first[i]->channelName->text(), expected[i].name);
        EXPECT_EQ(first[i]->textRunTime->text(), expected[i].runTime);
        // Scripts and tools find the cell by the name the player reads.
        EXPECT_EQ(first[i]->gameObject()->name(), expected[i].name);
        EXPECT_NE(first[i]->channelImage->sprite(), nullptr);
    }

    PopupTelevision::Instance()->Close();
    world.StepFrames(30);
    Open();
    world.StepFrames(30);
    // The cells are compared as pointers: the second opening must reuse the same objects, not
    // build equal ones.
    EXPECT_EQ(Cells(), first);
    // Counts the container's children directly, which would reveal leftover or doubled cells that
    // the list itself no longer tracks.
    EXPECT_EQ(PopupTelevision::Instance()->channelList->itemContainer->children().size(), 4u);
}

TEST_F(PopupTelevisionTest, RunTimesInMinutesShowHoursOnlyFromAnHour) {
    engine::RectTransform* rect = engine::RectTransform::Create("Cell");
    // A bare cell with only its run time text set, so Init must also work while the name, image
    // and other fields are empty.
    auto* cell = rect->gameObject()->AddComponent<TVChannelItemUI>();
    cell->textRunTime =
        engine::RectTransform::Create("RunTime", rect)->gameObject()->AddComponent<engine::Text>();
    struct Case {
        float minutes;
        std::string shown;
    };
    // Run times are minutes and may be fractions: 59.5 * 60 = 3570 s, shown as 59:30, while 60
    // gives 3600 s and the first hour digit.
    for (const Case& c : std::vector<Case>{
             {90, "1:30:00"}, {45, "45:00"}, {60, "1:00:00"}, {59.5f, "59:30"}, {0, "00:00"}}) {
        SCOPED_TRACE(c.shown);
        auto channel = std::make_unique<TVChannelConfig>();
        channel->runTime = c.minutes;
        cell->Init(channel.get());
        EXPECT_EQ(cell->textRunTime->text(), c.shown);
    }
}

TEST_F(PopupTelevisionTest, ATappedCellTellsTheSetWhichShowsItsChannelAndClosesTheList) {
    std::vector<int> raised;
    engine::GameObject* ear = engine::GameObject::Create("Ear");
    ear->SetActive(false);
    auto* listener = ear->AddComponent<IntEventListener>();
    listener->onEventRaised.AddListener(this, [&raised](int id) { raised.push_back(id); });
    Open();
    // The event comes from a cell, and cells exist only after Open. The listener therefore stays
    // inactive until its channel is set, and only then starts to listen.
    listener->eventChannel = Cells().at(2)->changeChannelEvent.get();
    ear->SetActive(true);

    const engine::ClickResult clicked = engine::ClickButton(std::string(kCellPath) + "Wild Planet");
    ASSERT_TRUE(clicked) << clicked.error;
    // A single raise carrying 2, the zero-based place of Wild Planet among the channels, which is
    // also the third screen checked next.
    EXPECT_EQ(raised, std::vector<int>{2});
    EXPECT_EQ(Screens(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(tv->CurrentChannel()->channelName, "Wild Planet");
    EXPECT_EQ(PopupTelevision::Instance(), nullptr);
    EXPECT_FALSE(Showing(UiPanelType::PopupTelevision));

    // Opened again, the chosen channel's cell is the lit one.
    world.StepFrames(30);
    Open();
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(PopupTelevisionTest, ClosingTakesBothOpenStepsBackEvenRightAfterOpening) {
    Open();
    EXPECT_TRUE(openFather->IsDone());
    EXPECT_TRUE(openSister->IsDone());
    // No frame runs between opening and closing, so taking the steps back cannot depend on a later
    // update.
    PopupTelevision::Instance()->Close();
    EXPECT_FALSE(openFather->IsDone());
    EXPECT_FALSE(openSister->IsDone());

    // The close button and a chosen channel close it the same way.
    world.StepFrames(30);
    Open();
    ASSERT_TRUE(engine::ClickButton("UI/LayerPopup/PopupTelevision/Box/CloseButton"));
    EXPECT_FALSE(openFather->IsDone());
    world.StepFrames(30);
    Open();
    // Switches the set directly, without a click on a cell, to show that the set itself closes the
    // list.
    tv->SetActiveScreen(1);
    EXPECT_FALSE(openSister->IsDone());
    EXPECT_EQ(PopupTelevision::Instance(), nullptr);
    // A second choice while the list is on its way out does not close it a second time.
    openSister->SetIsDone(true);
    tv->SetActiveScreen(0);
    EXPECT_TRUE(openSister->IsDone());
    EXPECT_FALSE(Showing(UiPanelType::PopupTelevision));
}

TEST_F(PopupTelevisionTest, TheWatchTargetsCellCarriesThePointerWhileTheListIsUp) {
    QuestStepConfig* select = Step("selectFather");
    tv->selectChannelFatherStep = select;
    // Assigning the select step alone brings no pointer; the list also needs a channel to watch,
    // which the quest's start provides.
    tv->AssignSelectChannelStepForFather();
    Open();
    EXPECT_TRUE(pointers->entries().empty());  // no watch quest yet
    PopupTelevision::Instance()->Close();
    world.StepFrames(30);

    tv->HandleQuestWatchStart();
    ASSERT_NE(tv->QuestWatchTarget(), nullptr);
    Open();
    TVChannelItemUI* target = CellOf(tv->QuestWatchTarget());
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(pointers->entries().size(), 1u);
    // The entry must name both the target cell's own rectangle and the select step, since either
    // could be wrong while the count is right.
    EXPECT_EQ(pointers->entries()[0].rectangle.get(),
              target->GetComponent<engine::RectTransform>());
    EXPECT_EQ(pointers->entries()[0].step.get(), select);

    PopupTelevision::Instance()->Close();
    EXPECT_TRUE(pointers->entries().empty());

    // Once the quest is over the pointer stays away.
    tv->HandleQuestWatchComplete();
    world.StepFrames(30);
    Open();
    EXPECT_TRUE(pointers->entries().empty());
}

TEST_F(PopupTelevisionTest, TheShippedCellsRaiseTheEventTheShippedSetListensTo) {
    Open();
    auto* listener = tv->GetComponent<IntEventListener>();
    ASSERT_NE(listener, nullptr);
    ASSERT_NE(listener->eventChannel.get(), nullptr);
    for (TVChannelItemUI* cell : Cells()) {
        // The same event object, not just an equal one: if a cell raised another, the set's
        // listener would never hear the choice.
        EXPECT_EQ(cell->changeChannelEvent.get(), listener->eventChannel.get());
        EXPECT_NE(cell->indicator.get(), nullptr);
    }
    std::vector<TVChannelConfig*> listed;
    for (const auto& config : PopupTelevision::Instance()->channelList->channelConfigs)
        listed.push_back(config.get());
    // Order matters as well as content, because the raised number is a place in the list and the
    // set picks its screen by it.
    EXPECT_EQ(listed, tv->Channels());
}

// The ad manager over the scripted SDK, with the shipped popup beside the ad popups.
class PopupTelevisionAdsTest : public testing::BreakAdsFixture {
protected:
    void SetUp() override {
        BreakAdsFixture::SetUp();
        auto made = world.content().LoadTemplate(kPopupPath);
        ASSERT_TRUE(made.ok()) << made.ErrorText();
        // Adds the popup to the shared UI configuration beside the ad popups, so that Show() can
        // find it without a television in the scene.
        ConfigManager::Instance()->uiConfig->panelInstances.emplace_back(
            made.value->GetComponent<PopupTelevision>());
        // Gives this placement a cooldown of its own, 90 s, which the times in the test are chosen
        // around.
        ads->interCooldownOverrideMap["TvUI"] = 90;
        InterstitialLoaded(true);
    }
    void OpenAndClose() {
        PopupTelevision::Show();
        ASSERT_NE(PopupTelevision::Instance(), nullptr);
        PopupTelevision::Instance()->Close();
        // Gives the ad request made on closing a frame to go through before the shows are read.
        Frame();
    }
};

TEST_F(PopupTelevisionAdsTest, ClosingAsksForTheTvInterstitialWithinItsCooldownWithoutANotice) {
    Until(30);
    OpenAndClose();
    EXPECT_TRUE(Shows().empty());  // 60 s of the cooldown left

    // 95 s is past the 90 s cooldown, while at 30 s there were still 90 - 30 = 60 s to go. The
    // refused attempt did not restart the wait.
    Until(95);
    OpenAndClose();
    EXPECT_EQ(Shows(), std::vector<std::string>{"inter Inter_TvUI"});
    EXPECT_FALSE(Showing(UiPanelType::PopupInterAdsNotif));
    // The cooldown is measured from the ad's display, so the full 90 s are left right after it.
    Display();
    EXPECT_FLOAT_EQ(ads->InterCooldownLeft("TvUI"), 90);
}

}  // namespace
}  // namespace game
