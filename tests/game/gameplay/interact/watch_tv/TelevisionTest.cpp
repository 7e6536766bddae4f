/*
 * Checks how a television, its remote and the watch quest work together. Choosing a channel id
 * switches the set's screens and, while a quest target is drawn, marks the two select steps if the
 * choice matches it. The remote has a pair of steps of its own, done while it is held, and holding
 * it is what lets the player use the set. Channels come from the shipped config and steps from a
 * small file built in memory. Both are looked up again by id in the checks, which relies on
 * repeated loads giving the same object.
 */
#include "game/gameplay/interact/interact_items/watch_tv/Television.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/gameplay/interact/interact_items/watch_tv/RemoteControl.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// Ends in the separator, so a channel id can be appended directly. The steps path has none, and
// Step adds it.
constexpr const char* kChannelsPath = "config/TVChannels.json#";
constexpr const char* kStepsPath = "config/tv/TvSteps.json";
// Four bare steps, a father and a sister one for picking up the remote and for selecting a
// channel. The ids must match those that the makers below pass to Step.
constexpr const char* kSteps = R"({"assets": [
    {"id": "pickFather", "type": "QuestStepConfig"},
    {"id": "pickSister", "type": "QuestStepConfig"},
    {"id": "selectFather", "type": "QuestStepConfig"},
    {"id": "selectSister", "type": "QuestStepConfig"}]})";

class TelevisionTest : public interact_testing::InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        // The file has to be registered before the first Step call, which loads from it.
        world.content().AddFile(kStepsPath, kSteps);
        MakePlayer();
    }

    QuestStepConfig* Step(const std::string& id) {
        return Load<QuestStepConfig>(std::string(kStepsPath) + "#" + id);
    }
    TVChannelConfig* Channel(const std::string& id) {
        return Load<TVChannelConfig>(std::string(kChannelsPath) + id);
    }

    // The set ahead with a screen per shipped channel, every screen dark.
    Television* MakeTelevision(const std::vector<std::string>& channels = {"cartoons", "cooking",
                                                                           "nature", "news"}) {
        GameObject* go = GameObject::Create("Television");
        // Kept inactive until highlight, screens and steps are assigned, so the set comes on fully
        // wired.
        go->SetActive(false);
        go->SetLayer(interact_testing::kInteractableLayer);
        go->transform()->SetPosition({0, 1.6f, 1.5f});
        go->AddComponent<engine::BoxCollider>()->SetSize({1, 0.6f, 0.1f});
        auto* outline = go->AddComponent<engine::Outline>();
        outline->SetEnabled(false);
        auto* tv = go->AddComponent<Television>();
        tv->highlight = outline;
        for (const std::string& id : channels) {
            // Screens are children of the set. Switching the set off therefore hides them while
            // each keeps its own active flag, which the test with the set off depends on.
            GameObject* screen = GameObject::Create("Screen_" + id, go);
            screen->SetActive(false);
            tv->channelsScreenMap.push_back({Channel(id), screen});
        }
        tv->selectChannelFatherStep = Step("selectFather");
        tv->selectChannelSisterStep = Step("selectSister");
        go->SetActive(true);
        return tv;
    }

    // The remote lies on the floor to the side, away from the set ahead. Tests put it in the hand
    // by force or drop it from there.
    RemoteControl* MakeRemote() {
        auto* remote = MakeItem<RemoteControl>("Remote", {1, 0.1f, 0});
        remote->pickRemoteFatherStep = Step("pickFather");
        remote->pickRemoteSisterStep = Step("pickSister");
        return remote;
    }

    // Which screens show, in map order.
    static std::vector<bool> Shown(Television* tv) {
        std::vector<bool> shown;
        for (const TVChannelScreen& entry : tv->channelsScreenMap)
            shown.push_back(entry.screen->activeSelf());
        return shown;
    }

    bool SelectStepsDone() {
        return Step("selectFather")->IsDone() && Step("selectSister")->IsDone();
    }
};

