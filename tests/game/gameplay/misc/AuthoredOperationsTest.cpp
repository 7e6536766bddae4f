// The effect, sound, time and channel operations that templates call from their slots, wired in
// one small content file and called through it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Slot.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collision.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "game/events/so/BoolEvent.h"
#include "game/gameplay/time/TimeController.h"
#include "game/utils/AudioAssistant.h"
#include "tests/game/audio/SoundTestSupport.h"
#include "tests/game/gameplay/misc/OperationForms.h"

namespace game {
namespace {

// Stands in for the objects whose events the templates wire: each slot hands on what such an
// event carries.
struct Trigger : engine::Behaviour {
    // Carries nothing, so each call wired to it either takes no argument or gets the constant
    // written as "arg" in the content.
    engine::Slot<> onTap;
    engine::Slot<engine::Vector3> onDig;                    // a dug position
    // Hands over a function instead of a position, so the receiver has to call it to learn where
    // to act.
    engine::Slot<std::function<engine::Vector3()>> onChew;  // a position source
    engine::Slot<const engine::Collision&> onCollide;       // a collision
    engine::Slot<engine::AudioClip*> onClip;                // a clip of a list
    // Every value Hear received, in order, so a test sees how often it was called as well as with
    // what.
    std::vector<bool> heard;
    // The far end of the channel check: the trigger raises the "power" asset, the lamp's listener
    // hears it, and the listener calls back here.
    void Hear(bool value) { heard.push_back(value); }
    // These strings are the keys the room's JSON uses for the trigger's slots, so renaming one
    // means changing the content too.
    void Reflect(engine::Fields& f) override {
        f("onTap", onTap)("onDig", onDig)("onChew", onChew)("onCollide", onCollide)("onClip",
                                                                                    onClip);
    }
};
// Registering the type lets content create it by name, and registering the operation lets a slot's
// "call" name Hear.
LUMORA_REGISTER_COMPONENT(Trigger);
LUMORA_REGISTER_OPERATION(Trigger, Hear);

// Both effect templates start inactive and do not play on awake, so nothing runs until a helper
// spawns a copy.
const char* kSplash = R"({"objects": [{"id": "fx", "name": "Splash", "active": false,
    "components": [{"type": "ParticleSystem", "playOnAwake": false}, {"type": "BasicParticle"}]}]})";
const char* kShards = R"({"objects": [{"id": "fx", "name": "Shards", "active": false,
    "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]})";
// The trigger raises "power" and the lamp listens to it. Naming the same asset is all that joins
// the two, as neither refers to the other for this.
const char* kLooks = R"({"assets": [
    {"id": "night", "type": "Material", "shader": "Skybox/Gradient"},
    {"id": "power", "type": "BoolEvent"}]})";

// A wired call with an "arg" passes that constant, while one without passes whatever the slot
// carries. The speaker's Play is wired both ways: from onTap with the sound name "Button", and
// from onClip with the clip itself. Punch appears twice, once bare and once with a reference, to
// reach both of its forms.
const char* kRoom = R"({"objects": [
    {"id": "audio", "name": "Audio", "components": [
        {"type": "AudioAssistant", "music": {"ref": "music"}, "sfx": {"ref": "sfx"}}],
     "children": [
        {"id": "music", "name": "Music", "components": [{"type": "AudioSource", "loop": true}]},
        {"id": "sfx", "name": "Sfx", "components": [{"type": "AudioSource"}]}]},
    {"id": "speaker", "name": "Speaker", "components": [{"type": "AudioSource"}, {"type": "Sfx3D"}]},
    {"id": "ding", "name": "Ding", "components": [{"type": "PlaySoundHelper", "sound": "OpenDoor"}]},
    {"id": "icon", "name": "CartIcon", "components": [{"type": "PunchScaleHelper"}]},
    {"id": "badge", "name": "Badge"},
    {"id": "sprayer", "name": "Sprayer", "components": [{"type": "PlayBasicParticleHelper",
        "particlePrefab": {"template": "templates/Splash.json"}}]},
    {"id": "vase", "name": "Vase", "components": [{"type": "BreakPiecesHelper",
        "breakFxPrefab": {"template": "templates/Shards.json"}}]},
    {"id": "time", "name": "Time", "components": [{"type": "TimeController",
        "skyboxMap": {"Evening": {"asset": "looks/Looks.json#night"}}}]},
    {"id": "lamp", "name": "Lamp", "components": [{"type": "BoolEventListener",
        "eventChannel": {"asset": "looks/Looks.json#power"},
        "onEventRaised": [{"target": "trigger", "call": "Hear"}]}]},
    {"id": "trigger", "name": "Trigger", "components": [{"type": "Trigger",
        "onTap": [{"target": "ding", "call": "Play"},
                  {"target": "speaker", "call": "Play", "arg": "Button"},
                  {"target": "icon", "call": "Punch"},
                  {"target": "icon", "call": "Punch", "arg": {"ref": "badge"}},
                  {"target": "time", "call": "UpdateTime", "arg": "Evening"},
                  {"target": {"asset": "looks/Looks.json#power"}, "call": "RaiseEvent",
                   "arg": false},
                  {"target": "audio", "call": "FadeOutMusic"}],
        "onDig": [{"target": "sprayer", "call": "Play"}],
        "onChew": [{"target": "sprayer", "call": "Play"}],
        "onCollide": [{"target": "vase", "call": "Break"}],
        "onClip": [{"target": "speaker", "call": "Play"}]}]}]})";

