/*
 * Checks that the Gm(), Evm() and Cfg() shortcuts of LMBehaviour find managers without creating
 * them. A probe component records their answers in its creation hook; the tests then create or
 * destroy managers and ask the same probe again, so a stale answer would show.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/ConfigManager.h"
#include "game/GameManager.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/utilities/LMBehaviour.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace game {
namespace {

// Reads the shortcuts from its creation hook, before any manager exists.
class EarlyReader : public LMBehaviour {
public:
    GameManager* gmAtAwake = nullptr;
    EventGlobalManager* evmAtAwake = nullptr;
    ConfigManager* cfgAtAwake = nullptr;
    // Runs inside AddComponent(), so the three fields are filled by the time a test gets the
    // pointer.
    void Awake() override {
        gmAtAwake = Gm();
        evmAtAwake = Evm();
        cfgAtAwake = Cfg();
    }
};

class LMBehaviourTest : public testing::PrefsFixture {};

TEST_F(LMBehaviourTest, ShortcutsYieldNothingBeforeTheManagersAndNeverCreateThem) {
    auto* reader = engine::GameObject::Create("Reader")->AddComponent<EarlyReader>();

    EXPECT_EQ(reader->gmAtAwake, nullptr);
    EXPECT_EQ(reader->evmAtAwake, nullptr);
    EXPECT_EQ(reader->cfgAtAwake, nullptr);
    // Searching the world proves that the shortcuts made nothing; calling Instance() here would
    // create the manager being looked for.
    EXPECT_EQ(engine::Object::FindObjectOfType<GameManager>(), nullptr);
    EXPECT_EQ(engine::Object::FindObjectOfType<EventGlobalManager>(), nullptr);
    EXPECT_EQ(engine::Object::FindObjectOfType<ConfigManager>(), nullptr);

    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(reader->Gm(), gm);
    EXPECT_EQ(reader->Evm(), EventGlobalManager::Instance());
    EXPECT_EQ(reader->Cfg(), ConfigManager::Instance());
}

TEST_F(LMBehaviourTest, ADestroyedManagerIsLookedUpAgain) {
    auto* reader = engine::GameObject::Create("Reader")->AddComponent<EarlyReader>();
    EventGlobalManager* first = EventGlobalManager::Instance();
    ASSERT_EQ(reader->Evm(), first);

    engine::Object::DestroyImmediate(first->gameObject());
    // Null is the right answer here, neither the old pointer nor a fresh hub.
    EXPECT_EQ(reader->Evm(), nullptr);

    // Only Instance() makes the replacement; the probe then picks it up without being reset.
    EventGlobalManager* second = EventGlobalManager::Instance();
    EXPECT_EQ(reader->Evm(), second);
}

TEST_F(LMBehaviourTest, TransformIsTheOwnTransform) {
    auto* reader = engine::GameObject::Create("Reader")->AddComponent<EarlyReader>();
    EXPECT_EQ(reader->Transform(), reader->transform());
}

}  // namespace
}  // namespace game
