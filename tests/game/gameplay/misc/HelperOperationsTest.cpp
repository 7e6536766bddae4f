// The interaction and physics helpers as templates use them: loaded from content, their
// operations called from authored slots and their own slots wired onward; plus the hub and
// channel listeners.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Content.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Slot.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "game/RemoteConfigManager.h"
#include "game/config/interactable_items/PickableItemConfig.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/misc/BoxScanner.h"
#include "game/gameplay/misc/DebugLogHelper.h"
#include "game/gameplay/misc/EatingEventHandler.h"
#include "game/gameplay/misc/InteractRangeHelper.h"
#include "game/gameplay/misc/PickItemListener.h"
#include "game/gameplay/misc/WavingHelper.h"
#include "tests/game/gameplay/misc/OperationForms.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// Fires the authored calls under test.
struct HelperPress : engine::Behaviour {
    engine::Slot<> onPress;
    // The name given here is the key the content uses: the calls listed under "onPress" in kRoom
    // end up in this slot.
    void Reflect(engine::Fields& f) override { f("onPress", onPress); }
};
// Content names its components by string, so the test types have to be registered just like the
// real helpers.
LUMORA_REGISTER_COMPONENT(HelperPress);

// Hears what the helpers' slots hand on.
struct HelperEar : engine::Behaviour {
    std::vector<std::string> heard;
    void Hear(const std::string& what) { heard.push_back(what); }
    void HearObject(GameObject* go) { heard.push_back("object " + go->name()); }
    // Takes a function instead of a position and calls it at once. The casts drop fractions, so it
    // suits whole numbers: (1, 2, 3) becomes "at 1,2,3".
    void HearPosition(const std::function<Vector3()>& where) {
        const Vector3 p = where();
        heard.push_back("at " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + "," +
                        std::to_string(int(p.z)));
    }
};
LUMORA_REGISTER_COMPONENT(HelperEar);
// A "call" entry in the content names a method by string, so the methods used there are
// registered. Hear gets the text authored as "arg", while the other two get what the raising slot
// hands on: an object or a position function.
LUMORA_REGISTER_OPERATION(HelperEar, Hear);
LUMORA_REGISTER_OPERATION(HelperEar, HearObject);
LUMORA_REGISTER_OPERATION(HelperEar, HearPosition);

// One asset is enough. The room refers to it as items/Items.json#cup, which is the path SetUp
// stores this text under, followed by the asset's id.
const char* kItems =
    R"({"assets": [{"id": "cup", "type": "PickableItemConfig", "itemId": "Cup"}]})";

