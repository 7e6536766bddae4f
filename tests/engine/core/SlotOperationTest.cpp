// Authored slot calls to overloaded operations, vector and enum constants, and values that only a
// slot can pass on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Content.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Slot.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/testing/TestWorld.h"

using namespace engine;

namespace slotoperationtest {

// Calm is 0 and Angry is 1, so content can write a mood by name or by number; the room below does
// both.
enum class Mood { Calm, Angry };
LUMORA_ENUM(Mood, Calm, Angry)

// A value that is no engine object: slots hand it on, content cannot write it.
struct Knock {
    int strength = 0;
};

// Writes down the calls it receives, with different wording for each Flash, so a test can read
// which overload ran and with which argument.
struct Lamp : Behaviour {
    std::vector<std::string> heard;
    void Flash() { heard.push_back("flash"); }
    void Flash(int times) { heard.push_back("flash x" + std::to_string(times)); }
    void Flash(GameObject* at) { heard.push_back("flash at " + (at ? at->name() : "none")); }
    void MoveTo(const Vector3& p) {
        // The casts cut off fractions, so 2.5 would be written as 2. The tests keep to whole
        // coordinates for that reason.
        heard.push_back("move " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + "," +
                        std::to_string(int(p.z)));
    }
    void SetMood(Mood mood) { heard.push_back(std::string("mood ") + std::string(NameOf(mood))); }
    void Hear(const Knock& knock) { heard.push_back("knock " + std::to_string(knock.strength)); }
};
LUMORA_REGISTER_COMPONENT(Lamp);
// Flash alone names three functions, so the signature says which one is meant. The order of these
// three lines matters: FindOverloads is expected to list them in it, and FindOperation to return
// the first.
LUMORA_REGISTER_OPERATION_OF(Lamp, Flash, void());
LUMORA_REGISTER_OPERATION_OF(Lamp, Flash, void(int));
LUMORA_REGISTER_OPERATION_OF(Lamp, Flash, void(GameObject*));
// Operations with a single function need no signature.
LUMORA_REGISTER_OPERATION(Lamp, MoveTo);
LUMORA_REGISTER_OPERATION(Lamp, SetMood);
LUMORA_REGISTER_OPERATION(Lamp, Hear);

// Offers slots that hand over nothing, a number, a vector, a plain struct and an object, so that
// overload choice can be tried against different payloads.
struct Switch : Behaviour {
    Slot<> onTap;
    Slot<int> onCount;
    Slot<Vector3> onPoint;
    Slot<const Knock&> onKnock;
    Slot<GameObject*> onPick;
    // These names are the keys under which the scene file lists the calls of a slot.
    void Reflect(Fields& f) override {
        f("onTap", onTap)("onCount", onCount)("onPoint", onPoint)("onKnock", onKnock)("onPick",
                                                                                      onPick);
    }
};
LUMORA_REGISTER_COMPONENT(Switch);

// onTap hands nothing over, so its calls bring their own constant in "arg" or go without one. The
// calls on the other slots of Switch have no "arg" and depend on what Invoke passes. Shade's call
// aims at door, an object without components.
const char* kRoom = R"({"objects": [
    {"id": "lamp", "name": "Lamp", "components": [{"type": "Lamp"}]},
    {"id": "door", "name": "Door"},
    {"id": "switch", "name": "Switch", "components": [{"type": "Switch",
        "onTap": [{"target": "lamp", "call": "Flash"},
                  {"target": "lamp", "call": "Flash", "arg": 3},
                  {"target": "lamp", "call": "Flash", "arg": {"ref": "door"}},
                  {"target": "lamp", "call": "MoveTo", "arg": [1, 2, 3]},
                  {"target": "lamp", "call": "SetMood", "arg": "Angry"},
                  {"target": "lamp", "call": "SetMood", "arg": 0}],
        "onCount": [{"target": "lamp", "call": "Flash"}],
        "onPoint": [{"target": "lamp", "call": "MoveTo"}],
        "onKnock": [{"target": "lamp", "call": "Hear"}, {"target": "lamp", "call": "Flash"}],
        "onPick": [{"target": "lamp", "call": "Flash"}]}]},
    {"id": "shade", "name": "Shade", "components": [{"type": "Switch",
        "onTap": [{"target": "door", "call": "SetActive", "arg": false}]}]}]})";

class SlotOperationTest : public ::testing::Test {
protected:
    engine::testing::TestWorld world;
};

