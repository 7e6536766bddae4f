// The player's actions on the shipped template: carry poses and their IK, the clips' callbacks,
// timed actions and how the next action cancels them, and eating.
#include "game/gameplay/animation/PlayerAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/core/TypeRegistry.h"
#include "game/AnimatorParam.h"
#include "game/Layer.h"
#include "game/gameplay/player/LayerManager.h"
#include "game/utils/ik/IKConstraintControllerBase.h"
#include "tests/game/gameplay/player/PlayerTestSupport.h"

namespace game {

// Stands in for the player's clip listener: counts the grab and harvest moments of the clips.
class ClipMoments : public engine::Behaviour {
public:
    // Counts rather than flags, so that a moment fired twice by one clip would show.
    int picks = 0;
    int harvests = 0;
    void PickCurrentItem() { ++picks; }
    void Harvest() { ++harvests; }
};
// Registration lets the method be found by its name at run time. The tests never call it
// themselves; they only watch the counts rise while clips play.
LUMORA_REGISTER_OPERATION(ClipMoments, PickCurrentItem);
LUMORA_REGISTER_OPERATION(ClipMoments, Harvest);

namespace {

using player_testing::kFrame;
using player_testing::PlayerFixture;

class PlayerAnimationTest : public PlayerFixture {
protected:
    // The base fixture must be set up before the player can be spawned. The single frame at the
    // end lets the new components start before a test calls an action.
    void SetUp() override {
        PlayerFixture::SetUp();
        ASSERT_NE(SpawnPlayer(), nullptr);
        animator = animation->Animator();
        ASSERT_NE(animator, nullptr);
        animation->onEndAction.Add(this, [this] { log.push_back("end"); });
        world.StepFrames(1, kFrame);
    }
    std::vector<engine::TwoBoneIKConstraint*> Constraints() {
        return player->GetComponentsInChildren<engine::TwoBoneIKConstraint>();
    }
    // Counts the end entries alone, so a test may log other notes without changing the result.
    int Ends() const { return static_cast<int>(std::count(log.begin(), log.end(), "end")); }
    bool Playing(const engine::ClipCue& cue) { return animation->Player()->IsPlaying(*cue.get()); }
    // The callable keeps the pointer and not a copy of the text, so pass string literals or text
    // that outlives the action.
    auto Note(const char* what) {
        return [this, what] { log.push_back(what); };
    }

    engine::Animator* animator = nullptr;
    std::vector<std::string> log;
};

// TwoHandRide is the odd case: it sets the index but neither trigger.
TEST_F(PlayerAnimationTest, PickSetsTheIndexAndTheTriggerOfItsCarryType) {
    struct Case {
        CarryType type;
        bool rightHand;
        bool twoHand;
    };
    const Case cases[] = {
        {CarryType::RightHandLoose, true, false}, {CarryType::TwoHand, false, true},
        {CarryType::RightHold, true, false},      {CarryType::RightHandTight, true, false},
        {CarryType::FireExtinguish, true, false}, {CarryType::TwoHandHold, false, true},
        {CarryType::HoldBasketball, false, true}, {CarryType::TwoHandRide, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::NameOf(c.type)));
        // No frame runs between the cases, so nothing else would clear a trigger. Without these
        // resets one left by an earlier case could fail the next, or hide that its own was not
        // set.
        animator->ResetTrigger(AnimatorParam::PickRightHand);
        animator->ResetTrigger(AnimatorParam::PickTwoHand);
        animation->PickItem(c.type);
        // The animator receives the enum's number, so reordering CarryType changes which pose an
        // index selects.
        EXPECT_EQ(animator->GetInteger(AnimatorParam::HandPickIndex), static_cast<int>(c.type));
        EXPECT_EQ(animator->GetBool(AnimatorParam::PickRightHand), c.rightHand);
        EXPECT_EQ(animator->GetBool(AnimatorParam::PickTwoHand), c.twoHand);
    }
}

TEST_F(PlayerAnimationTest, ThePickClipCallsPickCurrentItemAtItsGrabMomentAndReleaseLetsGo) {
    auto* moments = animation->gameObject()->AddComponent<ClipMoments>();
    animation->PickItem(CarryType::TwoHand);
    // The two steps bracket the grab: none by 0.2 s, one by 0.35 s. Moving the event in the
    // shipped clip outside that span breaks the test.
    world.Advance(0.2f, kFrame);
    EXPECT_EQ(moments->picks, 0);
    world.Advance(0.15f, kFrame);
    EXPECT_EQ(moments->picks, 1);
    // At about 0.85 s the pick has settled into its hold state on layer 1, and the hold must not
    // fire the grab again.
    world.Advance(0.5f, kFrame);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("HoldTwoHand"));
    EXPECT_EQ(moments->picks, 1);

