// The layer record: first moves are remembered, resets walk the whole tree, and destroyed
// objects leave nothing behind.
#include "game/gameplay/player/LayerManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/TestWorld.h"

namespace game {
namespace {

constexpr int kDefault = 0;
constexpr int kInteractable = 7;
constexpr int kFpv = 6;
constexpr int kWater = 4;

class LayerManagerTest : public ::testing::Test {
protected:
    // A bottle (Interactable) with a lid (Default) that has a label (Water).
    void SetUp() override {
        bottle = engine::GameObject::Create("Bottle");
        bottle->SetLayer(kInteractable);
        lid = engine::GameObject::Create("Lid", bottle);
        lid->SetLayer(kDefault);
        label = engine::GameObject::Create("Label", lid);
        label->SetLayer(kWater);
        layers = engine::GameObject::Create("Layers")->AddComponent<LayerManager>();
    }

    engine::testing::TestWorld world;
    engine::GameObject* bottle = nullptr;
    engine::GameObject* lid = nullptr;
    engine::GameObject* label = nullptr;
    LayerManager* layers = nullptr;
};

TEST_F(LayerManagerTest, MovingTwiceAndResettingOnceRestoresTheLayersFromBeforeTheFirstMove) {
    layers->SetLayer(bottle, kFpv);
    EXPECT_EQ(bottle->layer(), kFpv);
    EXPECT_EQ(lid->layer(), kFpv);
    EXPECT_EQ(label->layer(), kFpv);
    layers->SetLayer(bottle, kDefault);  // the second move keeps the first record
    EXPECT_EQ(label->layer(), kDefault);
    EXPECT_EQ(layers->RecordCount(), 3);

    layers->ResetLayer(bottle);
    EXPECT_EQ(bottle->layer(), kInteractable);
    EXPECT_EQ(lid->layer(), kDefault);
    EXPECT_EQ(label->layer(), kWater);
    EXPECT_EQ(layers->RecordCount(), 0);

    layers->ResetLayer(bottle);  // nothing recorded: nothing changes
    EXPECT_EQ(bottle->layer(), kInteractable);
}

TEST_F(LayerManagerTest, ResetOfAnUnmovedParentStillRestoresAChildMovedOnItsOwn) {
    layers->SetLayer(label, kFpv);
    lid->SetLayer(kInteractable);  // changed by someone else, never recorded
    layers->ResetLayer(bottle);
    EXPECT_EQ(label->layer(), kWater);
    EXPECT_EQ(lid->layer(), kInteractable);  // left as it is
    EXPECT_EQ(bottle->layer(), kInteractable);
}

TEST_F(LayerManagerTest, ADestroyedObjectIsDroppedFromTheRecord) {
    layers->SetLayer(bottle, kFpv);
    EXPECT_TRUE(layers->IsRecorded(label));
    engine::Object::Destroy(bottle);
    world.Step(1.0f / 60);
    EXPECT_EQ(layers->RecordCount(), 0);

    // Objects made afterwards (possibly at the same addresses) start with no record.
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* fresh = engine::GameObject::Create("Fresh");
        fresh->SetLayer(kInteractable);
        EXPECT_FALSE(layers->IsRecorded(fresh));
        layers->SetLayer(fresh, kFpv);
        layers->ResetLayer(fresh);
        EXPECT_EQ(fresh->layer(), kInteractable);
    }
    EXPECT_EQ(layers->RecordCount(), 0);
}

TEST_F(LayerManagerTest, ANullObjectIsIgnored) {
    layers->SetLayer(nullptr, kFpv);
    layers->ResetLayer(nullptr);
    EXPECT_EQ(layers->RecordCount(), 0);
}

}  // namespace
}  // namespace game
