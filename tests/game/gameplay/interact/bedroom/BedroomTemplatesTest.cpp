// The shipped bedroom templates: loaded from the repository's assets, wired to their parts, and
// used by the shipped player the way she would: the chair through its own interactable, the
// book in her hands, the bed through its reach.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/interact/InteractableCollider.h"
#include "game/gameplay/interact/InteractableTemplate.h"
#include "game/gameplay/interact/interact_items/bedroom/BedtimeBook.h"
#include "game/gameplay/interact/interact_items/bedroom/MomRoomBed.h"
#include "game/gameplay/interact/interact_items/bedroom/ReadingChair.h"
#include "tests/game/gameplay/interact/SeatTestSupport.h"
#include "tests/game/gameplay/misc/OperationForms.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using seat_testing::ShippedSeatFixture;

// Places the shipped bedroom templates in a world with the shipped player and checks them in two
// ways: the references each template comes with, then their use through focus and key presses. The
// tests supply the quest steps themselves, because the templates leave those empty. The chair is
// reached through a separate child interactable and the bed through a reach collider, so the
// focused item differs between the two. The last test looks at the operations registered by name,
// which authored events depend on.
class BedroomTemplatesTest : public ShippedSeatFixture {
protected:
    // The chair's own interactable, the one her focus lands on.
    InteractableTemplate* SitInteractable(ReadingChair* chair) {
        // Looked up by child name, so a renamed child gives null here and stops the calling test
        // at its ASSERT_NE.
        engine::Transform* sit = chair->transform()->Find("SitInteractable");
        return sit ? sit->gameObject()->GetComponent<InteractableTemplate>() : nullptr;
    }
    // True only while the player's animation is really playing the hold clip; a missing clip or
    // clip player counts as not holding.
    bool HoldsBook() const {
        const engine::AnimationClip* clip = animation->holdBook.get();
        return clip && animation->Player() && animation->Player()->IsPlaying(*clip);
    }
};

TEST_F(BedroomTemplatesTest, EachTemplateWiresItsParts) {
    auto* book = PlaceOf<BedtimeBook>("templates/bedroom/BedtimeBook.json", {1, 0.1f, 1});
    ASSERT_NE(book, nullptr);
    EXPECT_NE(book->PhysicAgent(), nullptr);
    EXPECT_NE(book->highlight.get(), nullptr);
    ASSERT_NE(book->openVisual.get(), nullptr);
    ASSERT_NE(book->closeVisual.get(), nullptr);
    // The book ships closed: exactly one of its two visuals is active.
    EXPECT_FALSE(book->openVisual->activeSelf());
    EXPECT_TRUE(book->closeVisual->activeSelf());
    EXPECT_EQ(book->gameObject()->layer(), interact_testing::kInteractableLayer);
    EXPECT_EQ(book->pickBookStep.get(), nullptr);

    auto* chair = PlaceOf<ReadingChair>("templates/bedroom/ReadingChair.json", {-2, 0, 2});
    ASSERT_NE(chair, nullptr);
    EXPECT_NE(chair->highlight.get(), nullptr);
    ASSERT_NE(chair->readingPoint.get(), nullptr);
    ASSERT_NE(chair->progress.get(), nullptr);
    EXPECT_FALSE(chair->progress->activeSelf());
    EXPECT_NE(chair->slider.get(), nullptr);
    EXPECT_FLOAT_EQ(chair->processTime, 3);
    // Quest steps and the reading's channel stay unset in the template; whoever places the chair
    // assigns them.
    EXPECT_EQ(chair->sittingStep.get(), nullptr);
    EXPECT_EQ(chair->doneBedTimeReading.get(), nullptr);
    InteractableTemplate* sit = SitInteractable(chair);
    ASSERT_NE(sit, nullptr);
    EXPECT_EQ(sit->gameObject()->layer(), interact_testing::kInteractableLayer);
    EXPECT_NE(sit->GetComponent<engine::BoxCollider>(), nullptr);
    // Exactly one call is wired, so one use of the child reaches the chair once.
    ASSERT_EQ(sit->onInteract.calls().size(), 1u);
    EXPECT_EQ(sit->onInteract.calls()[0].call, "Interact");

    auto* bed = PlaceOf<MomRoomBed>("templates/bedroom/MomRoomBed.json", {2, 0, 3});
    ASSERT_NE(bed, nullptr);
    EXPECT_NE(bed->highlight.get(), nullptr);
    ASSERT_NE(bed->interactable.get(), nullptr);
    EXPECT_EQ(bed->interactable->layer(), interact_testing::kInteractableLayer);
    auto* reach = bed->interactable->GetComponent<InteractableCollider>();
    ASSERT_NE(reach, nullptr);
    // The collider sits on a child but answers for the bed, which is why focusing it later yields
    // the bed itself.
    EXPECT_EQ(reach->ParentInteractable(), bed);
}