    animation->ReleaseItem();
    world.Advance(0.6f, kFrame);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Empty"));

    animation->Harvest(HarvestProductCarryType::TwoHand);
    EXPECT_EQ(animator->GetInteger(AnimatorParam::HarvestPickIndex), 1);
    world.Advance(0.6f, kFrame);
    EXPECT_EQ(moments->harvests, 1);
    // Read straight after the call, before a frame could consume the trigger.
    animation->Harvest(HarvestProductCarryType::RightHand);
    EXPECT_TRUE(animator->GetBool(AnimatorParam::HarvestRightHand));
}

TEST_F(PlayerAnimationTest, CarryIKFollowsItsCarryTypeAndRidesUseTheirOwn) {
    for (auto* c : Constraints())
        EXPECT_EQ(c->weight(), 0) << c->gameObject()->name();  // all off from the start

    animation->TryEnableCarryIK(CarryType::RightHandLoose);  // no entry: no IK
    // The constraint weights are read after a frame here and below, so the controllers have had an
    // update in which to pass their weight on.
    world.StepFrames(1, kFrame);
    for (auto* c : Constraints())
        EXPECT_EQ(c->weight(), 0);

    animation->TryEnableCarryIK(CarryType::TwoHand);
    world.StepFrames(1, kFrame);
    auto* twoHand = animation->carryItemIKMap.at(CarryType::TwoHand).get();
    EXPECT_EQ(twoHand->Weight(), 1);
    int on = 0;
    for (auto* c : Constraints())
        on += c->weight() == 1;
    EXPECT_EQ(on, 2);  // both hands
    animation->DisableAllCarryIK();
    world.StepFrames(1, kFrame);
    for (auto* c : Constraints())
        EXPECT_EQ(c->weight(), 0);

    // The ride has its own entry in the IK map, switched by TriggerRide and ReleaseRide
    // themselves. Its weight is read with no frame in between, so the controller's own value must
    // change within the call.
    animation->TriggerRide();
    EXPECT_TRUE(animator->GetBool(AnimatorParam::IsRiding));
    EXPECT_EQ(animation->carryItemIKMap.at(CarryType::TwoHandRide)->Weight(), 1);
    animation->ReleaseRide();
    EXPECT_FALSE(animator->GetBool(AnimatorParam::IsRiding));
    EXPECT_EQ(animation->carryItemIKMap.at(CarryType::TwoHandRide)->Weight(), 0);

    // Swimming is a choice of movement set through a float parameter, 1 while swimming and 0
    // otherwise, and must go back to 0 afterwards.
    animation->ToggleSwimming(true);
    EXPECT_EQ(animator->GetFloat(AnimatorParam::MoveIndex), 1);
    animation->ToggleSwimming(false);
    EXPECT_EQ(animator->GetFloat(AnimatorParam::MoveIndex), 0);
}

TEST_F(PlayerAnimationTest, SoapEndsAfterASecondUnlessAnotherActionStartedFirst) {
    animation->Soap();
    // The end has to fall between 0.95 s and 1.05 s after the start.
    world.Advance(0.95f, kFrame);
    EXPECT_EQ(Ends(), 0);
    world.Advance(0.1f, kFrame);
    EXPECT_EQ(Ends(), 1);

    animation->Powder();
    world.Advance(0.5f, kFrame);
    animation->HoldBook();  // held: nothing may end it but its own activity
    // Now 1.5 s have passed since Powder began, beyond its own end. The count stays at the one
    // left by Soap, so the cancelled timer did not end the book.
    world.Advance(1.0f, kFrame);
    EXPECT_EQ(Ends(), 1);
    EXPECT_TRUE(Playing(animation->holdBook));
    EXPECT_FALSE(animation->HasTimedAction());
}

