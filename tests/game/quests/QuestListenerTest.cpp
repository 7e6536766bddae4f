/*
 * Checks quests and listeners authored as JSON content, from loading to the responses they
 * trigger. The fixture loads a room in which a tapper is wired to a step, and three listeners pass
 * step and quest events on to a bell that notes each text it is given. The tests then add the
 * quest to the runner or drive a step directly, and compare what the bell heard, in order. This
 * works only because the room's references and the fixture's own loads lead to the same quest and
 * step objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Content.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Slot.h"
#include "engine/core/TypeRegistry.h"
#include "game/quests/OneTimeStartQuestStepEventListener.h"
#include "game/quests/QuestEventListener.h"
#include "game/quests/QuestStepEventListener.h"
#include "game/quests/quests_config/QuestCategoryConfig.h"
#include "tests/game/quests/QuestFixture.h"

namespace game {
namespace {

// Hears the responses wired to it.
class Bell : public engine::Behaviour {
public:
    std::vector<std::string> heard;
    void Ring(const std::string& what) { heard.push_back(what); }
};
// Content names components and calls as text. These registrations let "Bell" and "Ring" in the
// room file be resolved to this class and its method.
LUMORA_REGISTER_COMPONENT(Bell);
LUMORA_REGISTER_OPERATION(Bell, Ring);

// An object whose action is wired to a step in content.
class Tapper : public engine::Behaviour {
public:
    engine::Slot<> onTap;
    void Tap() { onTap.Invoke(); }
    // Binds the "onTap" entry in content to the slot; without it the wiring in the room file would
    // not reach the object.
    void Reflect(engine::Fields& f) override {
        engine::Behaviour::Reflect(f);
        f("onTap", onTap);
    }
};
LUMORA_REGISTER_COMPONENT(Tapper);

// The second step requires the first, is hidden from display and opts out of the reset on quest
// start. The tests below depend on each of these settings.
const char* kQuests = R"({"assets": [
    {"id": "kitchen", "type": "QuestCategoryConfig", "Name": "Kitchen"},
    {"id": "wash", "type": "QuestStepConfig", "StepDescription": "Wash the bottle"},
    {"id": "fill", "type": "QuestStepConfig", "StepDescription": "Fill the bottle",
     "NeedResetOnStartQuest": false},
    {"id": "feed", "type": "QuestConfig", "QuestName": "Feed the baby",
     "Category": {"asset": "#kitchen"}, "MoneyReward": 50,
     "steps": [{"stepConfig": {"asset": "#wash"}},
               {"stepConfig": {"asset": "#fill"}, "isShowing": false,
                "requiredSteps": [{"asset": "#wash"}]}],
     "completeDes": "The baby is fed"}]})";

// The tapper calls Done on the step asset itself and knows nothing of the runner or the listeners.
// The three listeners share one object, so switching that object off silences them together.
const char* kRoom = R"({"objects": [
    {"id": "bell", "name": "Bell", "components": [{"type": "Bell"}]},
    {"id": "tap", "name": "Sink", "components": [{"type": "Tapper",
        "onTap": [{"target": {"asset": "config/quests/Test.json#wash"}, "call": "Done"}]}]},
    {"id": "listeners", "name": "Listeners", "components": [
        {"type": "QuestStepEventListener", "questStep": {"asset": "config/quests/Test.json#wash"},
         "onStepStart": [{"target": "bell", "call": "Ring", "arg": "wash start"}],
         "onStepDone": [{"target": "bell", "call": "Ring", "arg": "wash done"}],
         "onStepReset": [{"target": "bell", "call": "Ring", "arg": "wash reset"}]},
        {"type": "OneTimeStartQuestStepEventListener",
         "questStep": {"asset": "config/quests/Test.json#fill"},
         "onStepStart": [{"target": "bell", "call": "Ring", "arg": "fill start"}],
         "onStepDone": [{"target": "bell", "call": "Ring", "arg": "fill done"}],
         "onStepReset": [{"target": "bell", "call": "Ring", "arg": "fill reset"}]},
        {"type": "QuestEventListener", "quest": {"asset": "config/quests/Test.json#feed"},
         "onQuestStart": [{"target": "bell", "call": "Ring", "arg": "quest start"}],
         "onQuestCompleted": [{"target": "bell", "call": "Ring", "arg": "quest done"}]}]}]})";

class QuestListenerTest : public testing::QuestFixture {
protected:
    void SetUp() override {
        // The base set-up creates the runner first. Both files must be in the content before the
        // room is loaded, because the room refers to assets in the quest file.
        QuestFixture::SetUp();
        world.content().AddFile("config/quests/Test.json", kQuests);
        world.content().AddFile("scenes/QuestRoom.json", kRoom);
        auto loaded = world.content().LoadObjects("scenes/QuestRoom.json", world.activeScene());
        ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
        auto feedRef = world.content().Load<QuestConfig>("config/quests/Test.json#feed");
        auto fillRef = world.content().Load<QuestStepConfig>("config/quests/Test.json#fill");
        ASSERT_TRUE(feedRef.ok() && fillRef.ok());
        feed = feedRef.value.get();
        fill = fillRef.value.get();
        bell = engine::GameObject::Find("Bell")->GetComponent<Bell>();
    }

    // What the bell heard since the last call.
    std::vector<std::string> Heard() {
        std::vector<std::string> out;
        // Taking the list also empties it, so each comparison covers only what happened since the
        // previous one.
        out.swap(bell->heard);
        return out;
    }

    QuestConfig* feed = nullptr;
    QuestStepConfig* fill = nullptr;
    Bell* bell = nullptr;
};

TEST_F(QuestListenerTest, AuthoredQuestsLoadWithEveryField) {
    EXPECT_EQ(feed->QuestName(), "Feed the baby");
    ASSERT_NE(feed->Category(), nullptr);
    EXPECT_EQ(feed->Category()->Name(), "Kitchen");
    EXPECT_EQ(feed->MoneyReward(), 50);
    EXPECT_EQ(feed->completeDes, "The baby is fed");
    ASSERT_EQ(feed->steps.size(), 2u);
    EXPECT_FALSE(feed->steps[1].isShowing);
    ASSERT_EQ(feed->steps[1].requiredSteps.size(), 1u);
    // The requirement must lead to the very same step object and not to an equal copy, or marking
    // the step done would not satisfy it.
    EXPECT_EQ(feed->steps[1].requiredSteps[0].get(), feed->steps[0].stepConfig.get());
    EXPECT_FALSE(fill->NeedResetOnStartQuest());
    // The lookup returns the entry inside the quest's own list, hence the comparison of addresses.
    EXPECT_EQ(feed->GetStepDataAtConfig(fill), &feed->steps[1]);
    EXPECT_TRUE(feed->ContainStep(fill));
}

TEST_F(QuestListenerTest, ResponsesFollowTheQuestAsTheWiredObjectMarksItsStep) {
    runner->AddQuest(feed);
    // Only the wash step reports a reset, as the fill step opted out. The reset comes before the
    // quest start, and the first step starts last.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"wash reset", "quest start", "wash start"}));
    // Two steps exist but one is hidden, so the displayed number is 1.
    EXPECT_EQ(feed->NumberQuestsDisplay(), 1);

    // The tap marks the wash step done, and the runner moves on within the same call because the
    // only requirement of the fill step is now met.
    engine::GameObject::Find("Sink")->GetComponent<Tapper>()->Tap();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"wash done", "fill start"}));

    fill->Done();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"fill done", "quest done"}));
    // Completing the last step ends the quest, and it has left the runner by the time Done
    // returns.
    EXPECT_FALSE(runner->CheckQuestStillExist(feed));
}

TEST_F(QuestListenerTest, AOneTimeStartStaysSilentAfterItsStepWasUndoneUntilCleared) {
    auto* once =
        engine::GameObject::Find("Listeners")->GetComponent<OneTimeStartQuestStepEventListener>();
    // No quest is added here, so the step is driven by hand. Setting the flag and raising the
    // event separately marks it done without going through Done.
    fill->StartStep();
    fill->SetIsDone(true);
    fill->onStepDone.Invoke();
    fill->ResetStep();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"fill start", "fill done", "fill reset"}));

    // The step starts a second time after its reset, but the listener has already passed on one
    // start and stays silent.
    fill->StartStep();
    EXPECT_TRUE(Heard().empty());

    // Clearing the flag lets the next start through again.
    once->ClearResetFlag();
    fill->StartStep();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"fill start"}));
}

TEST_F(QuestListenerTest, ADisabledListenerHearsNothing) {
    // Must come before the quest is added, since adding it raises the reset and start events at
    // once.
    engine::GameObject::Find("Listeners")->SetActive(false);

    runner->AddQuest(feed);

    EXPECT_TRUE(Heard().empty());
    // A count of zero shows that the disabled listener is unsubscribed, not merely ignoring the
    // event. The fixture's recorder is not attached either, because this quest was loaded and not
    // made with Quest().
    EXPECT_EQ(feed->onQuestStart.Count(), 0);
}

}  // namespace
}  // namespace game