// One room serves all the content tests. References inside it go by "id" while the tests look
// objects up by "name", so a rename has to be followed in the right place. The scanner's
// targetLayer of 256 is 1 << 8 and matches the crumb's layer 8. Gravity is off for the bodies, so
// that only the helpers change their velocities. The press comes last and lists the calls that the
// first test fires with a single Invoke.
const char* kRoom = R"({"objects": [
    {"id": "ear", "name": "Ear", "components": [{"type": "HelperEar"}]},
    {"id": "cam", "name": "Main Camera", "tag": "MainCamera", "rotation": [10, 40, 0],
     "components": [{"type": "Camera"}]},
    {"id": "spout", "name": "Spout", "components": [
        {"type": "BoxCollider"}, {"type": "ConditionalCollider"}]},
    {"id": "ball", "name": "Ball", "position": [0, 5, 0], "components": [
        {"type": "SphereCollider", "radius": 0.1},
        {"type": "Rigidbody", "mass": 2, "useGravity": false},
        {"type": "PushPhysicsHelper", "force": 4}]},
    {"id": "toy", "name": "Toy", "position": [3, 5, 0], "components": [
        {"type": "SphereCollider", "radius": 0.1},
        {"type": "Rigidbody", "useGravity": false},
        {"type": "PhysicsRandomThrowHelper", "rb": {"ref": "toy"},
         "minMoveForce": [1, 1, 1], "maxMoveForce": [1, 1, 1]},
        {"type": "ResetPhysicsVelocityHelper", "rb": {"ref": "toy"}}]},
    {"id": "icon", "name": "PlantIcon", "components": [{"type": "LookAtCameraManual"}]},
    {"id": "log", "name": "Log", "components": [{"type": "DebugLogHelper", "color": 2}]},
    {"id": "range", "name": "Range", "components": [{"type": "InteractRangeHelper"}]},
    {"id": "fridge", "name": "Fridge", "components": [{"type": "DelayRewardAdHelper",
        "duration": 2, "onReward": [{"target": "ear", "call": "Hear", "arg": "reward"}]}]},
    {"id": "dish", "name": "Dish", "components": [{"type": "EatingEventHandler",
        "onChew": [{"target": "ear", "call": "HearPosition"}]}]},
    {"id": "crumb", "name": "Crumb", "layer": 8, "position": [20, 0, 0],
     "components": [{"type": "SphereCollider", "radius": 0.1}]},
    {"id": "mouth", "name": "Mouth", "position": [20, 0, 0], "components": [
        {"type": "BoxCollider", "isTrigger": true},
        {"type": "BoxScanner", "boxCollider": {"ref": "mouth"}, "targetLayer": 256,
         "instantTrigger": false, "triggerTime": 0,
         "onTrigger": [{"target": "ear", "call": "HearObject"}]}]},
    {"id": "goodbye", "name": "Goodbye", "components": [{"type": "WavingHelper",
        "onStartWave": [{"target": "ear", "call": "Hear", "arg": "wave"}]}]},
    {"id": "shelf", "name": "Shelf", "components": [{"type": "PickItemListener",
        "pickableItemConfig": {"asset": "items/Items.json#cup"},
        "onPicked": [{"target": "ear", "call": "Hear", "arg": "picked"}],
        "unUnpicked": [{"target": "ear", "call": "Hear", "arg": "put down"}]}]},
    {"id": "press", "name": "Press", "components": [{"type": "HelperPress", "onPress": [
        {"target": "spout", "call": "SetColliderActive", "arg": false},
        {"target": "ball", "call": "Push", "arg": [0, 0, 1]},
        {"target": "toy", "call": "Throw"},
        {"target": "icon", "call": "FaceCamera"},
        {"target": "log", "call": "Log", "arg": "pressed"},
        {"target": "range", "call": "IncreaseInteractRange", "arg": 1.5},
        {"target": "range", "call": "ResetInteractRange"},
        {"target": "fridge", "call": "Begin", "arg": "Fridge"}]}]}]})";

// The hub is made by an initialiser and so exists before SetUp loads the room. That order matters,
// because WavingHelper listens to the hub from the moment it is enabled and does nothing if there
// is none.
struct HelperContentFixture : ::testing::Test {
    engine::testing::TestWorld world;
    EventGlobalManager* hub = EventGlobalManager::Instance();
    HelperEar* ear = nullptr;

    void SetUp() override {
        // Both files are added before the load, since the room refers to an asset in this one.
        world.content().AddFile("items/Items.json", kItems);
        world.content().AddFile("scenes/Room.json", kRoom);
        auto loaded = world.content().LoadObjects("scenes/Room.json", world.activeScene());
        // Stops here with the loader's own message; the next line uses the Ear object and needs a
        // loaded room.
        ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
        ear = GameObject::Find("Ear")->GetComponent<HelperEar>();
    }
    template <class T>
    T* On(const char* name) {
        // The name must be that of an object in kRoom, because the result of the search is used
        // directly.
        return GameObject::Find(name)->GetComponent<T>();
    }
};