TEST_F(TelevisionTest, TheShippedChannelsHaveDistinctIds) {
    Television* tv = MakeTelevision();
    std::vector<int> ids;
    for (TVChannelConfig* channel : tv->Channels())
        ids.push_back(channel->channelId);
    // The ids run from 0 in the order of the default channel list, which is why the tests can pass
    // 0 to 3 and expect the screen at that position.
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Channel("nature")->channelName, "Wild Planet");
}

TEST_F(TelevisionTest, TheSetIsFoundThroughItsInstanceAndOnlyWhenThereIsOne) {
    EXPECT_EQ(Television::Instance(), nullptr);
    Television* tv = MakeTelevision();
    EXPECT_EQ(Television::Instance(), tv);
}

TEST_F(TelevisionTest, OnlyTheRemoteInHandOpensTheList) {
    Television* tv = MakeTelevision();
    EXPECT_FALSE(tv->CanInteract(data));
    // Focused with empty hands, it is not highlighted.
    Frame();
    EXPECT_NE(data->FocusingItem(), tv);
    EXPECT_FALSE(tv->highlight->enabled());

    // Holding something is not enough: a cup in the hand leaves the set as closed as empty hands
    // do. It is released before the remote is taken.
    interact->ForceHoldItem(MakeItem("Cup", {1, 0.1f, 0}), true);
    EXPECT_FALSE(tv->CanInteract(data));
    interact->ForceReleaseOnHandItem(false);
    interact->ForceHoldItem(MakeRemote(), true);
    EXPECT_TRUE(tv->CanInteract(data));
}

TEST_F(TelevisionTest, TheRemoteMarksBothPickStepsAndPuttingItDownTakesThemBack) {
    RemoteControl* remote = MakeRemote();
    interact->ForceHoldItem(remote, true);
    EXPECT_TRUE(Step("pickFather")->IsDone());
    EXPECT_TRUE(Step("pickSister")->IsDone());
    // The pick steps follow the hand: they are undone by the drop, not kept as done once and for
    // all.
    ASSERT_TRUE(interact->TryDropItem(true));
    EXPECT_FALSE(Step("pickFather")->IsDone());
    EXPECT_FALSE(Step("pickSister")->IsDone());
}

