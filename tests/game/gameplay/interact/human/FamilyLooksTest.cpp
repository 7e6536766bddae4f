// What the player sees of the shipped father and sister: the thought bubble over their heads with
// the picture of what they ask for, and the clips their activities play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Instantiate.h"
#include "engine/rendering/RenderAssets.h"
#include "game/gameplay/animation/FatherAnimation.h"
#include "game/gameplay/animation/SisterAnimation.h"
#include "game/gameplay/interact/human/father/FatherCoffeeController.h"
#include "game/gameplay/interact/human/father/FatherEatingController.h"
#include "game/gameplay/interact/human/father/FatherWatchTVController.h"
#include "game/gameplay/interact/human/sister/Sister.h"
#include "game/gameplay/interact/human/sister/SisterEatingController.h"
#include "game/level/LevelNPCData.h"
#include "tests/game/gameplay/interact/human/FamilyTestSupport.h"

namespace game {
namespace {

// Checks what can be seen of the shipped father and sister: the bubble that pictures what they ask
// for, and the clips their animations refer to. A bubble test starts a waiting activity, runs
// until the character has arrived, and compares the icon on show with the entry for that wish in
// the character's own bubbleSprites. The bubble is hidden again as soon as the wish is met. The
// clip test starts no activity and reads the cues straight from the placed templates.
class FamilyLooksTest : public testing::FamilyFixture {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        FamilyFixture::SetUp();
        DropTestFather();
        SharedWandering({house.eastCorner});
        houseManager->FatherEatingPoint = point;
        houseManager->SisterEatingPoint = point;
    }
    // Undoes the silencing from SetUp, so that suites run later in the same process get their log
    // output back.
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    // Gives the asset itself, so tests compare by identity with the entry in bubbleSprites: two
    // pictures that merely look alike would not match. It follows mindBubble and iconImg
    // unchecked, so both must be wired, which the first test asserts.
    static engine::SpriteAsset* Shown(NpcBubbleController* bubble) {
        return bubble->mindBubble->iconImg->spriteAsset().get();
    }
};

TEST_F(FamilyLooksTest, BothBubblesHaveAPictureForEveryThingTheyAskForAndStartHidden) {
    for (const char* path :
         {"templates/characters/Father.json", "templates/characters/Sister.json"}) {
        SCOPED_TRACE(path);
        engine::GameObject* root = Place(path);
        ASSERT_NE(root, nullptr);
        // Looked up by the shared base type, so one loop serves both characters. Init is not
        // called, so the hidden state comes from the template itself.
        NpcBubbleController* bubble = root->GetComponent<BaseNPC>()->BubbleController();
        ASSERT_NE(bubble, nullptr);
        // The bubble moves to the activities' points: it must not be the character itself.
        EXPECT_NE(bubble->gameObject(), root);
        ASSERT_NE(bubble->mindBubble.get(), nullptr);
        ASSERT_NE(bubble->mindBubble->iconImg.get(), nullptr);
        EXPECT_FALSE(bubble->IsShown());
        // Both templates are held to the full list, even for wishes that only one of them has.
        // Each entry is checked in three steps: it is in the table, its reference is set, and the
        // asset holds a sprite.
        for (BubbleType type : {BubbleType::Basketball, BubbleType::Coffee, BubbleType::Piano,
                                BubbleType::Egg, BubbleType::Spaghetti, BubbleType::TV}) {
            const auto* icon = bubble->bubbleSprites.Find(type);
            ASSERT_NE(icon, nullptr) << engine::NameOf(type);
            ASSERT_TRUE(*icon) << engine::NameOf(type);
            EXPECT_NE((*icon)->sprite(), nullptr) << engine::NameOf(type);
        }
    }
}

TEST_F(FamilyLooksTest, AtTheTableTheFatherShowsTheDishHeAsksForUntilItIsServed) {
    engine::GameObject* root = Place("templates/characters/Father.json");
    auto* dad = root->GetComponent<Father>();
    dad->Init();
    auto* eating = Activity<FatherEatingController>(root, "EatingActivity");
    ASSERT_NE(eating, nullptr);
    // Asserted first because the position check further down follows this pointer.
    ASSERT_NE(eating->bubblePoint.get(), nullptr);
    NpcBubbleController* bubble = dad->BubbleController();

    eating->SetBubbleSpaghetti();
    // Both wishes are set before he starts, and the bubble is to show Egg: the second call
    // replaces the first and does not queue behind it.
    eating->SetBubbleEgg();  // the last asked for wins
    eating->OnStartAction();
    EXPECT_FALSE(bubble->IsShown());  // not while he walks to the table
    ASSERT_TRUE(RunUntil([&] { return dad->CurrentBehaviorAction() == FatherAction::Eating; }));
    ASSERT_TRUE(bubble->IsShown());
    EXPECT_EQ(Shown(bubble), bubble->bubbleSprites.Find(BubbleType::Egg)->get());
    // The bubble has moved from its place on the character to this activity's own point, so that
    // it fits the pose he takes there.
    EXPECT_LT(glm::distance(bubble->transform()->position(), eating->bubblePoint->position()),
              1e-4f);
    // Over his head as he sits there.
    EXPECT_GT(bubble->transform()->position().y, point->MainPoint()->position().y + 1.3f);

    // Serving the dish hides the bubble at the start of the meal, not at its end, since the wish
    // is already met.
    eating->StartEating();
    EXPECT_FALSE(bubble->IsShown());
}

TEST_F(FamilyLooksTest, EachWaitingActivityShowsItsOwnPicture) {
    engine::GameObject* root = Place("templates/characters/Father.json");
    auto* dad = root->GetComponent<Father>();
    dad->Init();
    // Set after Init, which works because the seat is looked up when the activity starts.
    houseManager->FatherWatchTVSeat = point;
    NpcBubbleController* bubble = dad->BubbleController();
    LookAway();

    auto* watch = Activity<FatherWatchTVController>(root, "WatchTVActivity");
    ASSERT_NE(watch->bubblePoint.get(), nullptr);
    watch->OnQuestStart();  // unseen: on the seat at once, waiting for the TV
    ASSERT_TRUE(bubble->IsShown());
    EXPECT_EQ(Shown(bubble), bubble->bubbleSprites.Find(BubbleType::TV)->get());
    // The picture goes at once although he keeps watching for a while after the quest: the bubble
    // stands for the wish, not for the activity.
    watch->OnQuestComplete();
    EXPECT_FALSE(bubble->IsShown());

    auto* coffee = Activity<FatherCoffeeController>(root, "CoffeeActivity");
    ASSERT_NE(coffee->bubblePoint.get(), nullptr);
    // No time has passed since the TV quest completed, so coffee has to take over from an activity
    // still in its last seconds. The shared bubble must then show Coffee, with nothing of TV left
    // behind.
    coffee->OnStartAction();
    ASSERT_TRUE(RunUntil([&] { return dad->CurrentBehaviorAction() == FatherAction::Coffee; }));
    ASSERT_TRUE(bubble->IsShown());
    EXPECT_EQ(Shown(bubble), bubble->bubbleSprites.Find(BubbleType::Coffee)->get());
}

TEST_F(FamilyLooksTest, TheSisterAsksForHerDishInHerBubble) {
    engine::GameObject* root = Place("templates/characters/Sister.json");
    auto* girl = root->GetComponent<Sister>();
    girl->Init(LevelNPCData{});
    auto* eating = Activity<SisterEatingController>(root, "EatingActivity");
    ASSERT_NE(eating, nullptr);
    ASSERT_NE(eating->bubblePoint.get(), nullptr);
    LookAway();

    // Spaghetti is chosen here and Egg in the father's test, so between them both dishes are seen
    // to reach the bubble.
    eating->SetBubbleSpaghetti();
    eating->OnStartAction();
    ASSERT_TRUE(RunUntil([&] { return girl->CurrentBehaviorAction() == SisterAction::Breakfast; }));
    NpcBubbleController* bubble = girl->BubbleController();
    ASSERT_TRUE(bubble->IsShown());
    EXPECT_EQ(Shown(bubble), bubble->bubbleSprites.Find(BubbleType::Spaghetti)->get());
}

// Every clip a family member plays exists and moves only joints of the figure, so no activity
// freezes in the walking pose or poses a joint that is not there.
TEST_F(FamilyLooksTest, EveryClipOfTheFamilyIsThereAndMovesTheFiguresJoints) {
    // Pairs a cue with a readable name for the failure trace. The cue is held by pointer into the
    // animation component, so the placed characters must outlive the table.
    struct Cue {
        const char* name;
        const engine::ClipCue* cue;
    };
    engine::GameObject* fatherRoot = Place("templates/characters/Father.json");
    engine::GameObject* sisterRoot = Place("templates/characters/Sister.json");
    auto* dad = fatherRoot->GetComponent<FatherAnimation>();
    auto* girl = sisterRoot->GetComponent<SisterAnimation>();
    ASSERT_NE(dad, nullptr);
    ASSERT_NE(girl, nullptr);
    // Kept per character because joints are looked up under that character's own root. A clip that
    // fits the father may name a joint the sister does not have.
    const std::vector<std::pair<engine::GameObject*, std::vector<Cue>>> cast = {
        {fatherRoot,
         {{"sitIdle", &dad->sitIdle},
          {"eating", &dad->eating},
          {"sleep", &dad->sleep},
          {"waving", &dad->waving},
          {"sitPhoneIdle", &dad->sitPhoneIdle},
          {"working", &dad->working},
          {"basketballIdle", &dad->basketballIdle},
          {"basketballThrow", &dad->basketballThrow},
          {"drinkingCoffee", &dad->drinkingCoffee}}},
        {sisterRoot,
         {{"sleep", &girl->sleep},
          {"wakeUp", &girl->wakeUp},
          {"sitIdle", &girl->sitIdle},
          {"sitPhoneIdle", &girl->sitPhoneIdle},
          {"eating", &girl->eating},
          {"study", &girl->study},
          {"waving", &girl->waving},
          {"bedIdle", &girl->bedIdle}}},
    };
    for (const auto& [root, cues] : cast) {
        for (const Cue& c : cues) {
            SCOPED_TRACE(root->name() + "." + c.name);
            const engine::AnimationClip* clip = c.cue->get();
            ASSERT_NE(clip, nullptr);
            // A clip without curves would pass the joint loop below untouched and leave the figure
            // in its last pose, so it is ruled out first.
            EXPECT_FALSE(clip->curves.empty());
            // Each curve names its joint, and Find gives null when the root has no such child. The
            // curve would then move nothing, so the joint's name is printed on failure.
            for (const engine::JointCurve& curve : clip->curves)
                EXPECT_NE(root->transform()->Find(curve.joint), nullptr) << curve.joint;
        }
    }
    // Lying in bed, awake or asleep, is a pose of its own, not a seat's.
    EXPECT_NE(girl->sleep.get(), girl->sitIdle.get());
    EXPECT_NE(dad->sleep.get(), dad->sitIdle.get());
    // Working is held to the same rule: sharing the seat's clip would make the two activities look
    // alike.
    EXPECT_NE(dad->working.get(), dad->sitIdle.get());
}

}  // namespace
}  // namespace game
