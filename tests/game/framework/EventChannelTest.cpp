/*
 * Tests how event channels pass a raised value to their listeners, and what happens when listeners
 * come and go, even in the middle of a raise. Listeners join a channel when enabled and leave it
 * when disabled or destroyed. Each response writes to a list, so the checks cover order as well as
 * content. In each test the channel is created before the world, so it still exists when the world
 * tears down its listeners.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "game/events/listeners/BoolEventListener.h"
#include "game/events/listeners/StringEventListener.h"
#include "game/events/listeners/VoidEventListener.h"
#include "game/events/so/BoolEvent.h"
#include "game/events/so/StringEvent.h"
#include "game/events/so/VoidEvent.h"

namespace game {
namespace {

// Makes a listener on its own object, enabled once its channel is set (as a loaded scene does).
template <class Listener, class Channel>
Listener* MakeListener(const std::string& name, Channel& channel) {
    auto* go = engine::GameObject::Create(name);
    // The object is inactive while the component is added, so the listener is not enabled before
    // it has a channel to register with.
    go->SetActive(false);
    auto* listener = go->template AddComponent<Listener>();
    listener->eventChannel = &channel;
    go->SetActive(true);
    return listener;
}

class EventChannelTest : public ::testing::Test {
protected:
    // Each response records "<name>:<value>", then runs the listener's extra action.
    BoolEventListener* Listen(const std::string& name, std::function<void()> then = {}) {
        auto* l = MakeListener<BoolEventListener>(name, channel);
        // The name and extra action are captured by value because the response runs long after
        // this function has returned.
        l->onEventRaised.AddListener(l, [this, name, then](bool v) {
            calls.push_back(name + ":" + (v ? "true" : "false"));
            if (then) then();
        });
        return l;
    }

    // Members are destroyed in reverse order, so declaring the channel first keeps it alive while
    // the world goes down.
    BoolEvent channel;  // outlives the world, as loaded assets do
    engine::testing::TestWorld world;
    std::vector<std::string> calls;
};

TEST_F(EventChannelTest, ListenersHearInRegistrationOrderOncePerRaise) {
    auto* a = Listen("A");
    Listen("B");

    // Enabled again, and registered again by hand: still one entry.
    a->SetEnabled(false);
    a->SetEnabled(true);
    channel.Register(a);
    EXPECT_EQ(channel.ListenerCount(), 2);

    channel.RaiseEvent(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"B:true", "A:true"}));
}

TEST_F(EventChannelTest, RaisingWithoutListenersDoesNothing) {
    channel.RaiseEvent(false);
    EXPECT_EQ(channel.ListenerCount(), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventChannelTest, DisabledAndDestroyedListenersHearNothing) {
    auto* a = Listen("A");
    auto* b = Listen("B");
    a->SetEnabled(false);
    // Destroying the object takes its listener off the channel too, so b must not be used from
    // here on.
    engine::Object::DestroyImmediate(b->gameObject());

    channel.RaiseEvent(true);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(channel.ListenerCount(), 0);
}

TEST_F(EventChannelTest, AResponseMayEnableAndDisableListenersOfTheSameChannel) {
    BoolEventListener* b = nullptr;
    BoolEventListener* c = nullptr;
    // The action captures by reference because b and c are assigned further down. They must be set
    // before the first raise.
    BoolEventListener* a = Listen("A", [&] {
        b->SetEnabled(false);
        if (c->enabled()) return;
        c->SetEnabled(true);
    });
    b = Listen("B");
    c = Listen("C");
    // C starts out disabled, so A's response is what brings it back, at the end of the list.
    c->SetEnabled(false);

    // B left during the raise and is skipped; C joined during it and hears the next one.
    channel.RaiseEvent(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:true"}));

    calls.clear();
    channel.RaiseEvent(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:false", "C:false"}));
    EXPECT_TRUE(a->enabled());
}

TEST_F(EventChannelTest, AResponseMayDestroyTheNextListenerOrDisableItself) {
    BoolEventListener* b = nullptr;
    BoolEventListener* a = nullptr;
    // B is next in line when it is destroyed and A leaves while its own response is still running,
    // so the raise must cope with both without touching the destroyed listener.
    a = Listen("A", [&] {
        engine::Object::DestroyImmediate(b->gameObject());
        a->SetEnabled(false);
    });
    b = Listen("B");

    channel.RaiseEvent(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:true"}));
    EXPECT_EQ(channel.ListenerCount(), 0);
}

TEST(StringEventTest, ForwardsTheValue) {
    StringEvent channel;
    engine::testing::TestWorld world;
    auto* l = MakeListener<StringEventListener>("L", channel);
    std::string heard;
    l->onEventRaised.AddListener(l, [&](std::string v) { heard = v; });
    channel.RaiseEvent("channel 3");
    EXPECT_EQ(heard, "channel 3");
}

TEST(VoidEventTest, ListenersHearInOrderAndAResponseMayDisableTheNext) {
    VoidEvent channel;
    engine::testing::TestWorld world;
    std::vector<std::string> calls;
    auto* a = MakeListener<VoidEventListener>("A", channel);
    auto* b = MakeListener<VoidEventListener>("B", channel);
    bool first = true;
    a->onEventRaised.AddListener(a, [&] {
        calls.push_back("A");
        // The flag limits this to the first raise. That one records only A; once B is enabled
        // again, the second records A and then B.
        if (first) b->SetEnabled(false);
        first = false;
    });
    b->onEventRaised.AddListener(b, [&] { calls.push_back("B"); });

    channel.RaiseEvent();
    b->SetEnabled(true);
    channel.RaiseEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "A", "B"}));
}

}  // namespace
}  // namespace game
