// The shipped templates of the fridge, the microwave, the toaster and the breads: loaded from
// the repository's assets, wired to their parts, and used the way the player uses them.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/QuaternionMath.h"
#include "engine/core/Instantiate.h"
#include "engine/rendering/ParticleSystem.h"
#include "game/gameplay/interact/InteractableCollider.h"
#include "game/gameplay/interact/interact_items/door/OneWayDoor.h"
#include "game/gameplay/interact/interact_items/kitchen/Fridge.h"
#include "game/gameplay/misc/EatingEventHandler.h"
#include "game/gameplay/misc/PlaySoundHelper.h"
#include "tests/game/gameplay/interact/kitchen/ApplianceTestSupport.h"

namespace game {
namespace {

using appliance_testing::ApplianceFixture;
using engine::GameObject;
using engine::QuaternionMath;
using engine::Vector3;

// Checks asset files by using them: a test places a shipped template, asserts that its components
// are wired to the right parts, then plays one use of it with the fixture's player. Pointers such
// as the door, the slot or the loaf are checked with ASSERT before they are followed, so a
// template that lost a part ends the test there instead of crashing it. Door moves, cooking and
// toasting progress as the world is advanced, so the waits belong to the sequence. Where the gaze
// matters, a point is looked at first and the interaction then goes to whatever took the focus.
class ApplianceTemplatesTest : public ApplianceFixture {
protected:
    // A copy of a shipped template at `position`, its front turned toward the player.
    GameObject* Place(const std::string& path, Vector3 position) {
        // The qualified name is needed: this two-argument Place hides the inherited one, so an
        // unqualified call with three arguments would not compile.
        return InteractFixture::Place(path, position, 180);
    }
};

// The same point is looked at three times, and the door's state decides whether the door or the
// loaf answers.
TEST_F(ApplianceTemplatesTest, TheFridgeDoorHidesTheLoafUntilItIsOpen) {
    GameObject* fridgeGo = Place("templates/kitchen/Fridge.json", {0, 0, 1.2f});
    ASSERT_NE(fridgeGo, nullptr);
    auto* fridge = fridgeGo->GetComponentInChildren<Fridge>();
    ASSERT_NE(fridge, nullptr);
    EXPECT_EQ(fridge->gameObject()->name(), "Body");
    EXPECT_NE(fridge->highlightEffect.get(), nullptr);
    auto* door = fridgeGo->GetComponentInChildren<OneWayDoor>();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->pivot.get(), door->transform());
    EXPECT_EQ(door->openSound, TypeSound::OpenFridge);
    EXPECT_EQ(door->closeSound, TypeSound::CloseDoor);
    EXPECT_TRUE(door->hasObstacle);
    ASSERT_NE(door->obstacle.get(), nullptr);
    // The obstacle must not carve while the door is shut; it does so once the door stands open,
    // and stops again after closing.
    EXPECT_FALSE(door->obstacle->carving());
    auto* loaf = fridgeGo->GetComponentInChildren<Loaf>();
    ASSERT_NE(loaf, nullptr);
    ASSERT_NE(loaf->rawBreadPrefab.get(), nullptr);
    EXPECT_NE(loaf->loadParent.get(), nullptr);
    EXPECT_EQ(loaf->GetComponentInParent<Fridge>(), nullptr);  // not lit with the body
    Frame();

    // The point is given in the loaf's own space, 0.055 above its origin, so the aim follows the
    // loaf if the template moves it.
    const Vector3 loafCentre = loaf->transform()->TransformPoint({0, 0.055f, 0});
    EXPECT_EQ(FocusOn(loafCentre), door);  // the closed door is in the way
    // This fails only if both halves hold: a loaf that would accept the player is fine as long as
    // it is not the one in focus.
    EXPECT_FALSE(loaf->CanInteract(data) && data->FocusingItem() == loaf);
    // The interaction goes to the focused door, so the loaf must still be out of reach here.
    interact->TryInteract();
    EXPECT_TRUE(door->IsOpen());
    EXPECT_EQ(Plays("OpenFridge"), 1);
    // Gives the door time to swing; the carving and the next gaze are checked on the settled door.
    world.Advance(0.4f);
    EXPECT_TRUE(door->obstacle->carving());

    ASSERT_EQ(FocusOn(loafCentre), loaf);
    interact->TryInteract();
    // The carried item comes back as a general pickable, so the cast also proves that the loaf
    // handed out a RawBread.
    auto* slice = dynamic_cast<RawBread*>(data->CarryingItem());
    ASSERT_NE(slice, nullptr);
    EXPECT_EQ(slice->ItemId(), "RawBread");
    EXPECT_NE(slice->PhysicAgent(), nullptr);
    EXPECT_EQ(slice->CarryType(), CarryType::TwoHandHold);

