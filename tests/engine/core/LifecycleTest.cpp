/*
 * Checks when behaviours get their hooks as objects are created, switched on and off, moved and
 * destroyed. Recorder writes one entry per hook into a Journal, and the tests compare the whole
 * sequence after stepping the world by hand. Some hooks run at once inside the call that causes
 * them, others only during Step; many tests clear the journal between the two to look at one part
 * alone. Local behaviour types cover what Recorder cannot do, such as changing the world from
 * inside Update.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/World.h"
#include "engine/core/testing/TestWorld.h"

using namespace engine;
using coretest::Journal;
using coretest::Recorder;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the world, whose teardown still writes to it
    engine::testing::TestWorld world;
};

TEST_F(LifecycleTest, RuntimeAddRunsAwakeAndOnEnableAtOnceAndStartBeforeFirstUpdate) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>(&journal, "a");
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    world.Step(0.01f);  // less than a fixed step
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, FixedUpdateRunsOncePerFixedStepBeforeUpdate) {
    // The step length is fixed here because the counts below depend on it.
    Time::SetFixedDeltaTime(0.02f);
    GameObject::Create("A")->AddComponent<Recorder>(&journal, "a");
    // Drops the Awake and OnEnable entries written when the component was added.
    journal.clear();
    world.Step(0.05f);  // two fixed steps, 0.01 s carried over
    EXPECT_EQ(journal,
              (Journal{"a.Start", "a.FixedUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    journal.clear();
    // The 0.01 s left over plus this 0.01 s reach 0.02 s, enough for one more fixed step.
    world.Step(0.01f);  // the carry makes one more
    EXPECT_EQ(coretest::Only(journal, "FixedUpdate").size(), 1u);
}

TEST_F(LifecycleTest, BatchRunsEveryAwakeBeforeAnyOnEnable) {
    // While a batch is open, adding components runs no hooks; CloseBatch then runs them in two
    // passes. Thus a behaviour's OnEnable can rely on every other one in the batch having had its
    // Awake.
    world.lifecycle().OpenBatch();
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Recorder>(&journal, "a");
    GameObject* b = GameObject::Create("B", a);
    b->AddComponent<Recorder>(&journal, "b");
    EXPECT_TRUE(journal.empty());
    world.lifecycle().CloseBatch();
    // Within each pass the order is that of creation, a before b.
    EXPECT_EQ(journal, (Journal{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourIsAwakeButGetsNoEnableStartOrUpdate) {
    GameObject* go = GameObject::Create("A");
    // Without the batch, AddComponent would run OnEnable at once, before SetEnabled(false) could
    // be called.
    world.lifecycle().OpenBatch();
    auto* r = go->AddComponent<Recorder>(&journal, "a");
    r->SetEnabled(false);
    world.lifecycle().CloseBatch();
    world.StepFrames(2, 0.01f);
    EXPECT_EQ(journal, (Journal{"a.Awake"}));
    // Enabling brings OnEnable at once, and Start waits for the next step. Awake does not come
    // again.
    r->SetEnabled(true);
    world.Step(0.01f);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationBeforeAwake) {
    GameObject* go = GameObject::Create("A");
    // Must come before AddComponent, which would otherwise run Awake right away.
    go->SetActive(false);
    go->AddComponent<Recorder>(&journal, "a");
    world.Step(0.01f);
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingCallsOnDisableOnTheWholeSubtreeAndStopsUpdates) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Recorder>(&journal, "root");
    GameObject* child = GameObject::Create("Child", root);
    child->AddComponent<Recorder>(&journal, "child");
    GameObject* grandchild = GameObject::Create("Grandchild", child);
    grandchild->AddComponent<Recorder>(&journal, "grand");
    world.Step(0.01f);
    journal.clear();

    root->SetActive(false);
    // The parent comes first, then its descendants level by level down the chain.
    EXPECT_EQ(journal, (Journal{"root.OnDisable", "child.OnDisable", "grand.OnDisable"}));
    // Only root's own flag was changed. The child keeps its flag, which is why turning root on
    // again brings the whole subtree back without touching the others.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    journal.clear();
    world.Step(0.01f);
    EXPECT_TRUE(journal.empty());

    root->SetActive(true);
    // Coming back gives OnEnable alone; Awake has already run and is not repeated.
    EXPECT_EQ(journal, (Journal{"root.OnEnable", "child.OnEnable", "grand.OnEnable"}));
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>(&journal, "a");
    journal.clear();
    // Moving below an inactive parent has the same effect as deactivating, within the SetParent
    // call itself.
    go->transform()->SetParent(off->transform());
    EXPECT_EQ(journal, (Journal{"a.OnDisable"}));
    // A null parent puts the object back at the top level, where its own active flag decides
    // again.
    go->transform()->SetParent(nullptr);
    EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyWaitsForEndOfFrameThenEmptiesRefs) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>(&journal, "a");
    GameObject* child = GameObject::Create("Child", go);
    Ref<GameObject> goRef = go;
    Ref<Recorder> rRef = r;
    Ref<GameObject> childRef = child;
    world.Step(0.01f);
    journal.clear();

    Object::Destroy(go);
    EXPECT_TRUE(goRef);  // still there until the frame ends
    world.Step(0.001f);
    // The doomed object still takes part in its last frame, and only then come OnDisable and
    // OnDestroy.
    EXPECT_EQ(journal, (Journal{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(goRef);
    EXPECT_TRUE(rRef == nullptr);
    // Destroying an object takes its children along, so references to them turn empty too.
    EXPECT_FALSE(childRef);
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, DestroyWithDelayCountsGameTime) {
    GameObject* go = GameObject::Create("A");
    Ref<GameObject> ref = go;
    Object::Destroy(go, 0.5f);
    // Four steps make 0.4 s, still short of the 0.5 s delay; the fifth reaches it.
    world.StepFrames(4, 0.1f);
    EXPECT_TRUE(ref);
    world.Step(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyImmediateFromInsideOwnUpdateIsSafe) {
    // Removes itself from the world while its own Update is on the stack. The object's memory must
    // stay valid until that call has returned.
    struct SelfDestroyer : Behaviour {
        void Update() override { DestroyImmediate(gameObject()); }
    };
    GameObject* go = GameObject::Create("A");
    go->AddComponent<SelfDestroyer>();
    GameObject::Create("B")->AddComponent<Recorder>(&journal, "b");
    Ref<GameObject> ref = go;
    world.Step(0.01f);
    EXPECT_FALSE(ref);
    // The walk over the behaviours goes on after the removal: b comes later in the list and must
    // not be skipped.
    EXPECT_EQ(coretest::Only(journal, ".Update"), (Journal{"b.Update"}));
}

TEST_F(LifecycleTest, DestroyComponentRemovesOnlyIt) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>(&journal, "a");
    Ref<Recorder> ref = r;
    journal.clear();
    Object::DestroyImmediate(r);
    EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    world.Step(0.01f);
    // The one component left is the Transform, which belongs to the object itself.
    EXPECT_EQ(go->components().size(), 1u);
}

TEST_F(LifecycleTest, OnlyOverriddenFrameHooksAreDispatched) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<coretest::Quiet>();
    // Quiet overrides no hook of this list, so it is not entered and costs nothing per frame.
    EXPECT_EQ(world.lifecycle().dispatchCount(1), 0u);
    go->AddComponent<Recorder>();
    EXPECT_EQ(world.lifecycle().dispatchCount(0), 1u);
    EXPECT_EQ(world.lifecycle().dispatchCount(1), 1u);
    EXPECT_EQ(world.lifecycle().dispatchCount(2), 1u);
    world.Step(0.01f);
    // Start does not depend on those lists: Quiet gets it once, like any other behaviour.
    EXPECT_EQ(go->GetComponent<coretest::Quiet>()->starts, 1);
}

TEST_F(LifecycleTest, HookInheritedFromIntermediateBaseIsDispatched) {
    struct Base : Behaviour {
        void Update() override { ++updates; }
        int updates = 0;
    };
    // Has no Update of its own. Comparing only the type's own members with Behaviour would miss
    // the override it inherits from Base.
    struct Derived : Base {};
    auto* d = GameObject::Create("A")->AddComponent<Derived>();
    world.Step(0.01f);
    EXPECT_EQ(d->updates, 1);
}

TEST_F(LifecycleTest, FrameHooksReachTheMostDerivedOverrideEvenWhenPrivate) {
    struct Base : Behaviour {
        void Update() override { ++baseUpdates; }
        int baseUpdates = 0;
    };
    // Overrides a hook its base already overrides; the call must go through the virtual function,
    // so that Again's version runs and Base's does not.
    struct Again : Base {
        void Update() override { ++updates; }
        int updates = 0;
    };
    class Hidden : public Behaviour {
    public:
        int updates = 0;

    private:
        // C++ checks access where a name is used, not on a virtual call through the base, so a
        // private override is reached all the same. Finding out that it exists must not need
        // access to it either.
        void Update() override { ++updates; }
    };
    auto* again = GameObject::Create("A")->AddComponent<Again>();
    auto* hidden = GameObject::Create("H")->AddComponent<Hidden>();
    world.Step(0.01f);
    EXPECT_EQ(again->updates, 1);
    EXPECT_EQ(again->baseUpdates, 0);
    EXPECT_EQ(hidden->updates, 1);
}

TEST_F(LifecycleTest, EnablingDuringUpdateCountsForBehavioursStillToCome) {
    // The first disables or enables the second in its Update; the second comes later in the list.
    struct Switcher : Behaviour {
        Behaviour* other = nullptr;
        bool enable = false;
        void Update() override { other->SetEnabled(enable); }
    };
    // Created before the recorder, so its Update runs first and can still affect the recorder's
    // turn in the same frame.
    auto* switcher = GameObject::Create("S")->AddComponent<Switcher>();
    auto* recorder = GameObject::Create("R")->AddComponent<Recorder>(&journal, "r");
    switcher->other = recorder;
    world.Step(0.01f);
    // enable starts as false, so the recorder is switched off before its turn comes and gets no
    // Update.
    EXPECT_TRUE(coretest::Only(journal, ".Update").empty());
    journal.clear();
    switcher->enable = true;
    world.Step(0.01f);
    // Switched on in mid-frame, the recorder has its Update in that same frame and not one frame
    // later.
    EXPECT_EQ(coretest::Only(journal, ".Update"), (Journal{"r.Update"}));
}

TEST_F(LifecycleTest, BehaviourAddedDuringUpdateStartsBeforeItsFirstUpdate) {
    struct Spawner : Behaviour {
        Journal* journal = nullptr;
        void Update() override {
            // The flag done limits this to one object; otherwise each frame would add another.
            if (!done) GameObject::Create("New")->AddComponent<Recorder>(journal, "new");
            done = true;
        }
        bool done = false;
    };
    auto* s = GameObject::Create("S")->AddComponent<Spawner>();
    s->journal = &journal;
    world.Step(0.01f);
    // The newcomer misses the Update pass already running, but it is started in time for the
    // LateUpdate of the same frame.
    EXPECT_EQ(journal, (Journal{"new.Awake", "new.OnEnable", "new.Start", "new.LateUpdate"}));
}

TEST_F(LifecycleTest, WorldTeardownCallsOnDestroy) {
    // Declared outside the block, since the inner world still writes to it while being torn down.
    Journal local;
    {
        engine::testing::TestWorld inner;
        // Create takes no world, so the object goes into the current one, which is inner while the
        // block lasts.
        GameObject::Create("A")->AddComponent<Recorder>(&local, "a");
    }
    // There is no Start, because the inner world never took a step; OnDisable still comes before
    // OnDestroy.
    EXPECT_EQ(local, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
    // When the inner world ends, the fixture's world is current again.
    EXPECT_EQ(World::Current(), &world);
}

TEST_F(LifecycleTest, StepFromInsideAFrameIsRefused) {
    struct Stepper : Behaviour {
        // Asks for a whole frame while one is running. If it were carried out, Update would call
        // Step again and never finish.
        void Update() override { gameObject()->world()->Step(1); }
    };
    GameObject::Create("A")->AddComponent<Stepper>();
    world.Step(0.01f);
    // Only the outer frame was counted.
    EXPECT_EQ(Time::frameCount(), 1);
}

TEST_F(LifecycleTest, ApplicationTimeScaleZeroHoldsGameTime) {
    Time::SetTimeScale(0);
    world.Step(0.1f);
    // Compared exactly, because a scale of zero adds nothing at all, while unscaled time and the
    // frame count move on as usual.
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.1f);
    EXPECT_EQ(Time::frameCount(), 1);
}

}  // namespace
