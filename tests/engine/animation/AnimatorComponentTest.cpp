/*
 * Runs Animator and ClipPlayer components on objects of a test world and checks the events, ends,
 * fades and warnings they produce. Time moves only when a test steps the world, so frame numbers
 * and weights can be worked out beforehand. Clip events reach EventReceiver by the names
 * registered for its operations, and its log shows what arrived. Warnings are read from the recent
 * log, which the tests clear first so as not to count older ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/testing/TestWorld.h"

namespace engine {

// Receives clip events by operation name, as the game's listeners do.
class EventReceiver : public Behaviour {
public:
    std::vector<std::string> log;
    // Records the frame as well, so a test can check when the event came and not just that it did.
    void HandleChew() { log.push_back("chew@" + std::to_string(Time::frameCount())); }
    void Footstep(int foot) { log.push_back("foot" + std::to_string(foot)); }
};
LUMORA_REGISTER_OPERATION(EventReceiver, HandleChew);
LUMORA_REGISTER_OPERATION(EventReceiver, Footstep);

namespace {

AnimationEvent Ev(float time, std::string function) {
    AnimationEvent e;
    e.time = time;
    e.function = std::move(function);
    return e;
}

// One looping state of 1 s with no transitions, so the animator stays in Walk whatever IsMoving
// is.
AnimatorController WalkController() {
    AnimatorController c;
    c.name = "Walker";
    c.parameters = {{"IsMoving", AnimatorControllerParameterType::Bool}};
    AnimatorControllerLayer base;
    base.name = "Base";
    AnimatorState walk;
    walk.name = "Walk";
    walk.motion.length = 1;
    walk.motion.loop = true;
    AnimationEvent step = Ev(0.25f, "Footstep");
    // Selects which argument the event passes on; with Int, the 1 below arrives as Footstep(1) and
    // is logged as "foot1".
    step.argType = AnimationEventArg::Int;
    step.intArg = 1;
    walk.motion.events = {step};
    base.states = {walk};
    c.layers = {base};
    return c;
}

struct AnimFixture : ::testing::Test {
    testing::TestWorld world;
    GameObject* go = nullptr;
    EventReceiver* receiver = nullptr;
    // The world is a member and so already exists when the object is created here.
    void SetUp() override {
        go = GameObject::Create("Father");
        receiver = go->AddComponent<EventReceiver>();
    }
};

TEST_F(AnimFixture, StateEventOncePerLoopCallsTheOperation) {
    const AnimatorController controller = WalkController();
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(&controller);
    world.StepFrames(20, 0.01f);  // 0.2 s
    EXPECT_TRUE(receiver->log.empty());
    world.StepFrames(10, 0.01f);  // passes 0.25
    EXPECT_EQ(receiver->log, std::vector<std::string>{"foot1"});
    // Brings the total to 2.3 s. The event comes at 0.25, 1.25 and 2.25 s, hence three entries,
    // and the normalized time counts whole loops too: 2.3, not 0.3.
    world.StepFrames(200, 0.01f);  // two more loops
    EXPECT_EQ(receiver->log.size(), 3u);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.3f, 1e-3f);

    go->SetActive(false);  // an inactive object is not animated
    world.StepFrames(100, 0.01f);
    EXPECT_EQ(receiver->log.size(), 3u);
}

// Setting a parameter that does not exist is no failure, but five calls may log just one warning.
// A game that does this every frame would otherwise flood the log.
TEST_F(AnimFixture, MissingParameterIsWarnedOnce) {
    const AnimatorController controller = WalkController();
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(&controller);
    Log::ClearRecent();
    for (int i = 0; i < 5; ++i)
        animator->SetFloat("Speed", 1);
    int warnings = 0;
    for (const LogEntry& e : Log::Recent())
        if (e.text.find("parameter 'Speed' does not exist") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
    animator->SetBool("IsMoving", true);
    EXPECT_TRUE(animator->GetBool("IsMoving"));
    Log::ClearRecent();
    // IsMoving exists but is a Bool, so the warning differs from the one for a missing parameter.
    animator->SetTrigger("IsMoving");
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "is not a trigger"));
}

TEST_F(AnimFixture, PlayedClipEndsAfterLengthOverSpeedAndSendsItsEvents) {
    AnimationClipAsset eatAsset;
    // A reference into the asset, so what is set here is what the cue plays.
    AnimationClip& eat = eatAsset.clip;
    eat.name = "RightHandEating";
    eat.length = 2;
    eat.events = {Ev(0.5f, "HandleChew")};
    auto* player = go->AddComponent<ClipPlayer>();
    int ends = 0;
    int endFrame = 0;
    const ClipCue cue{&eatAsset, 0.2f, 4};
    EXPECT_FLOAT_EQ(cue.duration(), 0.5f);
    ClipPlayback state = player->Play(cue);
    // Set after Play but still in time, as the clip advances only when the world steps.
    state.SetOnEnd([&] {
        ++ends;
        endFrame = Time::frameCount();
    });
    // Frames of 1/64 s (exact in binary): the clip lasts 2 / 4 = 0.5 s = 32 frames.
    world.StepFrames(40, 1.0f / 64);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endFrame, 32);
    ASSERT_EQ(receiver->log.size(), 1u);
    // The event at half of the 0.5 s falls at 0.25 s, which is 16 frames of 1/64 s.
    EXPECT_EQ(receiver->log[0], "chew@16");

    // Cleared: a replay holds without an end.
    ClipPlayback again = player->Play(eat, 0.1f, 4);
    EXPECT_FALSE(again.hasOnEnd());
    // 0.6 s is longer than the 0.5 s replay, so a callback left over from the first play would
    // have raised the count to 2.
    world.StepFrames(60, 0.01f);
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimFixture, LayerWeightFadesAndEmptyCueWarns) {
    AnimationClip wave;
    wave.length = 1;
    auto* player = go->AddComponent<ClipPlayer>();
    ClipPlayerLayer& action = player->GetLayer(0);
    player->Play(wave);
    // Fades from full weight to 0 over 0.2 s, so 0.1 s later half is left.
    action.StartFade(0, 0.2f);
    world.StepFrames(10, 0.01f);
    EXPECT_NEAR(action.weight(), 0.5f, 1e-4f);
    world.StepFrames(10, 0.01f);
    // Compared exactly: the fade must land on its target, not just near it.
    EXPECT_EQ(action.weight(), 0);
    // Only 0.2 s of the 1 s clip have run, so it is the faded layer that stops it and not the
    // clip's end.
    EXPECT_FALSE(player->IsPlaying(wave));
    Log::ClearRecent();
    // An empty cue gives back a playback that is not valid, along with a warning.
    EXPECT_FALSE(player->Play(ClipCue{}).valid());
    EXPECT_TRUE(Log::RecentContains(LogLevel::Warning, "nothing to play"));
}

// The dog has no EventReceiver, unlike the fixture's object. The clip loops about five times in
// 0.5 s and meets its event in each loop, yet one warning is all that may be logged.
TEST_F(AnimFixture, EventWithoutReceiverWarnsOnce) {
    AnimationClip bark;
    bark.length = 0.1f;
    bark.loop = true;
    bark.events = {Ev(0.5f, "Bark")};
    auto* player = GameObject::Create("Dog")->AddComponent<ClipPlayer>();
    Log::ClearRecent();
    player->Play(bark);
    world.StepFrames(50, 0.01f);
    int warnings = 0;
    for (const LogEntry& e : Log::Recent())
        if (e.text.find("'Bark' on 'Dog' has no receiver") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace engine