TEST_F(HelperContentFixture, WiredCallsReachTheHelpers) {
    // Ads off: the delayed reward comes without an ad.
    RemoteConfigManager::Instance()->shouldShowAds = false;
    std::vector<std::string> hubHeard;
    // The address of the local list serves as the owner of both listeners. Writing both events to
    // the same list lets the test check that the increase arrives before the reset, as authored.
    hub->OnSetInteractRangeMultiplier.Add(
        &hubHeard, [&hubHeard](float m) { hubHeard.push_back("range " + std::to_string(m)); });
    hub->OnResetInteractRangeMultiplier.Add(&hubHeard,
                                            [&hubHeard] { hubHeard.push_back("reset"); });

    // Runs all eight authored calls. Their effects are checked before a frame is stepped, apart
    // from Begin, whose reward needs the frames further down.
    On<HelperPress>("Press")->onPress.Invoke();
    EXPECT_FALSE(On<engine::BoxCollider>("Spout")->enabled());
    // The direction (0, 0, 1) times the force of 4, divided by the mass of 2, gives a speed of 2
    // along z.
    EXPECT_EQ(On<engine::Rigidbody>("Ball")->velocity(), Vector3(0, 0, 2));
    // The smallest and largest throw force are both (1, 1, 1), which leaves the random throw a
    // single outcome that can be compared exactly.
    EXPECT_EQ(On<engine::Rigidbody>("Toy")->velocity(), Vector3(1, 1, 1));
    // The angles are those of the room's camera object, which the icon copies when FaceCamera is
    // called.
    EXPECT_TRUE(engine::QuaternionMath::Approximately(
        GameObject::Find("PlantIcon")->transform()->rotation(),
        engine::QuaternionMath::Euler(10, 40, 0)));
    // Checks the loading and not the Log call: the content gives the colour as the number 2, and
    // it must arrive as Red.
    EXPECT_EQ(On<DebugLogHelper>("Log")->color, LmColor::Red);
    EXPECT_EQ(hubHeard, (std::vector<std::string>{"range " + std::to_string(1.5f), "reset"}));

    // The scanner's report and the delayed reward come through their own slots.
    world.StepFrames(1, 0.5f);
    // The scanner's trigger time is 0, so the first frame already reports the crumb. The fridge
    // has used 0.5 s of its 2 s by now and stays silent.
    EXPECT_EQ(ear->heard, std::vector<std::string>{"object Crumb"});
    // Left on, the scanner would report the crumb again in each frame and upset the counts below.
    // The frames that follow also show that a disabled scanner is silent.
    On<BoxScanner>("Mouth")->SetEnabled(false);
    // These two frames bring the wait to 1.5 s, still short of 2 s. The single frame after them
    // completes it and brings the reward.
    world.StepFrames(2, 0.5f);
    EXPECT_EQ(ear->heard.size(), 1u);
    world.StepFrames(1, 0.5f);
    EXPECT_EQ(ear->heard, (std::vector<std::string>{"object Crumb", "reward"}));

    // The slot hands on the function itself, and the position is worked out only when the ear
    // calls it.
    On<EatingEventHandler>("Dish")->HandleChew([] { return Vector3(1, 2, 3); });
    EXPECT_EQ(ear->heard.back(), "at 1,2,3");
}

TEST_F(HelperContentFixture, WavingAndPickListenersHearOnlyWhileEnabled) {
    // Loading by the path that the shelf's content uses has to give the same object the shelf
    // listens to; events raised on a separate copy would not reach it.
    auto* cup = engine::Assets::Load<PickableItemConfig>("items/Items.json#cup").get();
    ASSERT_NE(cup, nullptr);
    hub->OnStartWaving.Invoke();
    cup->onItemPicked.Invoke();
    cup->onItemUnpicked.Invoke();
    EXPECT_EQ(ear->heard, (std::vector<std::string>{"wave", "picked", "put down"}));

    On<WavingHelper>("Goodbye")->SetEnabled(false);
    // With both helpers off, the same three events are raised again and the count has to stay at
    // three.
    On<PickItemListener>("Shelf")->SetEnabled(false);
    hub->OnStartWaving.Invoke();
    cup->onItemPicked.Invoke();
    cup->onItemUnpicked.Invoke();
    EXPECT_EQ(ear->heard.size(), 3u);

    On<WavingHelper>("Goodbye")->SetEnabled(true);
    On<PickItemListener>("Shelf")->SetEnabled(true);
    hub->OnStartWaving.Invoke();
    cup->onItemPicked.Invoke();
    // Two more events on top of three make five. A listener that was added twice, or not removed
    // while disabled, would push the count higher.
    EXPECT_EQ(ear->heard.size(), 5u);
}

TEST(HubHelpers, DoNothingWithoutTheHub) {
    engine::testing::TestWorld world;
    auto* range = GameObject::Create("Range")->AddComponent<InteractRangeHelper>();
    // Both range calls go out through the hub when there is one, so here they must return quietly.
    range->IncreaseInteractRange(2);
    range->ResetInteractRange();
    auto* waving = GameObject::Create("Goodbye")->AddComponent<WavingHelper>();
    int waves = 0;
    waving->onStartWave.AddListener(&waves, [&waves] { ++waves; });
    // Disabling takes the path that stops listening, and that path must not create a hub just to
    // leave it.
    waving->SetEnabled(false);
    // HasInstance is asked because Instance would itself bring a hub into being and spoil the
    // check.
    EXPECT_FALSE(EventGlobalManager::HasInstance());  // nothing made one
    EXPECT_EQ(waves, 0);
}

