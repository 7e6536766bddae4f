// The action layer's end protocol: which actions end by themselves, what ends them, and what
// a clip speed of 0 or below does.
#include "game/gameplay/animation/CharacterAnimationBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"

namespace game {
namespace {

// The step for world.Advance(), 60 frames to the second; the checks keep some distance from the
// clip ends, so frame rounding does not decide them.
constexpr float kFrame = 1.0f / 60;

// Two clips of equal length that stop by themselves, and a looping one for actions that only an
// explicit end can finish.
const char* kClips = R"({"assets": [
    {"id": "short", "type": "AnimationClip", "name": "Short", "length": 0.5},
    {"id": "other", "type": "AnimationClip", "name": "Other", "length": 0.5},
    {"id": "loop", "type": "AnimationClip", "name": "Loop", "length": 0.4, "loop": true}]})";

// Adds nothing to the base, so the tests see its rules alone.
class Actions : public CharacterAnimationBase {};

class CharacterAnimationBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        engine::Log::ClearRecent();
        world.content().AddFile("anim/Test.json", kClips);
        engine::GameObject* go = engine::GameObject::Create("Character");
        player = go->AddComponent<engine::ClipPlayer>();
        actions = go->AddComponent<Actions>();
        actions->onEndAction.Add(this, [this] { ++ends; });
    }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    engine::ClipCue Cue(const char* id, float speed = 1, float fade = 0.1f) {
        engine::ClipCue cue;
        cue.clip =
            engine::Assets::Load<engine::AnimationClipAsset>(std::string("anim/Test.json#") + id);
        cue.speed = speed;
        cue.fadeDuration = fade;
        return cue;
    }
    // Builds a new cue just to get the clip: the player is asked about the clip, so the cue need
    // not be the one that started the action.
    bool Playing(const char* id) {
        engine::ClipCue cue = Cue(id);
        return player->IsPlaying(*cue.get());
    }

    engine::testing::TestWorld world;
    engine::ClipPlayer* player = nullptr;
    Actions* actions = nullptr;
    int ends = 0;
};

TEST_F(CharacterAnimationBaseTest, TheEndRuleOfActions) {
    struct Case {
        const char* what;
        bool autoEnd;
        bool custom;
        int endsAfter;    // onEndAction raised once the clip is over
        int customCalls;  // the custom end called
    };
    // The custom end counts only together with autoEnd, and then it takes the place of
    // onEndAction, so no row expects both.
    const Case cases[] = {
        {"autoEnd alone ends through EndAction", true, false, 1, 0},
        {"autoEnd with a custom end calls the custom end alone", true, true, 0, 1},
        {"holding without autoEnd", false, false, 0, 0},
        {"a custom end without autoEnd is ignored", false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ends = 0;
        int customCalls = 0;
        actions->Action(Cue("short"), c.autoEnd,
                        c.custom ? CharacterAnimationBase::Callback([&] { ++customCalls; })
                                 : CharacterAnimationBase::Callback());
        // At 0.45 s the 0.5 s clip is still running; the next 0.1 s carries it past its end.
        world.Advance(0.45f, kFrame);
        EXPECT_EQ(ends, 0);
        world.Advance(0.1f, kFrame);
        EXPECT_EQ(ends, c.endsAfter);
        EXPECT_EQ(customCalls, c.customCalls);
        world.Advance(1.0f, kFrame);
        EXPECT_EQ(ends, c.endsAfter);  // once only
        // Clears an action that is still being held before the next row. This raises onEndAction
        // as well, which is why the count is reset at the top of the loop.
        actions->EndActionInstant();
    }
}

TEST_F(CharacterAnimationBaseTest, EndActionFadesTheLayerAndRaisesAtOnceEvenWithNothingPlaying) {
    actions->EndAction();
    EXPECT_EQ(ends, 1);

    actions->Action(Cue("loop"), false);
    // Longer than the 0.4 s clip, so the action is already in its second pass and has not ended
    // with the first.
    world.Advance(0.5f, kFrame);
    EXPECT_TRUE(Playing("loop"));
    actions->EndAction();
    EXPECT_EQ(ends, 2);
    // The event came at once, but the layer fades over the following frames: about half its weight
    // is left after 0.1 s, and none after 0.25 s.
    world.Advance(0.1f, kFrame);
    EXPECT_NEAR(actions->ActionLayer()->weight(), 0.5f, 0.05f);
    world.Advance(0.15f, kFrame);
    EXPECT_EQ(actions->ActionLayer()->weight(), 0);
    EXPECT_FALSE(Playing("loop"));

    // A new action brings the layer back.
    actions->Action(Cue("loop"), false);
    world.Advance(0.3f, kFrame);
    EXPECT_EQ(actions->ActionLayer()->weight(), 1);
    // Unlike EndAction(), this drops the weight to 0 with no frame in between, and still raises
    // the event.
    actions->EndActionInstant();
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(actions->ActionLayer()->weight(), 0);
    EXPECT_FALSE(Playing("loop"));
}

TEST_F(CharacterAnimationBaseTest, ANewActionReplacesTheOldOneAndItsEnd) {
    int oldCustom = 0;
    actions->Action(Cue("short"), true, [&] { ++oldCustom; });
    world.Advance(0.25f, kFrame);
    actions->Action(Cue("other"), false);
    // Runs well past the point where the replaced clip would have ended, so an end left over from
    // it would show up here. The new clip is over too, yet still counts as playing, because
    // without autoEnd it is held.
    world.Advance(1.5f, kFrame);
    EXPECT_EQ(oldCustom, 0);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(Playing("other"));
    EXPECT_FALSE(Playing("short"));
}

TEST_F(CharacterAnimationBaseTest, AClipSpeedOfZeroOrBelowPlaysAtOneWithAWarning) {
    // At speed 0 or below a clip would never reach its end. NaN is in the list because comparisons
    // such as speed <= 0 are false for it, so a check written that way would let it through.
    for (float speed : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(speed);
        engine::Log::ClearRecent();
        ends = 0;
        const engine::ClipCue cue = Cue("short", speed);
        EXPECT_FLOAT_EQ(CharacterAnimationBase::PlayLength(cue), 0.5f);
        EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning, "plays at speed 1"));
        actions->Action(cue, true);
        // At the substituted speed of 1 the clip takes 0.5 s, so 0.6 s is enough for its end.
        world.Advance(0.6f, kFrame);
        EXPECT_EQ(ends, 1);  // it ended: no endless action
    }
    // A valid speed divides the length: 0.5 s at speed 2 plays for 0.25 s.
    EXPECT_FLOAT_EQ(CharacterAnimationBase::PlayLength(Cue("short", 2)), 0.25f);
}

TEST_F(CharacterAnimationBaseTest, AnActionWithoutAClipStillEndsWhenItShould) {
    actions->Action(engine::ClipCue{}, true);
    // With no clip there is nothing to wait for, so the end comes inside Action() itself, before
    // any frame runs.
    EXPECT_EQ(ends, 1);
    int custom = 0;
    actions->Action(engine::ClipCue{}, true, [&] { ++custom; });
    EXPECT_EQ(custom, 1);
    actions->Action(engine::ClipCue{}, false);
    world.Advance(1.0f, kFrame);
    // Still the 1 from the first call: the custom end replaced the event, and an action without
    // autoEnd does not end even when it has no clip.
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace game