// Each case starts a timed action, replaces it after 0.3 s and waits long past its end. A stale
// timer would log an end or stop the waving. A new timed action belongs in this table.
TEST_F(PlayerAnimationTest, DelayedEndsOfEveryTimedActionAreCancelledByTheNextAction) {
    struct Case {
        const char* what;
        std::function<void(PlayerAnimation&)> start;
    };
    const Case cases[] = {
        {"soap", [](PlayerAnimation& a) { a.Soap(); }},
        {"powder", [](PlayerAnimation& a) { a.Powder(); }},
        {"wash hand", [](PlayerAnimation& a) { a.WashHand({}); }},
        {"clean frame", [](PlayerAnimation& a) { a.CleanFrame({}); }},
        {"mop", [](PlayerAnimation& a) { a.Mop(0.8f, {}); }},
        {"punch", [](PlayerAnimation& a) { a.Punch({}, {}); }},
        {"dig", [](PlayerAnimation& a) { a.Dig({}, {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        c.start(*animation);
        world.Advance(0.3f, kFrame);
        animation->Waving();
        world.Advance(2.0f, kFrame);
        EXPECT_EQ(Ends(), 0);
        EXPECT_TRUE(Playing(animation->waving));
        // Waving is held and would run on into the next case. Whatever this call logs is dropped
        // by the clear at the top of the loop.
        animation->EndActionInstant();
    }
}

TEST_F(PlayerAnimationTest, PunchHitsThenEndsAndTellsItsCallerWhenCancelled) {
    // The steps are fractions of the play length, so the test still fits if the clip or its speed
    // is retimed, provided the hit stays between 0.6 and 0.7 of it.
    const float length = PlayerAnimation::PlayLength(animation->punch);
    ASSERT_GT(length, 0);
    animation->Punch(Note("hit"), Note("done"), Note("cancel"));
    world.Advance(0.6f * length, kFrame);
    EXPECT_TRUE(log.empty());
    world.Advance(0.1f * length, kFrame);
    EXPECT_EQ(log, std::vector<std::string>{"hit"});
    // Brings the total to 1.05 lengths, just past the end. The end event comes before the caller's
    // completion.
    world.Advance(0.35f * length, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"hit", "end", "done"}));

    log.clear();
    animation->Punch(Note("hit"), Note("done"), Note("cancel"));
    world.Advance(0.7f * length, kFrame);
    animation->Drink();  // after the hit, before the end
    // A full further length leaves room for the old end to fire. Cancelling replaces both the end
    // and the completion, while the hit that already happened stays in the log.
    world.Advance(length, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"hit", "cancel"}));

    log.clear();
    animation->Dig(Note("dig"), Note("done"), Note("cancel"));
    world.Advance(0.1f, kFrame);
    // Disabling the component cancels the action as well: the caller hears of it once, and neither
    // the dig moment nor an end follows in the next 2 s.
    animation->SetEnabled(false);
    world.Advance(2.0f, kFrame);
    EXPECT_EQ(log, std::vector<std::string>{"cancel"});
}

TEST_F(PlayerAnimationTest, AnEndFromElsewhereCancelsThePunchToo) {
    animation->Punch(Note("hit"), Note("done"), Note("cancel"));
    world.Advance(0.1f, kFrame);
    // Ending from outside still logs an end, unlike replacement by another action, and the cancel
    // notice comes before it.
    animation->EndAction();
    world.Advance(2.0f, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"cancel", "end"}));
}

TEST_F(PlayerAnimationTest, APunchOfClipSpeedZeroLastsTheClipsLength) {
    // Dividing the clip's length by a speed of 0 would give infinity and a punch that never ends.
    // PlayLength must fall back to the plain clip length, and the punch must still hit and finish
    // within it.
    animation->punch.speed = 0;
    const float length = PlayerAnimation::PlayLength(animation->punch);
    EXPECT_TRUE(std::isfinite(length));
    EXPECT_FLOAT_EQ(length, animation->punch.get()->length);
    animation->Punch(Note("hit"), Note("done"));
    world.Advance(length + 0.1f, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"hit", "end", "done"}));
}

TEST_F(PlayerAnimationTest, WashHandAndCleanFrameCompleteThenEnd) {
    animation->WashHand(Note("washed"));
    // Completion falls between 1.45 s and 1.55 s. Here the caller's callback runs before the end
    // event, the reverse of Punch.
    world.Advance(1.45f, kFrame);
    EXPECT_TRUE(log.empty());
    world.Advance(0.1f, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"washed", "end"}));

    log.clear();
    animation->CleanFrame(Note("clean"));
    world.Advance(1.3f, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"clean", "end"}));

    // Cut short, the wipe tells its caller instead.
    log.clear();
    animation->CleanFrame(Note("clean"), Note("cancel"));
    world.Advance(0.5f, kFrame);
    animation->Waving();
    world.Advance(1.0f, kFrame);
    EXPECT_EQ(log, std::vector<std::string>{"cancel"});
    animation->EndActionInstant();

    // A completion that starts the next action keeps it playing.
    log.clear();
    // Because the completion runs before the end, HoldBook is already playing when the end would
    // be sent. That end must be dropped, or it would stop the new action.
    animation->WashHand([this] { animation->HoldBook(); });
    world.Advance(2.0f, kFrame);
    EXPECT_EQ(Ends(), 0);
    EXPECT_TRUE(Playing(animation->holdBook));
}

