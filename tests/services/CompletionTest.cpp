/*
 * Checks when the hub delivers the reply to a call, in which order, and when it drops one. Each
 * test posts calls with a delay and perhaps an owner, steps frames of a quarter of a second, and
 * looks at which replies ran and in which frame. A call has two parts: one makes the answer for
 * the log, the other is the caller's reply. They are kept apart because the answer is still made
 * when the owner is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/services/ServicesTestSupport.h"

namespace services {
namespace {

class CompletionTest : public testing::ServicesTest {
protected:
    // Posts a call whose reply notes `name` and the frame it ran in.
    int PostNamed(const std::string& name, double delay, engine::Object* owner = nullptr) {
        // The first function makes the log's answer, the second is the reply. Both copy the name,
        // since they run after this method has returned.
        return hub.Post("test", name, "", delay, owner,
                        {[name] { return "answered " + name; },
                         [this, name] {
                             ran.push_back(name);
                             frames.push_back(engine::Time::frameCount());
                         }});
    }

    std::vector<std::string> ran;
    std::vector<int> frames;
};

TEST_F(CompletionTest, ArrivesAtTheFirstFrameOnceItsGameTimeHasPassedAndNotBefore) {
    PostNamed("half", 0.5);
    Frames(1);  // 0.25 s
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(AnswerOf("test", "half"), "");
    Frames(1);  // 0.5 s
    EXPECT_EQ(ran, std::vector<std::string>{"half"});
    EXPECT_EQ(frames, std::vector<int>{2});
    EXPECT_EQ(AnswerOf("test", "half"), "answered half");
    // Further frames would run the reply again if it stayed in the queue.
    Frames(3);
    EXPECT_EQ(ran.size(), 1u) << "a completion runs once";
}

// A behaviour that posts from its FixedUpdate, which comes before the delivery in its frame.
class FixedCaller : public engine::Behaviour {
public:
    std::function<void()> onFixed;
    void FixedUpdate() override {
        // Clears the member before calling it, so the function runs in the first FixedUpdate only
        // and may set a new one while it runs.
        if (onFixed) std::exchange(onFixed, nullptr)();
    }
};

TEST_F(CompletionTest, WithNoDelayItStillWaitsForTheNextFrame) {
    auto* caller = engine::GameObject::Create("Caller")->AddComponent<FixedCaller>();
    // Posting from FixedUpdate puts the call ahead of the delivery in the same frame. With no
    // delay it is already due by then, so only the rule that a reply waits for a later frame holds
    // it back until frame 2.
    caller->onFixed = [this] { PostNamed("now", 0); };
    Frames(1);
    EXPECT_TRUE(ran.empty()) << "queued in frame 1, before the delivery of frame 1";
    Frames(1);
    EXPECT_EQ(frames, std::vector<int>{2});
}

TEST_F(CompletionTest, DueCompletionsRunByDueTimeThenByQueueing) {
    PostNamed("late", 1.0);
    PostNamed("mid-first", 0.5);
    PostNamed("mid-second", 0.5);
    PostNamed("early", 0);
    // One step of 2 s makes all four due in the same frame, so their order comes from sorting and
    // not from the frames. The two at 0.5 s tie and keep the order of posting.
    world.Step(2.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "mid-first", "mid-second", "late"}));
}

TEST_F(CompletionTest, OneQueuedFromACompletionWaitsForALaterFrame) {
    // There is no answer function here; a call may be posted with just a reply. The inner call is
    // due at once but is queued during a delivery, which must not pick it up, or replies that post
    // again could keep one frame running without end.
    hub.Post("test", "outer", "", 0, nullptr, {nullptr, [this] {
                                                   ran.push_back("outer");
                                                   PostNamed("inner", 0);
                                               }});
    Frames(1);
    EXPECT_EQ(ran, std::vector<std::string>{"outer"});
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
    // Holds only the inner reply's frame, as the outer one does not note its own.
    EXPECT_EQ(frames, std::vector<int>{2});
}

TEST_F(CompletionTest, WaitsInGameTimeSoAStoppedClockHoldsIt) {
    PostNamed("held", 0.5);
    // Frames go on being stepped, but with a scale of 0 game time stands still. After the scale is
    // back at 1, two frames make up the 0.5 s.
    engine::Time::SetTimeScale(0);
    Frames(10);
    EXPECT_TRUE(ran.empty());
    engine::Time::SetTimeScale(1);
    Frames(2);
    EXPECT_EQ(ran, std::vector<std::string>{"held"});
}

TEST_F(CompletionTest, IsDroppedWhenItsOwnerIsGoneButTheServiceStillAnswers) {
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    engine::GameObject* keeper = engine::GameObject::Create("Keeper");
    bool effect = false;
    // The answer function records that it ran, which shows that the service's side of the call
    // happens even though the reply to the destroyed owner is dropped.
    const int dropped = hub.Post("test", "gone", "", 0.5, owner,
                                 {[&effect] {
                                      effect = true;
                                      return std::string("done");
                                  },
                                  [this] { ran.push_back("gone"); }});
    // Controls for the dropped call: an owner still alive and no owner at all both get their reply
    // in the same frame.
    PostNamed("kept", 0.5, keeper);
    PostNamed("unowned", 0.5);
    engine::Object::Destroy(owner);
    Frames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"kept", "unowned"}));
    EXPECT_TRUE(effect);
    EXPECT_EQ(hub.log().Find(dropped)->answer, "done; dropped: the caller is gone");
}

TEST_F(CompletionTest, IsDroppedWhenAnEarlierCompletionOfTheSameFrameDestroysItsOwner) {
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    // Posted first with the same delay, so it runs before the victim. The owner is alive when the
    // frame begins, so it has to be looked at again just before each reply.
    hub.Post("test", "destroyer", "", 0, nullptr,
             {nullptr, [owner] { engine::Object::DestroyImmediate(owner); }});
    PostNamed("victim", 0, owner);
    Frames(1);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(AnswerOf("test", "victim"), "answered victim; dropped: the caller is gone");
}

TEST_F(CompletionTest, AnOwnerAlreadyGoneWhenCallingNeverGetsTheReply) {
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    engine::Object::DestroyImmediate(owner);
    // An owner that is already gone is not the same as no owner: without one the reply would run.
    PostNamed("late", 0, owner);
    Frames(1);
    EXPECT_TRUE(ran.empty());
}

TEST_F(CompletionTest, BadDelaysCountAsNone) {
    PostNamed("negative", -3);
    // NaN compares false with everything, so as a due time it could neither be sorted nor reached.
    // Both calls count as due at once and keep the order of posting.
    PostNamed("nan", std::nan(""));
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"negative", "nan"}));
}

TEST_F(CompletionTest, WaitingCompletionsDieWithTheWorldWithoutRunning) {
    // Hides the fixture's list of the same name; here one flag is enough.
    bool ran = false;
    {
        // A second world with its own hub. Leaving the block destroys it while the call is still
        // waiting, and the reply must not run on the way out.
        engine::testing::TestWorld other;
        ServiceHub::Of(other).Post("test", "never", "", 5, nullptr,
                                   {nullptr, [&ran] { ran = true; }});
        EXPECT_EQ(ServiceHub::Of(other).pendingCompletions(), 1u);
    }
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace services