// Puts the JSON above into the world's content as files. The paths must match the ones the room
// refers to, since its prefabs, skybox material and channel are looked up by them.
class AuthoredOperationsTest : public sound_testing::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        UseConfig();
        world.content().AddFile("templates/Splash.json", kSplash);
        world.content().AddFile("templates/Shards.json", kShards);
        world.content().AddFile("looks/Looks.json", kLooks);
        world.content().AddFile("scenes/Room.json", kRoom);
    }
};

TEST_F(AuthoredOperationsTest, EveryWiredCallReachesItsOperation) {
    auto loaded = world.content().LoadObjects("scenes/Room.json", world.activeScene());
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
    // Find goes by the object's "name", not by the lower-case "id" that references inside the JSON
    // use.
    auto* trigger = engine::GameObject::Find("Trigger")->GetComponent<Trigger>();
    engine::GameObject* icon = engine::GameObject::Find("CartIcon");
    engine::GameObject* badge = engine::GameObject::Find("Badge");

    // One tap fires all seven calls wired to onTap, and the checks below take their effects one by
    // one.
    trigger->onTap.Invoke();
    world.StepFrames(1);
    // Sounds by id: through the sound player, and on the positional source.
    EXPECT_EQ(backend().plays().size(), 2u);
    // An ASSERT, because the next line indexes the first entry and must not run on an empty list.
    // The helper was given the id "OpenDoor", while the backend logs the clip, "Door".
    ASSERT_EQ(backend().PlaysOf("Door").size(), 1u);
    EXPECT_EQ(backend().PlaysOf("Door")[0].source, "Sfx");
    ASSERT_EQ(backend().PlaysOf("Button").size(), 1u);
    EXPECT_EQ(backend().PlaysOf("Button")[0].source, "Speaker");
    // Both punches run: the helper's own object and the one named.
    EXPECT_TRUE(engine::Tweens::IsTweening(icon->transform()));
    // The badge has no components of its own in the content, so a tween on it can only come from
    // the call that names it as argument.
    EXPECT_TRUE(engine::Tweens::IsTweening(badge->transform()));
    // The time of day by name, the channel raised with its constant, the music turned down.
    EXPECT_EQ(engine::RenderSettings::skybox(),
              engine::Assets::Load<engine::MaterialAsset>("looks/Looks.json#night")->material());
    // Exactly one entry: the channel was raised once, and the constant false arrived through the
    // lamp.
    EXPECT_EQ(trigger->heard, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(
        engine::GameObject::Find("Audio/Music")->GetComponent<engine::AudioSource>()->volume(),
        0.1f);

    // Positions, position sources and collisions are handed on by their slots.
    engine::GameObject* splash = world.content().LoadTemplate("templates/Splash.json").value;
    // The pool counts copies per template, so the dig and the chew, which both end in the
    // sprayer's Play, add up to 2.
    trigger->onDig.Invoke(engine::Vector3(1, 0, 2));
    trigger->onChew.Invoke([] { return engine::Vector3(0, 1, 0); });
    EXPECT_EQ(engine::ObjectPool::Get().CountSpawned(splash), 2);

    engine::ContactPoint contact;
    // One contact with a point and an upward normal; the collision's first argument is null, so
    // the contact is what Break has to work from.
    contact.point = {3, 1, 0};
    contact.normal = {0, 1, 0};
    trigger->onCollide.Invoke(engine::Collision(nullptr, {contact}, {}, {}));
    engine::GameObject* shards = world.content().LoadTemplate("templates/Shards.json").value;
    EXPECT_EQ(engine::ObjectPool::Get().CountSpawned(shards), 1);

    // No "arg" is wired here, so the clip itself reaches the speaker and selects the form of Play
    // that takes an object. The total of 3 plays is the two from the tap plus this one.
    trigger->onClip.Invoke(ClipOf("Click"));
    world.StepFrames(1);
    EXPECT_EQ(backend().plays().size(), 3u);
    ASSERT_EQ(backend().PlaysOf("Click").size(), 1u);
    EXPECT_EQ(backend().PlaysOf("Click")[0].source, "Speaker");
}

// Operations the game's Parts leave to authored wiring, by the type that offers them.
TEST(AuthoredOperations, AreRegisteredWithTheArgumentTheyTake) {
    struct Case {
        const char* type;
        const char* operation;
        // Each argument kind the operation accepts, one entry per form. The comparison is of whole
        // lists, so a missing, extra or reordered form fails the row.
        std::vector<engine::ArgKind> forms;
    };
    using K = engine::ArgKind;
    // K::Int also covers arguments that content writes as names, such as "Button" for Sfx3D or
    // "Evening" for UpdateTime. K::Value stands for what a slot hands on and the room never writes
    // as a constant: the position function for Play and the collision for Break. An operation
    // given another overload needs its row here extended.
    const Case cases[] = {
        {"Sfx3D", "Play", {K::Int, K::Object}},
        {"PlaySoundHelper", "Play", {K::None}},
        {"PlayBasicParticleHelper", "Play", {K::Vector3, K::Value}},
        {"BreakPiecesHelper", "Break", {K::Value}},
        {"PunchScaleHelper", "Punch", {K::None, K::Object}},
        {"TransformScaleHelper", "TweenScale", {K::Object}},
        {"RotateTransformHelper", "RotateLoop", {K::Object}},
        {"RotateTransformHelper", "ResetRotation", {K::Object}},
        {"SpriteColorHelper", "TweenAlpha", {K::Object}},
        {"PopFadeAnimHelper", "Play", {K::None}},
        {"Renderers", "SetMaterial", {K::Object}},
        {"AutoEndHelper", "ForceEnd", {K::None}},
        {"DigHoleHelper", "TryForceClearHole", {K::Object}},
        {"ModelEmergingFillHelper", "ClearInstant", {K::None}},
        {"RenderTextureToPng", "SaveToPng", {K::None}},
        {"TimeController", "Init", {K::Object}},
        {"TimeController", "UpdateTime", {K::Int}},
        {"FOVMeshCreator", "BuildMesh", {K::None}},
        {"AudioAssistant", "FadeOutMusic", {K::None}},
        {"AudioAssistant", "FadeInMusic", {K::None}},
        {"AudioAssistant", "Pause", {K::None}},
        {"AudioAssistant", "PlayAgain", {K::None}},
        {"AudioAssistant", "PlayRandomMusic", {K::None}},
        {"BgmHelper", "EnableClosed", {K::None}},
        {"BgmHelper", "DisableClosed", {K::None}},
        {"BgmHelper", "TurnOnBgm", {K::None}},
        {"BgmHelper", "TurnOffBgm", {K::None}},
        {"BgmAudioHelper", "Play", {K::None}},
        {"BgmAudioHelper", "Stop", {K::None}},
        {"AudioListHelper", "Play", {K::Int}},
        {"PhysicAgent", "SetKinematic", {K::Bool}},
        {"QuestStepConfig", "Done", {K::None}},
        {"QuestStepConfig", "ResetStep", {K::None}},
        {"OneTimeStartQuestStepEventListener", "ClearResetFlag", {K::None}},
        {"VoidEvent", "RaiseEvent", {K::None}},
        {"BoolEvent", "RaiseEvent", {K::Bool}},
        {"IntEvent", "RaiseEvent", {K::Int}},
        {"FloatEvent", "RaiseEvent", {K::Float}},
        {"StringEvent", "RaiseEvent", {K::String}},
    };
    for (const Case& c : cases) {
        // Names the row in a failure, for example "Sfx3D.Play". As the check is an EXPECT, the
        // remaining rows still run after one fails.
        SCOPED_TRACE(std::string(c.type) + "." + c.operation);
        EXPECT_EQ(testing::FormsOf(c.type, c.operation), c.forms);
    }
}

}  // namespace
}  // namespace game