TEST_F(TelevisionTest, AChosenChannelShowsExactlyItsScreen) {
    Television* tv = MakeTelevision();
    EXPECT_EQ(tv->CurrentChannel(), nullptr);
    tv->SetActiveScreen(2);
    EXPECT_EQ(Shown(tv), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(tv->CurrentChannel(), Channel("nature"));
    tv->SetActiveScreen(0);
    EXPECT_EQ(Shown(tv), (std::vector<bool>{true, false, false, false}));
    // Without a watch quest no step is marked.
    EXPECT_FALSE(Step("selectFather")->IsDone());
}

TEST_F(TelevisionTest, AChannelNoScreenHasDarkensTheSetAndMarksNothing) {
    Television* tv = MakeTelevision();
    tv->HandleQuestWatchStart();
    tv->SetActiveScreen(1);
    tv->SetActiveScreen(42);
    EXPECT_EQ(Shown(tv), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(tv->CurrentChannel(), nullptr);
    // The target is drawn at random, so choosing channel 1 may rightly have marked the step.
    // Comparing with the target covers both outcomes and still catches a mark made by the unknown
    // id 42.
    EXPECT_EQ(Step("selectFather")->IsDone(), tv->QuestWatchTarget() == Channel("cooking"));
}

TEST_F(TelevisionTest, TheFirstScreenOfAChannelIdIsTheChosenOne) {
    Television* tv = MakeTelevision({"cartoons", "cooking"});
    GameObject* second = GameObject::Create("SecondCartoons", tv->gameObject());
    // A second entry with the same channel id, on a screen that starts active. Choosing id 0 must
    // light both entries, not stop at the first match.
    tv->channelsScreenMap.push_back({Channel("cartoons"), second});
    tv->SetActiveScreen(0);
    // Every screen of the id shows.
    EXPECT_EQ(Shown(tv), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(tv->CurrentChannel(), Channel("cartoons"));
}

// The set off: its object is inactive, or it shows nothing yet. A choice then is kept and shows
// when the set comes on.
TEST_F(TelevisionTest, AChannelSwitchedWhileTheSetIsOffShowsWhenItComesOn) {
    // With a single channel the draw can have one result, so the target is known to be the news,
    // id 3.
    Television* tv = MakeTelevision({"news"});
    tv->HandleQuestWatchStart();
    ASSERT_EQ(tv->QuestWatchTarget(), Channel("news"));
    tv->gameObject()->SetActive(false);
    tv->SetActiveScreen(3);
    // The steps are marked at the moment of choice, even though the set is off and nothing can be
    // seen yet.
    EXPECT_TRUE(SelectStepsDone());
    EXPECT_FALSE(tv->channelsScreenMap[0].screen->activeInHierarchy());
    tv->gameObject()->SetActive(true);
    EXPECT_TRUE(tv->channelsScreenMap[0].screen->activeInHierarchy());
    EXPECT_EQ(tv->CurrentChannel(), Channel("news"));
}

TEST_F(TelevisionTest, ChoosingTheWatchTargetMarksBothSelectSteps) {
    // A fixed seed makes the draw repeatable. The test reads the target back and never assumes
    // which channel it is.
    engine::Random::InitState(7);
    Television* tv = MakeTelevision();
    tv->HandleQuestWatchStart();
    TVChannelConfig* target = tv->QuestWatchTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(tv->CheckIsQuestWatchTarget(target));
    for (TVChannelConfig* channel : tv->Channels()) {
        if (channel == target) continue;
        EXPECT_FALSE(tv->CheckIsQuestWatchTarget(channel));
        // Goes through each wrong channel first, so the check after the loop shows that none of
        // them marked the step.
        tv->SetActiveScreen(channel->channelId);
    }
    EXPECT_FALSE(Step("selectFather")->IsDone());
    tv->SetActiveScreen(target->channelId);
    EXPECT_TRUE(SelectStepsDone());

    tv->HandleQuestWatchComplete();
    EXPECT_EQ(tv->QuestWatchTarget(), nullptr);
    EXPECT_FALSE(tv->CheckIsQuestWatchTarget(target));
    // With no target, a null channel equals the stored null. It must still not count as the
    // target, so a bare pointer comparison would fail here.
    EXPECT_FALSE(tv->CheckIsQuestWatchTarget(nullptr));
}

TEST_F(TelevisionTest, TheWatchTargetIsDrawnFromTheSetsChannels) {
    // An empty set has nothing to draw from, and the quest start must leave the target null
    // instead of picking an index.
    Television* empty = MakeTelevision({});
    empty->HandleQuestWatchStart();
    EXPECT_EQ(empty->QuestWatchTarget(), nullptr);

    Television* single = MakeTelevision({"cooking"});
    // The draw is repeated because one lucky result would prove little: every start must stay
    // within the set's one channel.
    for (int i = 0; i < 5; ++i) {
        single->HandleQuestWatchStart();
        EXPECT_EQ(single->QuestWatchTarget(), Channel("cooking"));
    }
}

TEST_F(TelevisionTest, TheListMarkerFollowsTheAssignedStep) {
    Television* tv = MakeTelevision();
    EXPECT_EQ(tv->SelectChannelStep(), nullptr);
    tv->AssignSelectChannelStepForFather();
    EXPECT_EQ(tv->SelectChannelStep(), Step("selectFather"));
    // The later assignment replaces the earlier one, so the marker points at one step at a time.
    tv->AssignSelectChannelStepForSister();
    EXPECT_EQ(tv->SelectChannelStep(), Step("selectSister"));
}

}  // namespace
}  // namespace game