TEST(HubHelpers, PickItemListenerWithoutAConfigurationListensToNothing) {
    // Locals are destroyed in reverse order, so declaring the configuration before the world frees
    // it after the listener that points to it.
    auto config = std::make_unique<PickableItemConfig>();  // assets outlive the world
    engine::testing::TestWorld world;
    auto* listener = GameObject::Create("Shelf")->AddComponent<PickItemListener>();
    // The component was enabled on creation without a configuration, which it has to survive. It
    // is switched off so that the configuration can be set while it is not listening.
    listener->SetEnabled(false);
    listener->pickableItemConfig = config.get();
    int picks = 0;
    listener->onPicked.AddListener(&picks, [&picks] { ++picks; });
    // Setting the field does not start the listening by itself, so this pick goes unheard. Only
    // the enable further down connects the listener to the configuration.
    config->onItemPicked.Invoke();
    EXPECT_EQ(picks, 0);
    listener->SetEnabled(true);
    config->onItemPicked.Invoke();
    EXPECT_EQ(picks, 1);
}

TEST(HelperOperations, AreRegisteredWithTheArgumentTheyTake) {
    struct Case {
        const char* type;
        const char* operation;
        std::vector<engine::ArgKind> forms;
    };
    using K = engine::ArgKind;
    // Each row fixes the kind of argument that content may give an operation, so a changed
    // parameter shows up here and not in a template that no longer works. HandleChew takes a
    // position function, which is listed as Value.
    const Case cases[] = {
        {"ActionControlHelper", "HandleActionControl", {K::None}},
        {"EatableHelper", "HandleActionControl", {K::None}},
        {"ToggleableCarryingHelper", "HandleActionControl", {K::None}},
        {"DelayRewardAdHelper", "Begin", {K::String}},
        {"DelayRewardAdHelper", "End", {K::None}},
        {"DelayRewardAdHelper", "ForceReward", {K::String}},
        {"PlayerPunchHelper", "Punch", {K::None}},
        {"InteractRangeHelper", "IncreaseInteractRange", {K::Float}},
        {"InteractRangeHelper", "ResetInteractRange", {K::None}},
        {"EatingEventHandler", "HandleChew", {K::Value}},
        {"ConditionalCollider", "SetColliderActive", {K::Bool}},
        {"PushPhysicsHelper", "Push", {K::Vector3}},
        {"PushPhysicsHelper", "PushForward", {K::None}},
        {"PhysicsRandomThrowHelper", "Throw", {K::None}},
        {"PhysicsRandomThrowHelper", "End", {K::None}},
        {"ResetPhysicsVelocityHelper", "ResetVelocity", {K::None}},
        {"LookAtCameraManual", "FaceCamera", {K::None}},
        {"DebugLogHelper", "Log", {K::String}},
    };
    for (const Case& c : cases) {
        // All rows share one check, so the trace is what tells which type and operation failed.
        SCOPED_TRACE(std::string(c.type) + "." + c.operation);
        EXPECT_EQ(testing::FormsOf(c.type, c.operation), c.forms);
    }
    // This list also holds types with no row above, such as WavingHelper, BoxScanner and
    // FaceCameraY. Content finds a component by its name at run time, so a renamed or unregistered
    // class still compiles and is caught only by a lookup like this one.
    for (const char* type : {"ActionControlHelper",
                             "EatableHelper",
                             "ToggleableCarryingHelper",
                             "DelayRewardAdHelper",
                             "PlayerPunchHelper",
                             "InteractRangeHelper",
                             "WavingHelper",
                             "PickItemListener",
                             "EatingEventHandler",
                             "ConditionalCollider",
                             "BoxScanner",
                             "CheckCollisionForceHelper",
                             "PushPhysicsHelper",
                             "PhysicsRandomThrowHelper",
                             "ResetPhysicsVelocityHelper",
                             "PushObjectTransformHelper",
                             "FaceCamera",
                             "FaceCameraY",
                             "LookAtCamera",
                             "LookAtCameraManual",
                             "MatchRotationHelper",
                             "DebugLogHelper"}) {
        SCOPED_TRACE(type);
        EXPECT_NE(engine::TypeRegistry::Get().FindComponent(type), nullptr);
    }
}

}  // namespace
}  // namespace game
