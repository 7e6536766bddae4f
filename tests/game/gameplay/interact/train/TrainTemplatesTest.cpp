// The shipped toy train: a table with a closed track, the engine's model and two wagons behind
// it, running from the start and stopped and started by using the table.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/VectorMath.h"
#include "engine/core/Instantiate.h"
#include "engine/rendering/SplineContainer.h"
#include "game/gameplay/interact/interact_items/train/TrainCarriage.h"
#include "game/gameplay/interact/interact_items/train/TrainEngine.h"
#include "game/gameplay/interact/interact_items/train/TrainTable.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// Places the shipped toy train once per test. root owns the hierarchy that the searches start
// from, and table is found on root itself, not on a child.
class TrainTemplatesTest : public interact_testing::InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        MakePlayer();
        auto tpl = world.content().LoadTemplate("templates/train/ToyTrain.json");
        // A fatal failure here or at the table check ends SetUp, and gtest then skips the test
        // body, so the tests can use root and table without checking them again.
        ASSERT_TRUE(tpl.ok()) << tpl.ErrorText();
        root = engine::Instantiate(tpl.value, Vector3(0, 0, 1.4f), engine::Quaternion(1, 0, 0, 0),
                                   nullptr);
        table = root->GetComponent<TrainTable>();
        ASSERT_NE(table, nullptr);
        // The train sets off in a frame after it is instantiated, not at the moment of
        // instantiation. Without this frame the first test would find it still standing.
        Frame();
    }
    GameObject* root = nullptr;
    TrainTable* table = nullptr;
};

TEST_F(TrainTemplatesTest, TheTrainRunsOnAClosedTrackWithTheWagonsBehindTheEngine) {
    ASSERT_NE(table->trainEngine.get(), nullptr);
    EXPECT_NE(table->highlight.get(), nullptr);
    EXPECT_NE(table->interactableCollider.get(), nullptr);
    TrainEngine* loco = table->trainEngine.get();
    EXPECT_TRUE(loco->IsMoving());
    auto carriages = root->GetComponentsInChildren<TrainCarriage>();
    // Three carriages are the engine's own model and two wagons. The check is fatal because the
    // loop below indexes the first two.
    ASSERT_EQ(carriages.size(), 3u);
    for (TrainCarriage* c : carriages) {
        EXPECT_EQ(c->engine.get(), loco);
        ASSERT_NE(c->spline.get(), nullptr);
        EXPECT_TRUE(c->spline->closed);
        // An offset is a share of the lap from the engine: zero for the engine's own model,
        // negative for a wagon that trails it. A positive value would put a wagon in front.
        EXPECT_LE(c->offsetValue, 0);
    }
    // Round the lap they stay on the table top, one behind the other.
    const float top = root->transform()->position().y + 0.75f;
    // With a ten second lap begun at three quarters, as in TrainTest, the first lap ends after
    // about 2.5 s and the next after about 12.5 s, so twelve steps cross the end once.
    for (int second = 0; second < 12; ++second) {
        world.Advance(1);
        for (TrainCarriage* c : carriages)
            EXPECT_NEAR(c->transform()->position().y, top, 0.05f);
        EXPECT_GT(engine::VectorMath::Distance(carriages[0]->transform()->position(),
                                               carriages[1]->transform()->position()),
                  0.1f);
    }
    EXPECT_EQ(loco->CurrentRound(), 1);
}

TEST_F(TrainTemplatesTest, UsingTheTableStopsTheTrainAndUsingItAgainStartsIt) {
    TrainEngine* loco = table->trainEngine.get();
    GameObject* smoke = GameObject::Find("Smoke");
    ASSERT_NE(smoke, nullptr);
    EXPECT_TRUE(smoke->activeSelf());
    // Aims at the table top, the same 0.75 above the root that the lap test uses. The frame that
    // follows lets the player's focus catch up with the new view.
    Look(root->transform()->position() + Vector3(0, 0.75f, 0));
    Frame();
    ASSERT_EQ(data->FocusingItem(), table);
    interact->TryInteract();
    EXPECT_FALSE(loco->IsMoving());
    EXPECT_FALSE(smoke->activeSelf());
    const float stood = loco->CurrentTime();
    world.Advance(1);
    // Exact equality is meant: a stopped engine adds nothing to its time, so not even rounding may
    // change it.
    EXPECT_EQ(loco->CurrentTime(), stood);
    interact->TryInteract();
    EXPECT_TRUE(loco->IsMoving());
    EXPECT_TRUE(smoke->activeSelf());
}

}  // namespace
}  // namespace game
