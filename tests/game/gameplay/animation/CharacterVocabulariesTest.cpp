// The family's and the pets' action vocabularies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "game/AnimatorParam.h"
#include "game/gameplay/animation/FatherAnimation.h"
#include "game/gameplay/animation/PetAnimation.h"
#include "game/gameplay/animation/PetAnimationEventListener.h"
#include "game/gameplay/animation/SisterAnimation.h"
#include "game/gameplay/misc/Sfx3D.h"

namespace game {
namespace {

// Checks the sister's, father's and pet's animation components in a bare test world, with clips,
// sounds and a face controller declared in one JSON string. Character<T> builds an object with an
// animator, a clip player and the component under test, and the tests then assign the cues the
// action needs. Calls start actions, world.Advance moves time on in 1/60 s frames, and the end
// callback writes to a shared log. An empty log therefore means the action is still held, and the
// order of entries is the order of callbacks.
constexpr float kFrame = 1.0f / 60;

// The Face layer has one state and no transitions, so a trigger that is set has nothing to consume
// it, and the tests can still read it back with GetBool.
const char* kAssets = R"({"assets": [
    {"id": "sleep", "type": "AnimationClip", "length": 2, "loop": true},
    {"id": "wakeUp", "type": "AnimationClip", "length": 0.5},
    {"id": "throw", "type": "AnimationClip", "length": 0.5},
    {"id": "sit", "type": "AnimationClip", "length": 1, "loop": true},
    {"id": "bark", "type": "AnimationClip", "length": 1,
     "events": [{"time": 0.5, "function": "Bark"}]},
    {"id": "woof1", "type": "AudioClip", "length": 0.2},
    {"id": "woof2", "type": "AudioClip", "length": 0.2},
    {"id": "faces", "type": "AnimatorController",
     "parameters": [{"name": "Sleep", "type": "Trigger"}, {"name": "Awake", "type": "Trigger"},
                    {"name": "Smile", "type": "Trigger"}],
     "layers": [{"name": "Face", "states": [{"name": "Idle"}]}]}]})";

class CharacterVocabulariesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The switch is static and outlives the fixture, so TearDown has to turn it back on for
        // the tests that run afterwards.
        engine::Log::SetStderrEnabled(false);
        world.content().AddFile("anim/Family.json", kAssets);
    }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    engine::ClipCue Cue(const char* id) {
        engine::ClipCue cue;
        cue.clip =
            engine::Assets::Load<engine::AnimationClipAsset>(std::string("anim/Family.json#") + id);
        cue.fadeDuration = 0.1f;
        return cue;
    }
    // T is added last, when the animator with its controller and the clip player are already on
    // the object. Cues are left for the test to assign, so an action must not be called before its
    // cue is set.
    template <class T>
    T* Character(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* animator = go->AddComponent<engine::Animator>();
        animator->SetController(
            engine::Assets::Load<engine::AnimatorControllerAsset>("anim/Family.json#faces"));
        go->AddComponent<engine::ClipPlayer>();
        auto* t = go->AddComponent<T>();
        t->onEndAction.Add(this, [this] { log.push_back("end"); });
        return t;
    }

    engine::testing::TestWorld world;
    std::vector<std::string> log;
};

TEST_F(CharacterVocabulariesTest, SisterWakesUpEndsTheActionThenSaysSo) {
    auto* sister = Character<SisterAnimation>("Sister");
    sister->sleep = Cue("sleep");
    sister->wakeUp = Cue("wakeUp");
    sister->Lying();
    EXPECT_TRUE(sister->Animator()->GetBool(AnimatorParam::Awake));
    EXPECT_TRUE(sister->Player()->IsPlaying(*sister->sleep.get()));
    // Three seconds run past the 2 s looping clip, so a wrap of the loop must not count as an end.
    world.Advance(3.0f, kFrame);
    EXPECT_TRUE(log.empty());  // lying holds

    sister->WakeUp([this] { log.push_back("woke"); });
    // The wakeUp clip lasts 0.5 s, so 0.6 s is enough to finish it. The end of the action is
    // reported before the caller's own callback.
    world.Advance(0.6f, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"end", "woke"}));
}

TEST_F(CharacterVocabulariesTest, FatherSleepsWithItsFaceAndThrowsABallThatEndsByItself) {
    auto* father = Character<FatherAnimation>("Father");
    father->sleep = Cue("sleep");
    father->basketballThrow = Cue("throw");
    father->Sleep();
    EXPECT_TRUE(father->Animator()->GetBool(AnimatorParam::Sleep));
    father->Smile();
    EXPECT_TRUE(father->Animator()->GetBool(AnimatorParam::Smile));
    father->BasketballThrow();
    world.Advance(0.6f, kFrame);
    EXPECT_EQ(log, std::vector<std::string>{"end"});
}

TEST_F(CharacterVocabulariesTest, APetPlaysOneOfItsActionsAndBarksOneOfItsSounds) {
    auto* pet = Character<PetAnimation>("Dog");
    pet->actionsAnims = {Cue("sit"), Cue("bark")};
    auto* source = pet->gameObject()->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    auto* sfx = pet->gameObject()->AddComponent<Sfx3D>();
    auto* barks = pet->gameObject()->AddComponent<PetAnimationEventListener>();
    barks->barkSfx = sfx;
    barks->barkSounds = {engine::Assets::Load<engine::AudioClip>("anim/Family.json#woof1"),
                         engine::Assets::Load<engine::AudioClip>("anim/Family.json#woof2")};

    pet->PlayRandomAction();
    engine::ClipPlayback playing = pet->ActionLayer()->current();
    ASSERT_TRUE(playing);
    // The pick is random, so either cue is accepted as long as it is one from the list.
    const bool barking = playing.clip() == pet->actionsAnims[1].get();
    EXPECT_TRUE(barking || playing.clip() == pet->actionsAnims[0].get());

    // With one cue left the random pick is certain to be the bark. No frame has run since the
    // first pick, so that one cannot have added a sound of its own.
    pet->actionsAnims = {Cue("bark")};
    pet->PlayRandomAction();
    // Stops between the Bark event at 0.5 s and the end of the 1 s clip, so exactly one sound is
    // expected, and which of the two it is stays open.
    world.Advance(0.6f, kFrame);
    auto& backend = engine::AudioSystem::Of(world).nullBackend();
    ASSERT_EQ(backend.plays().size(), 1u);
    const std::string played = backend.plays()[0].clip;
    EXPECT_TRUE(played.find("woof") != std::string::npos) << played;
    EXPECT_TRUE(log.empty());  // held
}

}  // namespace
}  // namespace game