TEST_F(SlotOperationTest, EachCallTakesTheOverloadThatFitsWhatItHandsOver) {
    world.content().AddFile("scenes/Room.json", kRoom);
    auto loaded = world.content().LoadObjects("scenes/Room.json", world.activeScene());
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
    auto* lamp = GameObject::Find("Lamp")->GetComponent<Lamp>();
    auto* sw = GameObject::Find("Switch")->GetComponent<Switch>();

    // Runs the six authored calls in their order. The kind of constant picks the Flash: none takes
    // the empty form, 3 the int form and the reference to door the object form. The moods "Angry"
    // and 0 both end up in SetMood.
    sw->onTap.Invoke();
    sw->onCount.Invoke(2);
    sw->onPoint.Invoke(Vector3(4, 5, 6));
    // One Invoke reaches two calls. Hear receives the struct with strength 7, while Flash has no
    // overload for a Knock and falls back to the form without arguments.
    sw->onKnock.Invoke(Knock{7});
    sw->onPick.Invoke(GameObject::Find("Door"));

    EXPECT_EQ(lamp->heard, (std::vector<std::string>{
                               "flash", "flash x3", "flash at Door", "move 1,2,3", "mood Angry",
                               "mood Calm",         // onTap
                               "flash x2",          // onCount: the count is handed over
                               "move 4,5,6",        // onPoint
                               "knock 7", "flash",  // onKnock: no Flash takes a knock
                               "flash at Door",     // onPick
                           }));

    // A game object's own operation, with no component that has one of the name.
    GameObject* door = GameObject::Find("Door");
    GameObject::Find("Shade")->GetComponent<Switch>()->onTap.Invoke();
    EXPECT_FALSE(door->activeSelf());
}

// The mistakes must come out while loading and not when the slot fires. The message points at
// onTap[0].arg when the constant is wrong, and at onTap[0] when it is absent.
TEST_F(SlotOperationTest, ConstantsThatFitNoOverloadAreLoadErrors) {
    struct Case {
        const char* call;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"target": "lamp", "call": "SetMood", "arg": "Furious"})",
         "onTap[0].arg: operation 'SetMood' takes no value named 'Furious'"},
        {R"({"target": "lamp", "call": "MoveTo", "arg": [1, 2]})",
         "onTap[0].arg: a vector argument is [x, y, z]"},
        {R"({"target": "lamp", "call": "Hear"})", "onTap[0]: operation 'Hear' needs an \"arg\""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // The counter gives Bad1, Bad2 and Bad3, so the cases do not share a content path.
        const std::string file = "scenes/Bad" + std::to_string(++n) + ".json";
        // Puts the case's call into onTap as its only entry, which is why the expected texts begin
        // with onTap[0].
        world.content().AddFile(file, std::string(R"({"objects": [
            {"id": "lamp", "name": "Lamp", "components": [{"type": "Lamp"}]},
            {"id": "switch", "components": [{"type": "Switch", "onTap": [)") +
                                          c.call + "]}]}]}");
        auto loaded = world.content().LoadObjects(file, world.activeScene());
        EXPECT_FALSE(loaded.ok());
        // Looks for the expected text anywhere in the errors, since the longer path to the
        // component may stand in front of it.
        EXPECT_NE(loaded.ErrorText().find(c.expected), std::string::npos) << loaded.ErrorText();
    }
}

TEST_F(SlotOperationTest, AFormIsRegisteredOnceAndOverloadsAreListedInOrder) {
    // The int form was already registered at file scope, so the same name with the same argument
    // is refused. The cast picks that overload out of the three.
    EXPECT_FALSE(TypeRegistry::Get().AddOperation(
        detail::MakeOperation<static_cast<void (Lamp::*)(int)>(&Lamp::Flash)>("Lamp", "Flash")));
    auto* lamp = GameObject::Create("Lamp")->AddComponent<Lamp>();
    const auto overloads = TypeRegistry::Get().FindOverloads(lamp, "Flash");
    // Still three, so the refused registration has added nothing.
    ASSERT_EQ(overloads.size(), 3u);
    EXPECT_EQ(overloads[0]->arg, ArgKind::None);
    EXPECT_EQ(overloads[1]->arg, ArgKind::Int);
    EXPECT_EQ(overloads[2]->arg, ArgKind::Object);
    // Asking for an overloaded name without saying which form gives the one registered first, here
    // the form without an argument.
    EXPECT_EQ(TypeRegistry::Get().FindOperation(lamp, "Flash"), overloads[0]);
    const OperationInfo* hear = TypeRegistry::Get().FindOperation(lamp, "Hear");
    ASSERT_NE(hear, nullptr);
    // Knock is no number, enum, vector or engine object, so its operation is of the general Value
    // kind.
    EXPECT_EQ(hear->arg, ArgKind::Value);
    // A value is taken only as the slot passes it, never from a constant.
    EXPECT_FALSE(hear->invoke(lamp, SlotArg{7}));
    // The refused invoke must not have run Hear either; a call that got through would have left a
    // line starting with "knock".
    EXPECT_TRUE(lamp->heard.empty());
}

}  // namespace slotoperationtest