TEST_F(PlayerAnimationTest, MopCallsBackOnEveryStrokeAndEndsAfterItsDuration) {
    int strokes = 0;
    animation->Mop(1.2f, [&] { ++strokes; });
    world.Advance(1.1f, kFrame);
    EXPECT_EQ(strokes, 1);  // the clip's stroke at half of each 1 s loop
    EXPECT_EQ(Ends(), 0);
    // At 1.25 s the 1.2 s duration is over, so the second loop is cut before its stroke at 1.5 s.
    world.Advance(0.15f, kFrame);
    EXPECT_EQ(Ends(), 1);
}

// The throw passes by itself into a held idle pose, so no end is logged even 2.6 s after the
// start. Something else has to end it.
TEST_F(PlayerAnimationTest, ThrowingADartEndsIntoItsHeldIdle) {
    animation->ThrowDartArrow();
    world.Advance(0.6f, kFrame);
    EXPECT_TRUE(Playing(animation->dartThrowIdle));
    world.Advance(2.0f, kFrame);
    EXPECT_EQ(Ends(), 0);
}

TEST_F(PlayerAnimationTest, EatingWithTheRightHandHoldsTheFoodInTheHandsLayerUntilTheClipEnds) {
    // The food and its child start on different layers, Interactable and Default, so the test can
    // tell a restore of each from one layer applied to both.
    engine::GameObject* food = engine::GameObject::Create("Cookie");
    engine::GameObject* crumb = engine::GameObject::Create("Crumb", food);
    food->SetLayer(Layer::Interactable());
    int chews = 0;
    animation->Eat(
        food, EatStyle::Right, {0, 0.01f, 0.02f}, engine::QuaternionMath::Euler(0, 90, 0),
        [&] { ++chews; }, Note("eaten"));
    // Parent, offset and layer are read before a frame runs, so Eat must attach the food within
    // the call. The layer change has to reach the children too.
    EXPECT_EQ(food->transform()->parent(), animation->rightHandEatPoint.get());
    EXPECT_EQ(food->transform()->localPosition(), engine::Vector3(0, 0.01f, 0.02f));
    EXPECT_EQ(food->layer(), Layer::FPV());
    EXPECT_EQ(crumb->layer(), Layer::FPV());

    world.Advance(1.0f, kFrame);
    EXPECT_EQ(chews, 1);
    world.Advance(0.4f, kFrame);
    EXPECT_EQ(chews, 2);
    world.Advance(0.55f, kFrame);  // the clip completes the meal just before its end
    EXPECT_EQ(log, (std::vector<std::string>{"eaten"}));
    world.Advance(0.1f, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"eaten", "end"}));
    // Each object gets back the layer it had before, and not the layer of the root.
    EXPECT_EQ(food->layer(), Layer::Interactable());
    EXPECT_EQ(crumb->layer(), Layer::Default());
    animation->HandleCompleteEat();  // a late call finds nothing to complete
    animation->HandleChew();
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(chews, 2);
}

// These styles have no clip to wait for: the chew and the completion both come inside Eat, in that
// order, with no end event. The food is never attached to a hand.
TEST_F(PlayerAnimationTest, EatingWithTheLeftHandOrBothCompletesAtOnceWhereTheFoodIs) {
    for (EatStyle style : {EatStyle::Left, EatStyle::Both}) {
        log.clear();
        engine::GameObject* food = engine::GameObject::Create("Apple");
        food->SetLayer(Layer::Interactable());
        animation->Eat(food, style, {0, 0, 0}, engine::QuaternionMath::identity(), Note("chew"),
                       Note("eaten"));
        EXPECT_EQ(log, (std::vector<std::string>{"chew", "eaten"}));
        EXPECT_EQ(food->transform()->parent(), nullptr);
        EXPECT_EQ(food->layer(), Layer::Interactable());
        // A record left behind would mean the manager still holds old layers for food that is
        // already finished.
        EXPECT_FALSE(LayerManager::Instance()->IsRecorded(food));
    }
    engine::GameObject* food = engine::GameObject::Create("Pear");
    // With both callbacks empty the layer must still be restored, so the restore cannot depend on
    // a completion being supplied.
    animation->Eat(food, EatStyle::Left, {0, 0, 0}, engine::QuaternionMath::identity(), {}, {});
    EXPECT_EQ(food->layer(), Layer::Default());  // the layers come back without a completion
}

}  // namespace
}  // namespace game