TEST_F(BedroomTemplatesTest, ThePlayerSitsInTheChairThroughItsInteractableAndReadsHerBook) {
    auto* book = PlaceOf<BedtimeBook>("templates/bedroom/BedtimeBook.json", {1, 0.1f, 1});
    auto* chair = PlaceOf<ReadingChair>("templates/bedroom/ReadingChair.json", {0, 0, 1.9f});
    ASSERT_NE(book, nullptr);
    ASSERT_NE(chair, nullptr);
    chair->sittingStep = Step("sitting");
    chair->readingStep = Step("reading");
    book->pickBookStep = Step("pickBook");
    Frame();
    // Using the book only starts the pick-up; the second call is the grab moment that makes it the
    // carried item. It must be in her hands before she sits for the chair to open it.
    book->Interact(data);
    interact->TryPickCurrentCarryingItem();
    ASSERT_EQ(data->CarryingItem(), book);
    EXPECT_TRUE(Step("pickBook")->IsDone());

    InteractableTemplate* sit = SitInteractable(chair);
    ASSERT_NE(sit, nullptr);
    // The point is given in the interactable's own space, so the aim follows the chair wherever it
    // is placed.
    Look(sit->transform()->TransformPoint({0, 0.5f, 0}));
    Frame();
    // The focus is the child, yet the highlight that lights up is the chair's.
    ASSERT_EQ(data->FocusingItem(), sit);
    EXPECT_TRUE(chair->highlight->enabled());
    Press(seat_testing::kInteract);
    EXPECT_TRUE(chair->InUse());

    // The chair is in use from the press, but she is seated, and the reading starts, only once the
    // glide is over.
    world.Advance(seat_testing::kGlide);
    ASSERT_TRUE(chair->IsSeated());
    EXPECT_TRUE(Step("sitting")->IsDone());
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::SisterReading);
    EXPECT_TRUE(book->IsOpen());
    EXPECT_TRUE(HoldsBook());
    EXPECT_TRUE(chair->progress->activeSelf());
    Press(seat_testing::kInteract);  // a second use while reading changes nothing
    EXPECT_TRUE(chair->IsReading());

    // With the template's 3 seconds this runs 3.1, enough to pass the end of the reading.
    world.Advance(chair->processTime + 0.1f);
    EXPECT_TRUE(Step("reading")->IsDone());
    EXPECT_FALSE(book->IsOpen());
    EXPECT_TRUE(book->IsCanThrow());
    EXPECT_FALSE(chair->progress->activeSelf());

    // Walking off is what ends the visit: the sitting step is undone and the chair is free again.
    Walk();
    EXPECT_FALSE(Step("sitting")->IsDone());
    EXPECT_FALSE(chair->InUse());
}

TEST_F(BedroomTemplatesTest, GoingToBedTakesTheBedOutOfReach) {
    auto* bed = PlaceOf<MomRoomBed>("templates/bedroom/MomRoomBed.json", {0, 0, 2.3f});
    ASSERT_NE(bed, nullptr);
    bed->goToBedStep = Step("goToBed");
    Frame();
    Look({0, 0.5f, 1.5f});
    Frame();
    ASSERT_EQ(data->FocusingItem(), bed);
    EXPECT_TRUE(bed->highlight->enabled());
    Press(seat_testing::kInteract);
    EXPECT_TRUE(Step("goToBed")->IsDone());
    // The focus is worked out per frame, so one more is needed before the bed, now out of reach,
    // drops out of it.
    Frame();
    EXPECT_EQ(data->FocusingItem(), nullptr);
    EXPECT_FALSE(bed->highlight->enabled());
}

// What the chair's interactable and the quests' authored events call.
TEST(BedroomOperations, AreRegisteredWithTheArgumentTheyTake) {
    using K = engine::ArgKind;
    // Comparing the whole list means each operation has one registered form, taking exactly this
    // kind of argument.
    EXPECT_EQ(testing::FormsOf("ReadingChair", "Interact"), std::vector<K>{K::Object});
    EXPECT_EQ(testing::FormsOf("ReadingChair", "Highlight"), std::vector<K>{K::Bool});
    EXPECT_EQ(testing::FormsOf("BedtimeBook", "SetCanThrow"), std::vector<K>{K::Bool});
}

}  // namespace
}  // namespace game
