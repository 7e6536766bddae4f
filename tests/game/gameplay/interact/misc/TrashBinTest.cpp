// The trash bin on a player rig: only removable rubbish goes in; it leaves the hand whole, hops
// to the landing point and is removed only when it lands, with the throw sound and the lid's
// flip, which a second throw restarts.
#include <gtest/gtest.h>

#include "engine/base/QuaternionMath.h"
#include "engine/base/VectorMath.h"
#include "engine/core/GameObject.h"
#include "game/gameplay/interact/interact_items/misc/Poop.h"
#include "game/gameplay/interact/interact_items/misc/TrashBin.h"
#include "tests/game/gameplay/interact/misc/ChoresTestSupport.h"

namespace game {
namespace {

using chores_testing::ChoresFixture;
using engine::GameObject;
using engine::Vector3;

// Notes when its removal starts and ends; removed, it stays (a rubbish kind that keeps itself).
class CountingPoop : public Poop {
public:
    int starts = 0;
    int removes = 0;
    bool inHandAtStart = true;
    void OnStartRemoved() override {
        ++starts;
        inHandAtStart = IsInHand();
    }
    void GetRemoved() override { ++removes; }
};

class TrashBinTest : public ChoresFixture {
protected:
    void SetUp() override {
        ChoresFixture::SetUp();
        GameObject* go = GameObject::Create("TrashBin");
        go->SetLayer(interact_testing::kInteractableLayer);
        go->transform()->SetPosition({0, 0, 1.5f});
        go->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.5f, 0.4f});
        bin = go->AddComponent<TrashBin>();
        bin->throwInPoint = GameObject::Create("ThrowIn", go)->transform();
        bin->throwInPoint->SetLocalPosition({0, 0.2f, 0});
        bin->rotate = GameObject::Create("Lid", go)->transform();
        bin->rotate->SetLocalPosition({0, 0.5f, -0.2f});
    }

    float LidAngle() {
        return engine::QuaternionMath::Angle(bin->rotate->localRotation(),
                                             engine::QuaternionMath::identity());
    }

    TrashBin* bin = nullptr;
};

TEST_F(TrashBinTest, OnlyRemovableRubbishGoesIn) {
    EXPECT_FALSE(bin->CanInteract(data));
    Hold(MakeItem("Cup", {1, 0.1f, 1}));
    EXPECT_FALSE(bin->CanInteract(data));
    bin->Interact(data);
    EXPECT_FALSE(data->IsNotCarryingItem());
    interact->ForceReleaseOnHandItem(false);
    Hold(MakeItem<Poop>("Poop", {1, 0.1f, 1}));
    EXPECT_TRUE(bin->CanInteract(data));
}

TEST_F(TrashBinTest, RubbishLeavesTheHandWholeAndIsRemovedWhenItLands) {
    engine::Ref<Poop> poop(MakeItem<Poop>("Poop", {1, 0.1f, 1}));
    Hold(poop.get());
    const int throwsBefore = Plays("Throw");
    int thrownIn = 0;
    bin->onThrownIn.AddListener(this, [&] { ++thrownIn; });
    bin->Interact(data);
    EXPECT_TRUE(data->IsNotCarryingItem());
    EXPECT_FALSE(poop->IsInHand());
    EXPECT_EQ(poop->transform()->parent(), nullptr);
    Frame();
    ASSERT_TRUE(poop);  // not gone with its own unpicking
    EXPECT_EQ(Plays("Throw"), throwsBefore + 1);

    EXPECT_EQ(thrownIn, 0);  // still in the air

    world.Advance(TrashBin::kJumpTime + 0.05f);
    Frame();
    EXPECT_FALSE(poop);
    EXPECT_EQ(thrownIn, 1);
}

TEST_F(TrashBinTest, TheRemovalStartsAfterTheHandLetGoAndEndsAtTheLandingPoint) {
    CountingPoop* poop = MakeItem<CountingPoop>("Poop", {1, 0.1f, 1});
    Hold(poop);
    bin->Interact(data);
    EXPECT_EQ(poop->starts, 0);
    world.Advance(0.05f);
    EXPECT_EQ(poop->starts, 1);
    EXPECT_FALSE(poop->inHandAtStart);
    EXPECT_EQ(poop->removes, 0);
    world.Advance(TrashBin::kJumpTime);
    EXPECT_EQ(poop->removes, 1);
    EXPECT_NEAR(
        engine::VectorMath::Distance(poop->transform()->position(), bin->throwInPoint->position()),
        0, 1e-3f);
}

TEST_F(TrashBinTest, TheLidFlipsOpenAndShutAndASecondThrowRestartsIt) {
    Hold(MakeItem<Poop>("Poop1", {1, 0.1f, 1}));
    bin->Interact(data);
    world.Advance(TrashBin::kLidOpenTime + 0.05f);
    EXPECT_NEAR(LidAngle(), TrashBin::kLidOpenAngle, 1);

    // Thrown while the lid is on its way shut: open again, then shut after the full flip.
    world.Advance(TrashBin::kLidHoldTime + 0.05f);
    EXPECT_LT(LidAngle(), TrashBin::kLidOpenAngle - 5);
    Hold(MakeItem<Poop>("Poop2", {1, 0.1f, 1}));
    bin->Interact(data);
    world.Advance(TrashBin::kLidOpenTime + 0.05f);
    EXPECT_NEAR(LidAngle(), TrashBin::kLidOpenAngle, 1);
    world.Advance(TrashBin::kLidHoldTime + TrashBin::kLidCloseTime + 0.05f);
    EXPECT_NEAR(LidAngle(), 0, 0.5f);
}

}  // namespace
}  // namespace game
