/*
 * Checks the microwave's door, its cook and the slot that holds the item. What Interact does
 * depends on the hands and the door: empty hands turn the door, a cookable item first opens a
 * closed door and then goes into an empty slot, and anything else is refused. A cook runs from the
 * item entering the slot, through the door closing, to smoke and sound for the length of the clip,
 * and the item then stays inside until it is grabbed. The tests move time by hand, so within a
 * test the advances add up and each check depends on those before it.
 */
#include "game/gameplay/interact/interact_items/kitchen/Microwave.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/QuaternionMath.h"
#include "tests/game/gameplay/interact/kitchen/ApplianceTestSupport.h"

namespace game {
namespace {

using appliance_testing::ApplianceFixture;
using engine::QuaternionMath;
using engine::Vector3;

class MicrowaveTest : public ApplianceFixture {
protected:
    void SetUp() override {
        ApplianceFixture::SetUp();
        microwave = MakeMicrowave();
        Frame();
    }
    // Degrees between the door's local rotation and the Euler angles.
    float DoorOff(Vector3 euler) {
        // Measures the angle between two rotations instead of comparing Euler numbers, so equal
        // turns written differently, such as -90 and 270, are 0 degrees apart.
        return QuaternionMath::Angle(microwave->rot->localRotation(), QuaternionMath::Euler(euler));
    }
    bool Smoking() { return microwave->smokeEffect->activeSelf(); }
    Microwave* microwave = nullptr;
};

TEST_F(MicrowaveTest, TheDoorTurnsOpenAndClosedOverAThirdOfASecondWithItsSounds) {
    EXPECT_FALSE(microwave->IsActive());
    EXPECT_FALSE(Smoking());
    EXPECT_TRUE(microwave->CanInteract(data));

    microwave->Interact(data);
    EXPECT_TRUE(microwave->IsActive());
    EXPECT_EQ(Plays("MicrowaveOpen"), 1);
    // Less than half of the turn's third of a second, so the door must still be well short of its
    // end.
    world.Advance(0.15f);
    EXPECT_GT(DoorOff(Microwave::OpenLocalRotation()), 5);  // still turning
    // 0.15 + 0.2 = 0.35 s in all, just past the third of a second the turn takes.
    world.Advance(0.2f);
    EXPECT_LT(DoorOff(Microwave::OpenLocalRotation()), 0.01f);
    EXPECT_TRUE(microwave->mainCollider->enabled());  // nothing inside

    microwave->Interact(data);
    EXPECT_FALSE(microwave->IsActive());
    EXPECT_EQ(Plays("MicrowaveClose"), 1);
    world.Advance(0.35f);
    EXPECT_LT(DoorOff(Microwave::CloseLocalRotation()), 0.01f);
    EXPECT_EQ(Plays("MicrowaveOpen"), 1);
}

TEST_F(MicrowaveTest, AToggleWhileTheDoorMovesTurnsItBackFromWhereItIs) {
    microwave->Toggle();
    world.Advance(0.15f);
    // Measured from the closed end, so a smaller value after the second toggle means the door is
    // already on its way back.
    const float halfway = DoorOff(Microwave::CloseLocalRotation());
    microwave->Toggle();
    world.Advance(0.05f);
    EXPECT_LT(DoorOff(Microwave::CloseLocalRotation()), halfway);  // not on to the open end
    // 0.05 + 0.3 = 0.35 s since the second toggle, enough even for a full turn.
    world.Advance(0.3f);
    EXPECT_LT(DoorOff(Microwave::CloseLocalRotation()), 0.01f);
    EXPECT_FALSE(microwave->IsActive());
}

TEST_F(MicrowaveTest, AnItemItCannotCookDoesNothingNotEvenOpenTheDoor) {
    // Both rounds use the same microwave. The closed round comes first, and as the refusal leaves
    // the door shut, the second round opens it itself.
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "door open" : "door closed");
        if (open) OpenDoor(microwave);
        auto* book = MakeItem("Book", {0.5f, 0.1f, 1});
        Hold(book);
        // Counted after the door was opened for this round, so that opening's sound is not taken
        // for a reaction to the book.
        const int opens = Plays("MicrowaveOpen");
        const int closes = Plays("MicrowaveClose");
        EXPECT_TRUE(microwave->CanInteract(data));  // only its use is refused
        microwave->Interact(data);
        // Longer than a door turn, so a movement or a cook that started late would show in the
        // checks.
        world.Advance(0.5f);
        EXPECT_EQ(microwave->IsActive(), open);
        EXPECT_EQ(Plays("MicrowaveOpen"), opens);
        EXPECT_EQ(Plays("MicrowaveClose"), closes);
        EXPECT_EQ(data->CarryingItem(), book);
        EXPECT_EQ(microwave->place->childCount(), 0);
        EXPECT_FALSE(microwave->InUse());
        // Empties the hands so that the next round can hold a new book.
        interact->ForceReleaseOnHandItem(true);
        Frame();
    }
}

