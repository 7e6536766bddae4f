/*
 * Pins down the life cycle of the singleton bases with small probe classes: how an instance is
 * found or created, whether it survives a scene change, and what asking for it gives during quit
 * and teardown. The fixture owns a TestWorld; the tests make probes in it, then swap scenes, send
 * the quit hook or open a second world to see which instance is left. Log lines are part of the
 * tested behaviour, so SetUp() clears the recent log and tests count exact texts in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/testing/TestWorld.h"
#include "game/utilities/LMSingleton.h"
#include "game/utilities/LMSingletonDestroy.h"
#include "game/utilities/Singleton.h"
#include "game/utilities/SingletonDestroy.h"
#include "game/utilities/SingletonDontDestroy.h"

namespace game {
namespace {

// Each probe passes itself as the template argument, so each base is tested on an instance of its
// own type.
class PersistentProbe : public Singleton<PersistentProbe> {};
class LMPersistentProbe : public LMSingleton<LMPersistentProbe> {};
class SceneProbe : public SingletonDestroy<SceneProbe> {};
class LMSceneProbe : public LMSingletonDestroy<LMSceneProbe> {};
class KeptProbe : public SingletonDontDestroy<KeptProbe> {};

// Reaches its own Instance() from inside its creation hook.
class ReentrantProbe : public Singleton<ReentrantProbe> {
public:
    ReentrantProbe* seenFromAwake = nullptr;
    void Awake() override {
        // An override replaces the base hook, so it has to be called by hand, and first: it
        // registers this object, and the nested Instance() below can then return it instead of
        // making another.
        Singleton<ReentrantProbe>::Awake();
        seenFromAwake = Instance();
    }
};

// A component whose creation hook runs before any PersistentProbe has run its own.
class EarlyAsker : public engine::Behaviour {
public:
    PersistentProbe* got = nullptr;
    void Awake() override { got = PersistentProbe::Instance(); }
};

// Asks for a manager while its world is destroyed.
class LateAsker : public engine::Behaviour {
public:
    // Static because the component is gone when the test reads the counts. They keep their values
    // between runs, so the test resets them.
    static inline int asked = 0;
    static inline int got = 0;
    void OnDestroy() override {
        ++asked;
        if (PersistentProbe::Instance()) ++got;
    }
};

// Counts entries whose level and whole text match, so a missing line and a repeated one both fail
// the test.
int CountLines(engine::LogLevel level, const std::string& text) {
    int n = 0;
    for (const auto& e : engine::Log::Recent()) {
        if (e.level == level && e.text == text) ++n;
    }
    return n;
}

// Compared character by character, including the two spaces before the dash.
const std::string kDuplicateError =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
    "Reopening the scene might fix it.";

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        engine::Log::ClearRecent();
    }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    // Unloads the scene the test objects were made in, as a scene change would.
    void LoadAnotherScene() {
        engine::Scene* old = world.activeScene();
        // The next scene becomes active before the old one is unloaded, so the world has an active
        // scene throughout.
        world.SetActiveScene(world.CreateScene("Next"));
        world.UnloadScene(old);
    }

    engine::testing::TestWorld world;
};

TEST_F(SingletonTest, CreatesANamedInstanceThatSurvivesASceneLoad) {
    PersistentProbe* made = PersistentProbe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "(singleton) PersistentProbe");
    EXPECT_TRUE(PersistentProbe::HasInstance());

    LoadAnotherScene();

    EXPECT_TRUE(made->alive());
    EXPECT_EQ(PersistentProbe::Instance(), made);
    EXPECT_EQ(engine::Object::FindObjectsOfType<PersistentProbe>().size(), 1u);
}

TEST_F(SingletonTest, UsesTheInstanceFoundInTheSceneAndKeepsItAcrossLoads) {
    auto* go = engine::GameObject::Create("Managers");
    auto* placed = go->AddComponent<LMPersistentProbe>();

    EXPECT_EQ(LMPersistentProbe::Instance(), placed);
    EXPECT_EQ(go->name(), "Managers");
    // The object was made in the scene that is unloaded here, so it can survive only by having
    // been moved to the persistent scene.
    LoadAnotherScene();
    EXPECT_TRUE(placed->alive());
    EXPECT_TRUE(go->scene()->isPersistent());
}

TEST_F(SingletonTest, AfterQuitOnlyTheEngineBaseReportsNoInstance) {
    PersistentProbe* plain = PersistentProbe::Instance();
    LMPersistentProbe* maker = LMPersistentProbe::Instance();
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(maker, nullptr);

    // The hooks are called directly, without quitting the world, so the objects stay alive and
    // only the quit state of the two classes changes.
    plain->OnApplicationQuit();
    maker->OnApplicationQuit();

    EXPECT_TRUE(plain->alive());
    EXPECT_FALSE(PersistentProbe::HasInstance());
    // The two bases differ here: after the quit hook HasInstance() is still true for LMSingleton,
    // although Instance() returns null. Code that needs a pointer must check the pointer itself.
    EXPECT_TRUE(LMPersistentProbe::HasInstance());

    engine::Log::ClearRecent();
    EXPECT_EQ(PersistentProbe::Instance(), nullptr);
    EXPECT_EQ(LMPersistentProbe::Instance(), nullptr);
    EXPECT_EQ(CountLines(engine::LogLevel::Warning,
                         "[Singleton] Instance 'PersistentProbe' already destroyed on application "
                         "quit. Won't create again - returning null."),
              1);
    EXPECT_EQ(CountLines(engine::LogLevel::Warning,
                         "[Singleton] Instance 'LMPersistentProbe' already destroyed on "
                         "application quit. Won't create again - returning null."),
              1);
    EXPECT_EQ(engine::Object::FindObjectsOfType<PersistentProbe>().size(), 1u);
}

TEST_F(SingletonTest, DuplicatesInTheSceneLogOneErrorPerSearchAndYieldOneOfThem) {
    // An open batch holds the creation hooks back until CloseBatch(). The asker was made first, so
    // its hook runs while no copy has registered itself, and Instance() has to search the scene
    // and meets all three.
    world.lifecycle().OpenBatch();
    auto* asker = engine::GameObject::Create("Asker")->AddComponent<EarlyAsker>();
    std::vector<PersistentProbe*> copies;
    for (int i = 0; i < 3; ++i) {
        copies.push_back(engine::GameObject::Create("Copy")->AddComponent<PersistentProbe>());
    }
    world.lifecycle().CloseBatch();

    ASSERT_NE(asker->got, nullptr);
    EXPECT_NE(std::find(copies.begin(), copies.end(), asker->got), copies.end());
    EXPECT_EQ(CountLines(engine::LogLevel::Error, kDuplicateError), 1);
    // Nothing is created beside the copies.
    EXPECT_EQ(engine::Object::FindObjectsOfType<PersistentProbe>().size(), 3u);
}

TEST_F(SingletonTest, ALaterCopyTakesTheInstanceOverWithoutDestroyingTheFirst) {
    auto* first = engine::GameObject::Create("A")->AddComponent<PersistentProbe>();
    auto* second = engine::GameObject::Create("B")->AddComponent<PersistentProbe>();

    // Without a batch, the creation hook runs as the component is added, so the second copy
    // overwrites the registration of the first. Nothing is searched for, hence no duplicate error.
    EXPECT_EQ(PersistentProbe::Instance(), second);
    EXPECT_TRUE(first->alive());
    EXPECT_EQ(CountLines(engine::LogLevel::Error, kDuplicateError), 0);
}

TEST_F(SingletonTest, ACreationHookMayReachItsOwnInstanceAgain) {
    ReentrantProbe* made = ReentrantProbe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->seenFromAwake, made);
    EXPECT_EQ(engine::Object::FindObjectsOfType<ReentrantProbe>().size(), 1u);
}

TEST_F(SingletonTest, EachWorldStartsWithoutInstanceOrQuitFlag) {
    PersistentProbe::Instance()->OnApplicationQuit();
    EXPECT_FALSE(PersistentProbe::HasInstance());
    {
        // A nested world starts with singleton state of its own, so the quit flag set above does
        // not reach it. When it ends, the outer state is back, flag included, and Instance() gives
        // null again.
        engine::testing::TestWorld next;
        EXPECT_FALSE(PersistentProbe::HasInstance());
        EXPECT_NE(PersistentProbe::Instance(), nullptr);
    }
    EXPECT_EQ(PersistentProbe::Instance(), nullptr);
}

TEST(SingletonTeardownTest, AWorldGoingAwayCreatesNoInstance) {
    LateAsker::asked = 0;
    LateAsker::got = 0;
    engine::Log::SetStderrEnabled(false);
    {
        // The inner block ends the world within the test body, which is why this test uses no
        // fixture: a fixture's world would outlive the checks.
        engine::testing::TestWorld world;
        engine::GameObject::Create("Late")->AddComponent<LateAsker>();
    }
    engine::Log::SetStderrEnabled(true);
    // Shows that the destroy hook really ran; otherwise the 0 below would prove nothing.
    EXPECT_EQ(LateAsker::asked, 1);
    EXPECT_EQ(LateAsker::got, 0);
}

template <class T>
class SceneBoundTest : public SingletonTest {};
using SceneBoundTypes = ::testing::Types<SceneProbe, LMSceneProbe>;
// Runs the tests below once for each of the two scene-bound bases, which must behave alike.
TYPED_TEST_SUITE(SceneBoundTest, SceneBoundTypes);

TYPED_TEST(SceneBoundTest, LivesAndDiesWithItsScene) {
    EXPECT_FALSE(TypeParam::HasInstance());
    TypeParam* made = TypeParam::Instance();
    ASSERT_NE(made, nullptr);
    // Unlike the persistent base, these leave the created object without a name.
    EXPECT_EQ(made->gameObject()->name(), "");
    EXPECT_FALSE(made->gameObject()->scene()->isPersistent());
    EXPECT_TRUE(TypeParam::HasInstance());

    // The fixture depends on the type parameter here, so its members are found only through
    // this->.
    this->LoadAnotherScene();

    EXPECT_FALSE(TypeParam::HasInstance());
    TypeParam* again = TypeParam::Instance();
    ASSERT_NE(again, nullptr);
    // The old pointer is only compared, as its object went away with the scene.
    EXPECT_NE(again, made);
}

TYPED_TEST(SceneBoundTest, FindsThePlacedOneAndAcceptsAnAssignedOne) {
    auto* placed = engine::GameObject::Create("Placed")->AddComponent<TypeParam>();
    EXPECT_EQ(TypeParam::Instance(), placed);

    auto* other = engine::GameObject::Create("Other")->AddComponent<TypeParam>();
    // An assigned instance wins over one added later. Only the choice changes; the other component
    // is not destroyed.
    TypeParam::SetInstance(placed);
    EXPECT_EQ(TypeParam::Instance(), placed);
    EXPECT_TRUE(other->alive());
}

TEST_F(SingletonTest, DontDestroyKeepsTheObjectItCreates) {
    KeptProbe* made = KeptProbe::Instance();
    ASSERT_NE(made, nullptr);
    // The object is already in the persistent scene when Instance() returns, before any scene
    // change.
    EXPECT_TRUE(made->gameObject()->scene()->isPersistent());
    LoadAnotherScene();
    EXPECT_EQ(KeptProbe::Instance(), made);
}

}  // namespace
}  // namespace game
