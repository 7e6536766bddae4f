// Stains cleaned every way: sprayed down, sucked up (a plain clean) and wiped with the mop, in
// reach or after walking up to it; a clean leaves no dirt, so the step waiting for it is done,
// and a second clean of any kind changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/VectorMath.h"
#include "game/gameplay/interact/interact_items/misc/Stain.h"
#include "game/gameplay/interact/interact_items/misc/WashingMop.h"
#include "game/quests/QuestManager.h"
#include "game/quests/quests_config/QuestConfig.h"
#include "tests/game/gameplay/interact/misc/ChoresTestSupport.h"

namespace game {
namespace {

using chores_testing::ChoresFixture;
using engine::Vector3;

// Runs stains through their cleaning calls and reads the outcome from three places: the stain's
// own dirt value, the fixture's cleanedEvents counter and the done flag of the cleanStain step.
// Tests move time by hand with Frame and world.Advance, so the state right after a call is checked
// apart from the state a frame later. A stain that goes once clean is watched through engine::Ref,
// which turns false when the object is gone, while a kept one is read through a plain pointer. The
// mop tests also follow the wipe as it runs: pose, contact, clean and return.
class StainTest : public ChoresFixture {};

TEST_F(StainTest, ACleanedStainIsCleanAndMarksItsStepOnceWhenCleanedTwice) {
    // The second argument lets the mop clean the stain and the third removes it once clean. With
    // false there, the pointer stays usable for the second clean below.
    Stain* stain = MakeStain({0, 0, 1}, true, false);
    QuestStepConfig* step = Step("cleanStain");
    Frame();
    EXPECT_FALSE(stain->IsClean());
    EXPECT_EQ(stain->DirtValue(), Stain::kStartDirt);

    stain->GetCleaned();
    EXPECT_TRUE(stain->IsClean());
    EXPECT_EQ(stain->DirtValue(), 0);
    EXPECT_TRUE(step->IsDone());
    EXPECT_EQ(cleanedEvents, 1);

    // Puts the flag back to not done, so that a second marking would show. Left done, the step
    // could not tell one mark from two.
    step->ResetStep();
    stain->GetCleaned();
    stain->GetSprayCleaned(10);
    EXPECT_EQ(cleanedEvents, 1);
    EXPECT_FALSE(step->IsDone());
    EXPECT_TRUE(stain->IsClean());

    // Kept in place, it stays clean and the mop is refused.
    Hold(MakeMop());
    EXPECT_FALSE(stain->CanInteract(data));
}

TEST_F(StainTest, AKeptStainSoiledAgainCleansOnceMore) {
    Stain* stain = MakeStain({0, 0, 1}, true, false);
    Frame();
    stain->GetCleaned();
    ASSERT_EQ(cleanedEvents, 1);

    // Soiling fills the dirt back to kStartDirt, which makes the next clean a real one that raises
    // its own event.
    stain->Soil();
    EXPECT_FALSE(stain->IsClean());
    EXPECT_EQ(stain->DirtValue(), Stain::kStartDirt);
    Hold(MakeMop());
    EXPECT_TRUE(stain->CanInteract(data)) << "the mop may wipe it again";
    stain->GetSprayCleaned(Stain::kStartDirt);
    EXPECT_TRUE(stain->IsClean());
    EXPECT_EQ(cleanedEvents, 2);
}

TEST_F(StainTest, ACleanBeforeTheFirstFrameIsNotUndoneWhenTheStainStarts) {
    Stain* stain = MakeStain({0, 0, 1}, true, false);
    stain->GetCleaned();
    // The stain's start falls inside these frames. A start that filled the dirt without looking
    // would bring it back after the clean.
    Frame(2);
    EXPECT_TRUE(stain->IsClean());
}

TEST_F(StainTest, SprayingWashesTheDirtDownAndCleansOnceWhenItRunsOut) {
    struct Case {
        const char* name;
        std::vector<float> sprays;
        float dirtLeft;
        int cleans;
    };
    // A stain starts with 60 dirt: 10 and 20 leave 30 and raise no event, 30 and 30 reach 0 and
    // raise one. With 50 and 100, the second spray meets only 10, so the value has to stop at 0
    // and not go to -90.
    const Case cases[] = {
        {"partly", {10, 20}, 30, 0},
        {"exactly", {30, 30}, 0, 1},
        {"more than is left", {50, 100}, 0, 1},
        {"on past clean", {100, 5, 5}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter belongs to the fixture and would otherwise carry over from the case before.
        cleanedEvents = 0;
        Stain* stain = MakeStain({0, 0, 1}, false, false);
        for (float value : c.sprays)
            stain->GetSprayCleaned(value);
        EXPECT_EQ(cleanedEvents, c.cleans);
        if (c.dirtLeft > 0) {
            EXPECT_FLOAT_EQ(stain->DirtValue(), c.dirtLeft);
        } else {
            EXPECT_TRUE(stain->IsClean());
            EXPECT_EQ(stain->DirtValue(), 0);
        }
        // These stains stay after a clean, so each case removes its own and runs a frame before
        // the next one is made at the same spot.
        engine::Object::Destroy(stain->gameObject());
        Frame();
    }
}

TEST_F(StainTest, ACleanedStainGoesAtTheEndOfTheFrameUnlessKept) {
    engine::Ref<Stain> gone(MakeStain({0, 0, 1}));
    engine::Ref<Stain> kept(MakeStain({1, 0, 1}, true, false));
    gone->GetSprayCleaned(100);
    kept->GetSprayCleaned(100);
    // Cleaned but still there: the removal waits for the frame, so callers may go on using the
    // stain within the same one.
    EXPECT_TRUE(gone);
    Frame();
    EXPECT_FALSE(gone);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->IsClean());
}

TEST_F(StainTest, TheMopIsNeededAndOnlyForStainsItMayClean) {
    Stain* mopable = MakeStain({0, 0, 1});
    Stain* sprayOnly = MakeStain({0.5f, 0, 1}, false);
    EXPECT_FALSE(mopable->CanInteract(data));  // empty hands
    Hold(MakeItem("Cup", {1, 0.1f, 1}));
    EXPECT_FALSE(mopable->CanInteract(data));  // not a mop
    interact->ForceReleaseOnHandItem(false);
    Hold(MakeMop());
    EXPECT_TRUE(mopable->CanInteract(data));
    EXPECT_FALSE(sprayOnly->CanInteract(data));
    // Interact is called although CanInteract has just refused, to show that it makes the check
    // itself and starts no wipe.
    sprayOnly->Interact(data);
    EXPECT_FALSE(sprayOnly->IsBeingCleaned());
    // Still sprayed (and sucked) clean.
    sprayOnly->GetSprayCleaned(Stain::kStartDirt);
    EXPECT_TRUE(sprayOnly->IsClean());
}

TEST_F(StainTest, TheMopWipesAStainInReachPartWayThroughTheClip) {
    Stain* stain = MakeStain({0, 0, 1});
    engine::Ref<Stain> alive(stain);
    WashingMop* mop = MakeMop();
    Hold(mop);
    ASSERT_TRUE(stain->CanInteract(data));
    stain->Interact(data);
    EXPECT_TRUE(stain->IsBeingCleaned());
    // A second wipe while this one runs is refused.
    EXPECT_FALSE(stain->CanInteract(data));

    // The extra 0.05 s carries the time past the end of the move, so the model is compared at its
    // target and not on the way.
    world.Advance(WashingMop::kPoseTime + 0.05f);
    engine::Transform* model = mop->modelRoot.get();
    EXPECT_NEAR(engine::VectorMath::Distance(model->localPosition(), mop->cleanHandPosition), 0,
                1e-3f);

    // The clip's contact moment touches the stain with the mop.
    animation->HandleMopOver();
    EXPECT_EQ(contacts, 1);
    EXPECT_EQ(lastContact, mop->gameObject());
    EXPECT_EQ(mopContacts, 1);

    // The contact alone cleans nothing; the clean hangs on the delay that is still running.
    EXPECT_EQ(cleanedEvents, 0);
    world.Advance(mop->cleanDelay * mop->cleanRatio);
    EXPECT_EQ(cleanedEvents, 1);
    EXPECT_TRUE(Step("cleanStain")->IsDone());
    Frame();
    EXPECT_FALSE(alive);

    // The model comes back to rest after its delay.
    world.Advance(mop->cleanHandResetDelay + WashingMop::kPoseTime + 0.05f);
    EXPECT_NEAR(engine::VectorMath::Magnitude(model->localPosition()), 0, 1e-3f);
}

TEST_F(StainTest, AStainOutOfReachBringsThePlayerUpToItFirst) {
    Stain* stain = MakeStain({0, 0, 5});
    WashingMop* mop = MakeMop();
    Hold(mop);
    stain->Interact(data);
    EXPECT_TRUE(movement->IsGliding());
    EXPECT_FALSE(movement->CanRotate());

    world.Advance(WashingMop::kApproachTime + 0.05f);
    EXPECT_FALSE(movement->IsGliding());
    EXPECT_TRUE(movement->CanRotate());
    // She stops short of the stain by the mop's reach: with a reach of 2, for example, she would
    // stand at z = 3.
    EXPECT_NEAR(engine::VectorMath::Distance(movement->Position(), {0, 0, 5 - mop->maxReach}), 0,
                0.05f);
    // The wipe's wait counts from the arrival, so the approach time does not use any of it up.
    EXPECT_EQ(cleanedEvents, 0);

    world.Advance(mop->cleanDelay * mop->cleanRatio + 0.05f);
    EXPECT_EQ(cleanedEvents, 1);
}

TEST_F(StainTest, TheMopMarksItsStepWhileHeldAndKeepsItsPhysics) {
    WashingMop* mop = MakeMop();
    QuestStepConfig* step = Step("pickMop");
    auto* collider = mop->GetComponent<engine::BoxCollider>();
    Hold(mop);
    EXPECT_TRUE(step->IsDone());
    EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(mop->IsCanThrow());
    ASSERT_TRUE(interact->TryDropItem(true));
    EXPECT_FALSE(step->IsDone());
    EXPECT_TRUE(collider->enabled());
}

TEST_F(StainTest, AQuestStartingWhileTheMopIsHeldFindsItsPickStepDone) {
    auto* runner = engine::GameObject::Create("Quests")->AddComponent<QuestManager>();
    // Taking the mop, then wiping: the pick step is reset at every start.
    auto quest = [this](const std::string& name) {
        auto q = std::make_unique<QuestConfig>();
        q->SetQuestName(name);
        for (const char* id : {"pickMop", "cleanStain"}) {
            QuestStepData entry;
            entry.stepConfig = Step(id);
            q->steps.push_back(std::move(entry));
        }
        return q;
    };
    WashingMop* mop = MakeMop();
    Hold(mop);
    const auto held = quest("held");
    runner->AddQuest(held.get());
    // Index 1 is cleanStain: the pick step was reset at the start but marked again at once because
    // the mop is in the hand.
    EXPECT_EQ(held->CurrentStepIndex(), 1);

    ASSERT_TRUE(interact->TryDropItem(true));
    const auto dropped = quest("dropped");
    runner->AddQuest(dropped.get());
    EXPECT_EQ(dropped->CurrentStepIndex(), 0);
    // The runner outlives these local quests, so they are taken off it before their unique_ptrs
    // free them.
    for (QuestConfig* q : {held.get(), dropped.get()})
        runner->ForceRemoveQuest(q);
}

}  // namespace
}  // namespace game
