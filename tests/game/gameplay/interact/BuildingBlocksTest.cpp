/*
 * Exercises the small parts that interactable objects are put together from: a collider that
 * stands for an interactable, a sound that follows the sound setting, an on/off switch, a template
 * driven by event slots and one control for a group of particle systems. Some tests build their
 * objects in code, while others pass JSON through Build and fetch the components with Find. The
 * JSON tests also cover the path from an authored slot, with its target and call name, to an
 * operation registered for a component.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/ParticleSystem.h"
#include "game/gameplay/interact/BasicToggleable.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/interact/InteractableCollider.h"
#include "game/gameplay/interact/InteractableTemplate.h"
#include "game/gameplay/interact/MultiParticleController.h"
#include "tests/game/audio/SoundTestSupport.h"

namespace game {

// A handler authored on an interactable template's check: it answers its authored value, or
// not at all.
class TemplateCheckAnswerer : public engine::Behaviour {
public:
    int answer = -1;  // -1: never answers
    void Answer(const InteractableTemplate::CheckAnswer& reply) {
        // An answer of 0 replies false and 1 replies true. A negative value returns without
        // calling reply, which the template has to tell apart from a no.
        if (answer >= 0) reply(answer == 1);
    }
    void Reflect(engine::Fields& f) override { f("answer", answer); }
};
LUMORA_REGISTER_COMPONENT(TemplateCheckAnswerer);
// Slots in JSON name their operation as text, so Answer has to be registered before the Gate scene
// below can call it.
LUMORA_REGISTER_OPERATION(TemplateCheckAnswerer, Answer);

namespace {

using engine::GameObject;

class BuildingBlocksTest : public sound_testing::SoundFixture {
protected:
    std::vector<GameObject*> Build(const std::string& path, const std::string& text) {
        world.content().AddFile(path, text);
        auto built = world.content().LoadObjects(path, world.activeScene());
        // A load error is recorded with its text but does not stop the test, which goes on with
        // whatever was built.
        EXPECT_TRUE(built.ok()) << built.ErrorText();
        return built.value;
    }
    template <class T>
    T* Find(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        // A wrong path fails with its name and gives null; a missing component gives null without
        // a failure of its own, so the paths and types asked for must match the scene.
        return go ? go->GetComponent<T>() : nullptr;
    }
};

// ---- InteractableCollider ----

TEST_F(BuildingBlocksTest, AChildColliderTakesTheNearestInteractableUnlessOneIsAuthored) {
    // Authored sits under Frame but refers to bed, so it separates the authored choice from the
    // search up the parents. Found has no reference and must stop at Frame, the nearer of its two
    // toggleable ancestors.
    Build("scenes/Bed.json", R"({"objects": [
        {"id": "bed", "name": "Bed", "components": [{"type": "BasicToggleable"}],
         "children": [
           {"id": "frame", "name": "Frame", "components": [{"type": "BasicToggleable"}],
            "children": [
              {"name": "Authored", "components": [
                 {"type": "InteractableCollider", "ParentInteractable": {"ref": "bed"}}]},
              {"name": "Found", "components": [{"type": "InteractableCollider"}]}]}]}]})");
    IInteractable* bed = Find<BasicToggleable>("Bed");
    IInteractable* frame = Find<BasicToggleable>("Bed/Frame");
    EXPECT_EQ(Find<InteractableCollider>("Bed/Frame/Authored")->ParentInteractable(), bed);
    EXPECT_EQ(Find<InteractableCollider>("Bed/Frame/Found")->ParentInteractable(), frame);
}

TEST_F(BuildingBlocksTest, AChildColliderOnItsOwnStandsForNothing) {
    auto* alone = GameObject::Create("Alone")->AddComponent<InteractableCollider>();
    EXPECT_EQ(alone->ParentInteractable(), nullptr);
}

// ---- InteractSoundBase ----

class InteractSoundBaseTest : public BuildingBlocksTest {
protected:
    InteractSoundBase* MakeSound(float normal) {
        GameObject* go = GameObject::Create("Faucet");
        // The object stays inactive while it is put together, so the clip, the play-on-awake
        // switch and normalVolume are all set by the time it wakes.
        go->SetActive(false);
        auto* source = go->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(ClipOf("Door"));
        auto* sound = go->AddComponent<InteractSoundBase>();
        sound->normalVolume = normal;
        go->SetActive(true);
        return sound;
    }
};

TEST_F(InteractSoundBaseTest, TheSoundSettingIsAnOnOffSwitch) {
    GameManager* gm = MakeGameManager(0.2f);
    InteractSoundBase* sound = MakeSound(0.7f);
    EXPECT_EQ(sound->Source(), sound->GetComponent<engine::AudioSource>());
    EXPECT_FLOAT_EQ(sound->Source()->volume(), 0.7f);  // not 0.2 x 0.7
    gm->data.setting.soundVolume = 0;
    // Changing the data is not enough by itself here: the hub's event is what tells an enabled
    // sound to take over the new setting.
    Hub()->OnUpdateSetting.Invoke();
    EXPECT_FLOAT_EQ(sound->Source()->volume(), 0);
    sound->Play();
    EXPECT_TRUE(sound->IsPlaying());  // it runs, silently

    sound->SetEnabled(false);  // no longer listening
    gm->data.setting.soundVolume = 1;
    Hub()->OnUpdateSetting.Invoke();
    EXPECT_FLOAT_EQ(sound->Source()->volume(), 0);
    // No event follows this line, so enabling has to read the setting again by itself. The setting
    // became 1 while the sound was disabled, and the volume goes from 0 back to 0.7.
    sound->SetEnabled(true);
    EXPECT_FLOAT_EQ(sound->Source()->volume(), 0.7f);
}

TEST_F(InteractSoundBaseTest, TryPlayDoesNotRestartAndStopStops) {
    MakeGameManager(1);
    InteractSoundBase* sound = MakeSound(1);
    sound->TryPlay();
    // Some frames must pass first: at position zero a restart could not be told from playing on.
    world.StepFrames(3);
    const float into = sound->Source()->time();
    EXPECT_GT(into, 0);
    sound->TryPlay();
    // No frame runs between the two readings, so the position stays equal unless TryPlay started
    // the clip again.
    EXPECT_FLOAT_EQ(sound->Source()->time(), into);
    // Play with a clip replaces the source's clip even while the earlier one is still running.
    sound->Play(ClipOf("Click"));
    EXPECT_EQ(sound->Source()->clip(), ClipOf("Click"));
    sound->Stop();
    EXPECT_FALSE(sound->IsPlaying());
}

// ---- BasicToggleable ----

TEST_F(BuildingBlocksTest, AToggleReportsItsOffStateOnceAtStartThenFlips) {
    GameObject* go = GameObject::Create("Switch");
    go->SetActive(false);
    auto* toggle = go->AddComponent<BasicToggleable>();
    auto* outline = go->AddComponent<engine::Outline>();
    outline->SetEnabled(false);
    toggle->highlight = outline;
    int ons = 0, offs = 0;
    toggle->onTurnOn.AddListener(this, [&ons] { ++ons; });
    toggle->onTurnOff.AddListener(this, [&offs] { ++offs; });
    // Set before the first start to show that it does not last: starting puts the switch off and
    // reports that once through onTurnOff.
    toggle->SetIsActive(true);
    go->SetActive(true);
    world.StepFrames(2);
    EXPECT_EQ(offs, 1);
    EXPECT_FALSE(toggle->IsActive());

    EXPECT_TRUE(toggle->CanInteract(nullptr));
    toggle->Interact(nullptr);
    EXPECT_TRUE(toggle->IsActive());
    EXPECT_EQ(ons, 1);
    // TurnOn raises its event without comparing states, so listeners have to cope with hearing the
    // same state twice.
    toggle->TurnOn();  // even when it is on already
    EXPECT_EQ(ons, 2);
    toggle->Toggle();
    EXPECT_EQ(offs, 2);

    toggle->Highlight(true);
    EXPECT_TRUE(outline->enabled());
    toggle->Highlight(false);
    EXPECT_FALSE(outline->enabled());
    EXPECT_EQ(toggle->Context(), go);
}

// The lamp as the house authors it: the switch's slots enable and disable the light.
constexpr const char* kLamp = R"({"objects": [
    {"id": "lamp", "name": "FloorLamp", "layer": 7, "components": [
       {"type": "BoxCollider", "size": [0.4, 1.6, 0.4], "center": [0, 0.8, 0]},
       {"type": "Outline", "enabled": false},
       {"type": "BasicToggleable", "highlight": {"ref": "lamp"},
        "onTurnOn": [{"target": "bulb", "call": "SetEnabled", "arg": true}],
        "onTurnOff": [{"target": "bulb", "call": "SetEnabled", "arg": false}]}],
     "children": [
       {"id": "bulb", "name": "Bulb", "position": [0, 1.5, 0], "components": [
          {"type": "Light", "lightType": "Point", "range": 4, "intensity": 1.2}]}]}]})";

TEST_F(BuildingBlocksTest, ALampSwitchesItsLightThroughItsSlots) {
    Build("scenes/Lamp.json", kLamp);
    auto* toggle = Find<BasicToggleable>("FloorLamp");
    auto* light = Find<engine::Light>("FloorLamp/Bulb");
    world.StepFrames(1);
    // Nobody has used the switch yet. Its off report at the start has already run the onTurnOff
    // slot, which disabled the bulb's light.
    EXPECT_FALSE(light->enabled());
    toggle->Toggle();
    EXPECT_TRUE(light->enabled());
    toggle->Toggle();
    EXPECT_FALSE(light->enabled());
}

TEST_F(BuildingBlocksTest, SetEnabledReachesLightsOnly) {
    GameObject* go = GameObject::Create("Box");
    auto* source = go->AddComponent<engine::AudioSource>();
    // Operations are looked up for the given component, so the same name can be found on a light
    // and be missing on an audio source.
    EXPECT_EQ(engine::TypeRegistry::Get().FindOperation(source, "SetEnabled"), nullptr);
    auto* light = go->AddComponent<engine::Light>();
    EXPECT_NE(engine::TypeRegistry::Get().FindOperation(light, "SetEnabled"), nullptr);
}

// ---- InteractableTemplate ----

TEST_F(BuildingBlocksTest, ATemplateIsUsableUnlessTheLastAnswerSaysNo) {
    struct Case {
        const char* what;
        std::vector<std::optional<bool>> answers;  // one handler each; empty: never answers
        bool usable;
    };
    // A template counts as usable until a handler replies, and each reply replaces the one before.
    // False then true ends usable, while false then silence stays unusable because silence
    // replaces nothing.
    const Case cases[] = {
        {"unwired", {}, true},
        {"a handler that never answers", {std::nullopt}, true},
        {"no", {false}, false},
        {"no, then yes", {false, true}, true},
        {"yes, then no", {true, false}, false},
        {"no, then silence", {false, std::nullopt}, false},
    };
    for (const Case& c : cases) {
        auto* item = GameObject::Create(c.what)->AddComponent<InteractableTemplate>();
        int key = 0;
        for (const std::optional<bool>& answer : c.answers) {
            // Each handler is added under the address of its own answer, so the handlers of one
            // item have different owners. The lambda copies the answer, and an empty one returns
            // without calling reply.
            item->onCheckInteractable.AddListener(
                &c.answers[key++], [answer](const InteractableTemplate::CheckAnswer& reply) {
                    if (answer) reply(*answer);
                });
        }
        EXPECT_EQ(item->CanInteract(nullptr), c.usable) << c.what;
    }
}

TEST_F(BuildingBlocksTest, ATemplatesAuthoredCheckAnswersThroughItsOperation) {
    Build("scenes/Gate.json", R"({"objects": [
        {"id": "rule", "name": "Rule", "components": [{"type": "TemplateCheckAnswerer"}]},
        {"name": "Gate", "components": [{"type": "InteractableTemplate",
           "onCheckInteractable": [{"target": "rule", "call": "Answer"}]}]}]})");
    auto* gate = Find<InteractableTemplate>("Gate");
    auto* rule = Find<TemplateCheckAnswerer>("Rule");
    EXPECT_TRUE(gate->CanInteract(nullptr));  // never answers
    // The field changes after loading and CanInteract follows it at once, so the template asks its
    // slot on each call and keeps no earlier answer.
    rule->answer = 0;
    EXPECT_FALSE(gate->CanInteract(nullptr));
    rule->answer = 1;
    EXPECT_TRUE(gate->CanInteract(nullptr));
}

TEST_F(BuildingBlocksTest, ATemplateForwardsFocusAndUseToItsSlots) {
    auto* item = GameObject::Create("Painting")->AddComponent<InteractableTemplate>();
    std::vector<std::string> heard;
    item->onFocus.AddListener(this, [&heard] { heard.push_back("focus"); });
    item->onLoseFocus.AddListener(this, [&heard] { heard.push_back("lose"); });
    item->onInteract.AddListener(this, [&heard] { heard.push_back("use"); });
    item->Highlight(true);
    item->Interact(nullptr);
    item->Highlight(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"focus", "use", "lose"}));
    EXPECT_EQ(item->Context(), item->gameObject());
}

// ---- MultiParticleController ----

TEST_F(BuildingBlocksTest, OneEmissionForAGroupOfEffects) {
    GameObject* fire = GameObject::Create("Fire");
    auto* flames = GameObject::Create("Flames", fire)->AddComponent<engine::ParticleSystem>();
    auto* smoke = GameObject::Create("Smoke", fire)->AddComponent<engine::ParticleSystem>();
    // Five bursts to begin with, so that an emission of 3 has to shrink this list and not only
    // fill an empty one.
    smoke->bursts.resize(5);
    auto* controller = fire->AddComponent<MultiParticleController>();
    // The null entry is a slot left unfilled; UpdateEmission has to pass over it and still reach
    // the real systems.
    controller->particles = {flames, smoke, nullptr};
    controller->UpdateEmission(3);
    for (engine::ParticleSystem* p : {flames, smoke}) {
        EXPECT_FLOAT_EQ(p->rateOverTime, 3);
        EXPECT_EQ(p->bursts.size(), 3u);
    }
    controller->UpdateEmission(0);
    EXPECT_FLOAT_EQ(flames->rateOverTime, 0);
    EXPECT_TRUE(smoke->bursts.empty());
    // The rate is already 0 here, so the check is that a negative emission is held at 0 and not
    // written through as -2.
    controller->UpdateEmission(-2);  // as none
    EXPECT_FLOAT_EQ(flames->rateOverTime, 0);
}

}  // namespace
}  // namespace game