TEST_F(MicrowaveTest, ACookableItemOpensTheClosedDoorAndStaysInTheHands) {
    RawBread* bread = MakeBread("Bread");
    Hold(bread);
    // With the door closed, one interaction only opens it; the bread would need another to go into
    // the slot.
    microwave->Interact(data);
    EXPECT_TRUE(microwave->IsActive());
    EXPECT_EQ(data->CarryingItem(), bread);
    EXPECT_FALSE(microwave->InUse());
    EXPECT_EQ(microwave->place->childCount(), 0);
}

TEST_F(MicrowaveTest, TheCookPutsTheItemInClosesTheDoorAndSmokesForTheClip) {
    // The door has to be open first, or the interaction with the bread would only open it.
    OpenDoor(microwave);
    RawBread* bread = MakeBread("Bread");
    Hold(bread);
    ASSERT_TRUE(microwave->CanInteract(data));
    microwave->Interact(data);
    // In use from the moment the item goes in, before the door starts to close, so no second
    // interaction can slip in between.
    EXPECT_TRUE(microwave->InUse());
    EXPECT_FALSE(microwave->CanInteract(data));
    EXPECT_TRUE(data->IsNotCarryingItem());
    EXPECT_FALSE(bread->IsInHand());
    EXPECT_EQ(microwave->CurrentCookable(), bread);
    EXPECT_EQ(bread->transform()->parent(), microwave->place.get());
    EXPECT_EQ(bread->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_TRUE(bread->GetComponent<engine::Rigidbody>()->isKinematic());  // sits still
    EXPECT_TRUE(microwave->IsActive());
    EXPECT_FALSE(Smoking());

    // The cook's time is followed from here: at 0.25 s the door has begun to close but smoke and
    // sound wait until it is shut.
    world.Advance(0.25f);
    EXPECT_FALSE(microwave->IsActive());  // closing
    EXPECT_EQ(Plays("MicrowaveClose"), 1);
    EXPECT_FALSE(Smoking());
    EXPECT_FALSE(microwave->cookSound->IsPlaying());

    // Now at 0.45 s. The clip therefore began between 0.25 and 0.45 s, and its 1.5 s must end
    // between 1.75 and 1.95 s.
    world.Advance(0.2f);
    EXPECT_TRUE(Smoking());
    EXPECT_TRUE(microwave->cookSound->IsPlaying());
    microwave->Interact(data);  // in use: the door stays shut
    EXPECT_FALSE(microwave->IsActive());

    // At 1.75 s, the earliest moment the clip could end, the cook still runs.
    world.Advance(1.3f);  // 1.5 s of clip, some of it left
    EXPECT_TRUE(Smoking());
    EXPECT_TRUE(microwave->InUse());
    // At 2.0 s, past the latest possible end, it is over.
    world.Advance(0.25f);
    EXPECT_FALSE(Smoking());
    EXPECT_FALSE(microwave->InUse());
    // The end of the cook neither opens the door nor gives the item up; the player has to do both.
    EXPECT_EQ(microwave->CurrentCookable(), bread);
    EXPECT_EQ(bread->transform()->parent(), microwave->place.get());
    EXPECT_FALSE(microwave->IsActive());

    // Opened, the item inside can be looked at: the body's collider is off until it is taken.
    microwave->Interact(data);
    EXPECT_TRUE(microwave->IsActive());
    EXPECT_FALSE(microwave->mainCollider->enabled());
    // Taking the bread has two stages: the interaction starts the pick, and only the grab moves it
    // to the hand, empties the slot and turns the body's collider back on.
    bread->Interact(data);
    EXPECT_EQ(microwave->CurrentCookable(), bread);  // not in the hand before the grab
    GrabMoment();
    EXPECT_EQ(microwave->CurrentCookable(), nullptr);
    EXPECT_TRUE(microwave->mainCollider->enabled());
    EXPECT_EQ(bread->transform()->parent(), twoHand);
}

TEST_F(MicrowaveTest, ASecondItemIntoAnOpenMicrowaveWhoseSlotHoldsTheFirstDoesNothing) {
    RawBread* first = MakeBread("First");
    CookInside(microwave, first);
    OpenDoor(microwave);
    RawBread* second = MakeBread("Second", {-0.5f, 0.1f, 1});
    Hold(second);
    EXPECT_TRUE(microwave->CanInteract(data));
    microwave->Interact(data);
    world.Advance(0.5f);
    // No cook started and the door is still open: a filled slot refuses the item instead of
    // replacing the first.
    EXPECT_FALSE(microwave->InUse());
    EXPECT_TRUE(microwave->IsActive());
    EXPECT_EQ(data->CarryingItem(), second);
    EXPECT_TRUE(second->IsInHand());
    EXPECT_EQ(microwave->place->childCount(), 1);
    EXPECT_EQ(microwave->CurrentCookable(), first);
}

TEST_F(MicrowaveTest, OnlyTheItemInsideLeavingMakesTheMicrowaveForgetIt) {
    struct Case {
        const char* name;
        // The microwave must notice its item leaving in both rows, so it cannot rely on the event
        // alone, nor take each such event for its own item's.
        bool ofTheKind;  // its kind raises a picked event
    };
    const Case cases[] = {{"a kind with a picked event", true}, {"no picked event", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Microwave* oven = MakeMicrowave();
        RawBread* inside = MakeBread("Inside", {0.5f, 0.1f, 1}, c.ofTheKind);
        CookInside(oven, inside);
        OpenDoor(oven);
        // With the item inside the collider is off, so its coming back on later is a sign that the
        // microwave forgot the item.
        ASSERT_FALSE(oven->mainCollider->enabled());

        // Another slice of the same kind taken elsewhere raises the same event.
        RawBread* other = MakeBread("Other", {-0.5f, 0.1f, 1});
        Hold(other);
        // Gives the microwave a frame to react to the other slice before the checks that it did
        // not.
        Frame();
        EXPECT_EQ(oven->CurrentCookable(), inside);
        EXPECT_FALSE(oven->mainCollider->enabled());
        interact->ForceReleaseOnHandItem(true);

        Hold(inside);
        Frame();
        EXPECT_EQ(oven->CurrentCookable(), nullptr);
        EXPECT_TRUE(oven->mainCollider->enabled());
        interact->ForceReleaseOnHandItem(true);
        Frame();
    }
}

TEST_F(MicrowaveTest, TheCookLastsTheLengthOfTheCookSoundsClip) {
    EXPECT_FLOAT_EQ(microwave->CookTime(), 1.5f);
    // First a sound without a clip, then no sound at all; both fall back to the fixed time. The
    // order matters, as the clip is reached through the sound.
    microwave->cookSound->Source()->SetClip(nullptr);
    EXPECT_FLOAT_EQ(microwave->CookTime(), Microwave::kCookTimeWithoutClip);
    microwave->cookSound = nullptr;
    EXPECT_FLOAT_EQ(microwave->CookTime(), Microwave::kCookTimeWithoutClip);
}

// The stove's next dish clears the previous one away only when it lies loose.
TEST_F(MicrowaveTest, TheStoveKeepsItsPreviousDishWhileItIsInTheMicrowave) {
    struct Case {
        const char* name;
        bool intoMicrowave;
        bool kept;
    };
    const Case cases[] = {{"in the microwave", true, true}, {"left on the floor", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Microwave* oven = MakeMicrowave();
        Cooker* stove = MakeStove();
        // Makes one dish from start to finish: both ingredients go in by hand, the stove cooks,
        // and the last interaction, with empty hands, takes the dish.
        auto cook = [&] {
            for (const char* id : {"egg", "tomato"}) {
                Hold(MakeIngredient(id));
                stove->Interact(data);
            }
            Cook();
            stove->Interact(data);
        };
        cook();
        CookedDish* first = stove->CookResult();
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(data->CarryingItem(), first);
        // Turns false once the dish is destroyed, which the raw pointer cannot tell.
        engine::Ref<CookedDish> firstRef(first);
        if (c.intoMicrowave) {
            GrabMoment();
            interact->ForceReleaseOnHandItem(false);
            CookInside(oven, first);
            ASSERT_EQ(first->transform()->parent(), oven->place.get());
        } else {
            interact->ForceReleaseOnHandItem(false);
        }

        // The second dish is what makes the stove clear the first, so the first has to be in its
        // place, oven or floor, before this.
        cook();
        Frame();
        EXPECT_EQ(static_cast<bool>(firstRef), c.kept);
        ASSERT_NE(stove->CookResult(), nullptr);
        EXPECT_NE(stove->CookResult(), first);
        // Only in this row does the first dish still exist, so only here may it be read through
        // the pointer.
        if (c.kept) {
            EXPECT_EQ(first->transform()->parent(), oven->place.get());
        }
        interact->ForceReleaseOnHandItem(true);
        Frame();
    }
}

}  // namespace
}  // namespace game