    // Closed again, the door is what she sees.
    interact->ForceReleaseOnHandItem(true);
    // Closed by a direct call, so this last part does not depend on where the player is looking.
    door->Close();
    world.Advance(0.4f);
    EXPECT_EQ(FocusOn(loafCentre), door);
    EXPECT_FALSE(door->obstacle->carving());
}

TEST_F(ApplianceTemplatesTest, TheMicrowaveCooksForItsHumAndShowsTheItemThroughItsOpenDoor) {
    // Its slot straight ahead of the player.
    GameObject* go = Place("templates/kitchen/Microwave.json", {-0.06f, 0.9f, 0.8f});
    ASSERT_NE(go, nullptr);
    auto* microwave = go->GetComponent<Microwave>();
    ASSERT_NE(microwave, nullptr);
    ASSERT_NE(microwave->rot.get(), nullptr);
    EXPECT_EQ(microwave->rot->name(), "Door");
    ASSERT_NE(microwave->place.get(), nullptr);
    EXPECT_EQ(microwave->place->name(), "Place");
    EXPECT_EQ(microwave->mainCollider.get(), go->GetComponent<engine::BoxCollider>());
    ASSERT_NE(microwave->smokeEffect.get(), nullptr);
    EXPECT_NE(microwave->smokeEffect->GetComponent<engine::ParticleSystem>(), nullptr);
    // CookInside waits for this value, so the cooking below takes about three seconds of game time
    // besides the door and hand moves.
    EXPECT_NEAR(microwave->CookTime(), 3, 0.01f);
    auto* doorCollider = microwave->rot->GetComponent<InteractableCollider>();
    ASSERT_NE(doorCollider, nullptr);
    // A hit on the door's own collider must lead back to the microwave, or the door would be a
    // dead spot for the gaze.
    EXPECT_EQ(doorCollider->ParentInteractable(), microwave);
    Frame();
    EXPECT_FALSE(microwave->smokeEffect->activeSelf());

    // The slice starts on the floor to the side, away from the line between the player and the
    // slot.
    auto* slice =
        engine::Instantiate(world.content().LoadTemplate("templates/kitchen/RawBread.json").value,
                            {1, 0.1f, 1}, QuaternionMath::identity(), nullptr);
    // Opens the door, puts the slice in and runs until cooking is over, which leaves the microwave
    // out of use with the slice inside.
    CookInside(microwave, slice->GetComponent<RawBread>());
    microwave->Interact(data);  // empty hands open it
    world.Advance(0.4f);
    // Just above the slot's origin, to hit the thin slice lying there; the same point is used
    // again once the slot is empty.
    const Vector3 item = microwave->place->position() + Vector3(0, 0.007f, 0);
    EXPECT_EQ(FocusOn(item), slice->GetComponent<RawBread>());
    interact->TryInteract();
    // TryInteract only starts the pick; the slot is checked after the moment at which the hand
    // takes the slice.
    GrabMoment();
    EXPECT_EQ(microwave->CurrentCookable(), nullptr);
    EXPECT_TRUE(microwave->mainCollider->enabled());
    EXPECT_EQ(FocusOn(item), microwave);  // empty, the body takes the gaze again
}

TEST_F(ApplianceTemplatesTest, TheToasterToastsAShippedSliceIntoAnEatableToast) {
    GameObject* go = Place("templates/kitchen/Toaster.json", {0, 0.9f, 0.8f});
    ASSERT_NE(go, nullptr);
    auto* toaster = go->GetComponent<Toaster>();
    ASSERT_NE(toaster, nullptr);
    ASSERT_NE(toaster->breadVisualRaw.get(), nullptr);
    ASSERT_NE(toaster->breadVisualToasted.get(), nullptr);
    ASSERT_NE(toaster->visualMovement.get(), nullptr);
    // The raw slice has to hang under the moving part, or it would stay in place while the carrier
    // goes down.
    EXPECT_EQ(toaster->breadVisualRaw->transform()->parent(), toaster->visualMovement.get());
    ASSERT_NE(toaster->slider.get(), nullptr);
    ASSERT_NE(toaster->progress.get(), nullptr);
    EXPECT_FALSE(toaster->progress->activeSelf());
    // The wait of 2.5 s further down is this time plus half a second of slack; a longer toast time
    // needs a longer wait.
    EXPECT_FLOAT_EQ(toaster->toastTime, 2);
    CookedDish* toastTemplate = toaster->toastedBreadPrefab.get();
    ASSERT_NE(toastTemplate, nullptr);
    ASSERT_NE(toastTemplate->dish.get(), nullptr);
    // The part after the # picks one asset out of the file, here the toast entry.
    EXPECT_EQ(toastTemplate->dish->path(), "config/kitchen/Cooking.json#toast");
    EXPECT_EQ(toastTemplate->Target(), DishServeTarget::Table);
    EXPECT_TRUE(toastTemplate->IsItemForEating());
    EXPECT_TRUE(toastTemplate->CanEat());
    EXPECT_NE(toastTemplate->eatablePrefab->GetComponent<EatingEventHandler>(), nullptr);
    EXPECT_EQ(go->GetComponent<PlaySoundHelper>()->sound, TypeSound::ToasterDone);
    Frame();

    auto* slice =
        engine::Instantiate(world.content().LoadTemplate("templates/kitchen/RawBread.json").value,
                            {1, 0.1f, 1}, QuaternionMath::identity(), nullptr);
    Hold(slice->GetComponent<RawBread>());
    ASSERT_TRUE(toaster->CanInteract(data));
    // The first use puts the held slice in and starts the toasting; the second one, after the
    // wait, hands out the toast.
    toaster->Interact(data);
    EXPECT_TRUE(toaster->breadVisualRaw->activeSelf());
    EXPECT_TRUE(toaster->progress->activeSelf());
    world.Advance(2.5f);
    EXPECT_TRUE(toaster->breadVisualToasted->activeSelf());
    EXPECT_FALSE(toaster->progress->activeSelf());
    EXPECT_EQ(Plays("ToasterDone"), 1);  // the done slot's sound
    toaster->Interact(data);
    auto* toast = dynamic_cast<CookedDish*>(data->CarryingItem());
    ASSERT_NE(toast, nullptr);
    // The id differs from the slice's RawBread, so this shows that a new item came out and not the
    // bread that went in.
    EXPECT_EQ(toast->ItemId(), "ToastedBread");
    EXPECT_EQ(toast->CarryType(), CarryType::TwoHandHold);
    EXPECT_NE(toast->PhysicAgent(), nullptr);
}

}  // namespace
}  // namespace game
