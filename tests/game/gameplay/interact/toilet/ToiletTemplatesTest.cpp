// The shipped toilet: loaded from the repository's assets, wired to its parts, its lid turning
// up and down over the bowl, and a visit of the shipped player from the walk to the flush.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/gameplay/interact/interact_items/toilet/ToiletMain.h"
#include "game/gameplay/interact/interact_items/toilet/ToiletSeatLit.h"
#include "game/gameplay/misc/Sfx3D.h"
#include "tests/game/gameplay/interact/SeatTestSupport.h"

namespace game {
namespace {

using engine::Vector3;
using seat_testing::ShippedSeatFixture;

class ToiletTemplatesTest : public ShippedSeatFixture {
protected:
    // The lid's far edge in the world.
    Vector3 LidEdge(ToiletSeatLit* lid) { return lid->transform()->TransformPoint({0, 0, 0.44f}); }
};

TEST_F(ToiletTemplatesTest, TheToiletWiresItsPartsAndItsLidCoversTheBowl) {
    auto* toilet = PlaceOf<ToiletMain>("templates/toilet/Toilet.json", {0, 0, 1.5f});
    ASSERT_NE(toilet, nullptr);
    EXPECT_EQ(toilet->gameObject()->layer(), interact_testing::kInteractableLayer);
    EXPECT_NE(toilet->highlight.get(), nullptr);
    ASSERT_NE(toilet->processPoint.get(), nullptr);
    ASSERT_NE(toilet->sfx.get(), nullptr);
    EXPECT_NE(toilet->sfx->audioSource.get(), nullptr);
    EXPECT_EQ(toilet->getInToilet.get(), nullptr);
    ToiletSeatLit* lid = toilet->seatLit.get();
    ASSERT_NE(lid, nullptr);
    EXPECT_NE(lid->highlight.get(), nullptr);
    EXPECT_EQ(lid->gameObject()->layer(), interact_testing::kInteractableLayer);
    Frame();

    // Up at the start: the lid stands over its hinge, and the bowl takes her focus.
    EXPECT_TRUE(lid->IsActive());
    EXPECT_GT(LidEdge(lid).y, lid->transform()->position().y + 0.35f);
    const Vector3 bowl = toilet->transform()->TransformPoint({0, 0.3f, 0.05f});
    Look(bowl);
    Frame();
    EXPECT_EQ(data->FocusingItem(), toilet);

    // Down: it lies over the bowl, where her focus now lands on it.
    lid->Interact(data);
    world.Advance(ToiletSeatLit::kRotateTime + 0.05f);
    EXPECT_NEAR(LidEdge(lid).y, lid->transform()->position().y, 0.05f);
    Frame();
    EXPECT_EQ(data->FocusingItem(), lid);
    EXPECT_FALSE(toilet->CanInteract(data));
    Press(seat_testing::kInteract);
    world.Advance(ToiletSeatLit::kRotateTime + 0.05f);
    EXPECT_TRUE(lid->IsActive());
    EXPECT_EQ(data->FocusingItem(), toilet);
}

TEST_F(ToiletTemplatesTest, ThePlayerSitsDownAndFlushesWhenSheGetsUp) {
    auto* toilet = PlaceOf<ToiletMain>("templates/toilet/Toilet.json", {0, 0, 1.5f});
    ASSERT_NE(toilet, nullptr);
    toilet->getInToilet = Step("getInToilet");
    toilet->peeStep = Step("pee");
    Frame();
    Look(toilet->transform()->TransformPoint({0, 0.3f, 0.05f}));
    Frame();
    ASSERT_EQ(data->FocusingItem(), toilet);
    Press(seat_testing::kInteract);
    world.Advance(seat_testing::kGlide);
    ASSERT_TRUE(toilet->IsSeated());
    EXPECT_TRUE(Step("getInToilet")->IsDone());
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::Seat);
    const Vector3 seat = toilet->processPoint->position();
    EXPECT_NEAR(playerGo->transform()->position().z, seat.z, 0.05f);

    world.Advance(ToiletMain::kPeeTime + 0.05f);
    EXPECT_TRUE(Step("pee")->IsDone());
    EXPECT_EQ(Plays("ToiletFlush"), 0);
    Walk();
    EXPECT_EQ(Plays("ToiletFlush"), 1);
    EXPECT_FALSE(Step("getInToilet")->IsDone());
}

}  // namespace
}  // namespace game
