/*
 * Checks two ways of calling listeners: Event, which holds callbacks added in code, and Slot,
 * which runs authored calls to registered operations and then its own listeners. The tests cover
 * order, duplicates, changes made while a raise is running, and targets that have been destroyed.
 * Most results are read from lists of strings, where both the order and the argument of each call
 * can be seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Slot.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/testing/TestWorld.h"

using namespace engine;

namespace {

// Free functions have no object to write to, so they reach the running test's list through this
// pointer. It is set only between SetUp and TearDown; calling FreeA or FreeB outside that span
// would use a null pointer.
std::vector<std::string>* gHeard = nullptr;
void FreeA(int v) {
    gHeard->push_back("freeA " + std::to_string(v));
}
void FreeB(int v) {
    gHeard->push_back("freeB " + std::to_string(v));
}

// A plain struct, not an engine object, so an event cannot notice its end; it has to outlive the
// event's last raise.
struct Listener {
    std::vector<std::string>* heard;
    void OnValue(int v) { heard->push_back("member " + std::to_string(v)); }
    void OnValueConst(int v) const { heard->push_back("const " + std::to_string(v)); }
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { gHeard = &heard; }
    void TearDown() override { gHeard = nullptr; }
    std::vector<std::string> heard;
};

TEST_F(EventTest, CallsInOrderAddedAndRefusesDuplicates) {
    Event<int> e;
    Listener l{&heard};
    EXPECT_TRUE(e.Add(&FreeA));
    EXPECT_TRUE(e.Add(&l, &Listener::OnValue));
    // One owner may hold several listeners, as long as they differ: two member functions and one
    // lambda all live under l here.
    EXPECT_TRUE(e.Add(&l, [this](int v) { heard.push_back("keyed " + std::to_string(v)); }));
    EXPECT_TRUE(e.Add(&l, &Listener::OnValueConst));
    EXPECT_FALSE(e.Add(&FreeA));
    EXPECT_FALSE(e.Add(&l, &Listener::OnValue));
    // A lambda is known by its owner alone, so a second one for l counts as a duplicate even
    // though its code is different.
    EXPECT_FALSE(e.Add(&l, [](int) {}));
    EXPECT_EQ(e.Count(), 4);
    e.Invoke(7);
    EXPECT_EQ(heard, (std::vector<std::string>{"freeA 7", "member 7", "keyed 7", "const 7"}));
}

TEST_F(EventTest, RemoveFormsAndClear) {
    Event<int> e;
    Listener l{&heard};
    e.Add(&FreeA);
    e.Add(&FreeB);
    e.Add(&l, &Listener::OnValue);
    // The key is just an address, so any object can serve, here the list itself. Remove(&heard)
    // below needs nothing more to find the lambda.
    e.Add(&heard, [this](int) { heard.push_back("keyed"); });
    EXPECT_TRUE(e.Remove(&FreeA));
    EXPECT_FALSE(e.Remove(&FreeA));
    EXPECT_TRUE(e.Remove(&l, &Listener::OnValue));
    EXPECT_TRUE(e.Remove(&heard));
    e.Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"freeB 1"}));
    e.Clear();
    EXPECT_EQ(e.Count(), 0);
    e.Invoke(2);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(EventTest, AddOnceRunsOnceEvenWhenRaisedFromItself) {
    Event<> e;
    int calls = 0;
    // The listener raises the same event from inside its own call. It must leave the list before
    // it runs; if it left afterwards, the inner Invoke would call it again without end.
    e.AddOnce(&calls, [&] {
        ++calls;
        e.Invoke();
    });
    e.Invoke();
    e.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.Count(), 0);
}

TEST_F(EventTest, ListenersChangedDuringARaise) {
    Event<> e;
    // The three counters double as the keys of their listeners, which lets the first one remove
    // the others by address.
    int first = 0, second = 0, late = 0;
    e.Add(&first, [&] {
        ++first;
        e.Remove(&second);              // removed before its turn: not called
        e.Add(&late, [&] { ++late; });  // added now: called from the next raise
        e.Remove(&first);               // removing itself while it runs is safe
    });
    e.Add(&second, [&] { ++second; });
    e.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(late, 0);
    // Only late is left by now: first took out both second and itself during the first raise.
    e.Invoke();
    EXPECT_EQ(late, 1);
    EXPECT_EQ(first, 1);
}

// Has no registration by name, which AddComponent does not need; only lookups by text do.
struct Counter : Behaviour {
    int heard = 0;
    void Hear() { ++heard; }
};

TEST(EventObjects, DestroyedObjectListenersAreSkippedAndDropped) {
    engine::testing::TestWorld world;
    Event<> e;
    auto* c = GameObject::Create("A")->AddComponent<Counter>();
    e.Add(c, &Counter::Hear);
    e.Add(c->gameObject(), [] {});  // keyed by an engine object: follows its life too
    e.Invoke();
    EXPECT_EQ(c->heard, 1);
    Object::DestroyImmediate(c->gameObject());
    // Count leaves out listeners whose object is destroyed, both the one bound to the component
    // and the one keyed by its game object, without any call to Remove.
    EXPECT_EQ(e.Count(), 0);
    e.Invoke();  // would touch freed memory at the end of the frame otherwise
    world.Step(0.01f);
    e.Invoke();
}

// Slots: authored calls, then code listeners.
struct Baby : Behaviour {
    std::vector<std::string> log;
    void SetSleepy(bool v) { log.push_back(v ? "sleepy" : "awake"); }
    void Feed(int amount) { log.push_back("fed " + std::to_string(amount)); }
    void Wave() { log.push_back("wave"); }
    // Takes null as a valid argument, because a reference to a destroyed object arrives here as
    // null.
    void Hold(GameObject* go) { log.push_back("hold " + (go ? go->name() : std::string("none"))); }
};
LUMORA_REGISTER_COMPONENT(Baby);
LUMORA_REGISTER_OPERATION(Baby, SetSleepy);
LUMORA_REGISTER_OPERATION(Baby, Feed);
LUMORA_REGISTER_OPERATION(Baby, Wave);
LUMORA_REGISTER_OPERATION(Baby, Hold);

// Does by hand what loading does from JSON: it looks the operation up by the target and its name.
// The argument stays unset; a caller that wants a constant sets both arg and hasArg.
SlotCall MakeCall(Object* target, const std::string& op) {
    SlotCall c;
    c.target = target;
    c.call = op;
    c.op = TypeRegistry::Get().FindOperation(target, op);
    return c;
}

TEST(SlotTest, AuthoredCallsThenListenersWithConstantAndPassedArguments) {
    engine::testing::TestWorld world;
    auto* baby = GameObject::Create("Baby")->AddComponent<Baby>();
    Slot<int> slot;
    SlotCall sleepy = MakeCall(baby, "SetSleepy");
    sleepy.arg = true;
    // Marks the constant as present, so the call gets true and not the 3 the slot is invoked with.
    // Feed, without a constant, gets the 3, and Wave takes no argument at all.
    sleepy.hasArg = true;
    slot.calls().push_back(sleepy);
    slot.calls().push_back(MakeCall(baby, "Feed"));  // takes the slot's own value
    slot.calls().push_back(MakeCall(baby, "Wave"));
    slot.AddListener(baby, [baby](int v) { baby->log.push_back("listener " + std::to_string(v)); });
    slot.Invoke(3);
    EXPECT_EQ(baby->log, (std::vector<std::string>{"sleepy", "fed 3", "wave", "listener 3"}));
}

TEST(SlotTest, ObjectArgumentAndGoneTargets) {
    engine::testing::TestWorld world;
    auto* baby = GameObject::Create("Baby")->AddComponent<Baby>();
    GameObject* toy = GameObject::Create("Toy");
    Slot<> slot;
    SlotCall hold = MakeCall(baby, "Hold");
    // Stored as a Ref and not as a raw pointer, so it turns empty when toy is destroyed. The
    // second Invoke then still calls Hold, with null, and logs "hold none".
    hold.arg = Ref<Object>(toy);
    hold.hasArg = true;
    slot.calls().push_back(hold);
    slot.Invoke();
    Object::DestroyImmediate(toy);
    slot.Invoke();
    EXPECT_EQ(baby->log, (std::vector<std::string>{"hold Toy", "hold none"}));
    Object::DestroyImmediate(baby->gameObject());
    slot.Invoke();  // a destroyed target is skipped
}

TEST(SlotTest, ArgumentThatDoesNotFitIsLogged) {
    engine::testing::TestWorld world;
    auto* baby = GameObject::Create("Baby")->AddComponent<Baby>();
    Slot<> slot;
    SlotCall feed = MakeCall(baby, "Feed");
    // Text cannot become the int that Feed wants. The call is left out and an error names the
    // operation and the object.
    feed.arg = std::string("lots");
    feed.hasArg = true;
    slot.calls().push_back(feed);
    Log::ClearRecent();
    slot.Invoke();
    EXPECT_TRUE(baby->log.empty());
    EXPECT_TRUE(Log::RecentContains(LogLevel::Error, "'Feed' on 'Baby'"));
}

TEST(SlotTest, FloatsBeyondIntRangeAreRefusedForIntOperations) {
    engine::testing::TestWorld world;
    auto* baby = GameObject::Create("Baby")->AddComponent<Baby>();
    Slot<> slot;
    SlotCall feed = MakeCall(baby, "Feed");
    feed.hasArg = true;
    // 2.9 loses its fraction and becomes 2. The other two lie far outside the range of int, where
    // the C++ conversion has no defined result, so they must be turned away before it.
    for (float f : {2.9f, 1e20f, -1e20f}) {
        feed.arg = f;
        // Replaces the list on each pass, so each Invoke tries one value only.
        slot.calls() = {feed};
        slot.Invoke();
    }
    EXPECT_EQ(baby->log, (std::vector<std::string>{"fed 2"}));
}

TEST(TypeRegistryTest, NamesAndOperations) {
    const TypeInfo* info = TypeRegistry::Get().FindComponent("Baby");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->name, "Baby");
    // Baby overrides none of the frame or life hooks, so no bit is set.
    EXPECT_TRUE(info->hooks == 0);
    // Keeps what follows the last "::", the form in which content files name types.
    EXPECT_EQ(TypeRegistry::ShortName("game::ui::PlayScreen"), "PlayScreen");
    const auto* ops = TypeRegistry::Get().FindOperations("SetSleepy");
    // A search by operation name alone gives a list, since more than one component type may
    // register the same name.
    ASSERT_NE(ops, nullptr);
    EXPECT_EQ(ops->front().arg, ArgKind::Bool);
    EXPECT_EQ(TypeRegistry::Get().FindComponent("Nope"), nullptr);
}

}  // namespace
