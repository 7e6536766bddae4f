// The shipped baby and its furniture and care items: each template loads, is wired to its
// parts, and does its job when used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameplay/interact/InteractableCollider.h"
#include "game/gameplay/interact/interact_items/baby/BabyCabinet.h"
#include "game/gameplay/interact/interact_items/baby/BabyCradle.h"
#include "game/gameplay/interact/interact_items/baby/BabyPowder.h"
#include "game/gameplay/interact/interact_items/baby/BathShower.h"
#include "game/gameplay/interact/interact_items/baby/BathSoap.h"
#include "game/gameplay/interact/interact_items/baby/Bathtub.h"
#include "game/gameplay/interact/interact_items/baby/ChangingTable.h"
#include "game/gameplay/interact/interact_items/baby/DirtyDiaper.h"
#include "game/gameplay/interact/interact_items/baby/MilkBottle.h"
#include "game/gameplay/interact/interact_items/baby/MilkPowderBox.h"
#include "game/gameplay/interact/interact_items/baby/NewDiaper.h"
#include "game/gameplay/interact/interact_items/baby/Toothpaste.h"
#include "game/gameplay/interact/interact_items/baby/WashingFaucet.h"
#include "game/gameplay/interact/interact_items/baby/WaterFaucet.h"
#include "game/gameplay/interact/interact_items/garden/SwingChair.h"
#include "tests/game/gameplay/interact/baby/BabyTestSupport.h"

namespace game {
namespace {

using baby_testing::BabyFixture;
using engine::GameObject;

// Tests here place the shipped templates in the fixture's room and check their wiring before using
// them. There is no shared set-up beyond the fixture's, so each test places what it needs, and the
// player's hands are empty until a test calls Hold.
class BabyTemplatesTest : public BabyFixture {
protected:
    // Every baby place of the template, wired to its own points and touch area.
    static void ExpectPlaceWired(BabyPlace* place) {
        // Adds the place's name to any failure message; the helper is called in loops, where the
        // failing place would otherwise be hard to tell.
        SCOPED_TRACE(place->gameObject()->name());
        ASSERT_NE(place->placeTrans.get(), nullptr);
        ASSERT_NE(place->OutPos.get(), nullptr);
        // Asserted, as the collider is dereferenced below. A failure leaves this helper only, and
        // the calling test carries on.
        ASSERT_NE(place->interactCollider.get(), nullptr);
        EXPECT_NE(place->highlight.get(), nullptr);
        EXPECT_TRUE(place->babyPrefab);
        // Holds for an empty place only, because the touch area goes off while a baby is inside.
        // Callers must take the baby out first.
        EXPECT_TRUE(place->interactCollider->enabled());
    }
};

TEST_F(BabyTemplatesTest, TheBabyIsWiredToItsControllersAndTouchAreas) {
    // The saved place is kept as an int, hence the cast. It is set before the baby is placed, so
    // its start-up meets this value.
    gm->data.user.babyPlace = static_cast<int>(BabyPlaceType::HighChair);
    GameObject* go = Place("templates/baby/Baby.json", {0, 0.1f, 1.2f});
    ASSERT_NE(go, nullptr);
    Frame();
    auto* baby = go->GetComponent<Baby>();
    ASSERT_NE(baby, nullptr);
    EXPECT_TRUE(baby->BathController);
    EXPECT_TRUE(baby->DiaperChangeController);
    EXPECT_TRUE(baby->SleepController);
    EXPECT_TRUE(baby->DrinkController);
    EXPECT_TRUE(baby->DirtyPlay);
    EXPECT_TRUE(baby->BabyAnimation);
    EXPECT_TRUE(baby->BubbleController);
    ASSERT_TRUE(baby->DiaperChangeController->bodyDiaper);
    EXPECT_TRUE(baby->DiaperChangeController->dirtyDiaperPrefab);
    // One area each for Lying and Sitting, the two postures looked up below.
    EXPECT_EQ(baby->interactablesByPosture.Count(), 2u);
    // The posture event keeps the matching touch area on.
    baby->SetBabyPosture(BabyPosture::Sitting);
    EXPECT_TRUE(baby->interactablesByPosture[BabyPosture::Sitting]->gameObject()->activeSelf());
    EXPECT_FALSE(baby->interactablesByPosture[BabyPosture::Lying]->gameObject()->activeSelf());
    baby->SetBabyPosture(BabyPosture::Lying);
    EXPECT_TRUE(baby->interactablesByPosture[BabyPosture::Lying]->gameObject()->activeSelf());
}

TEST_F(BabyTemplatesTest, EachPlaceTemplateIsWiredAndTakesTheBaby) {
    gm->data.user.babyPlace = 99;  // the cradle
    struct Case {
        std::string path;
        BabyPlaceType type;
    };
    // Each case pairs a template with the place type it must carry. The component is looked up as
    // BabyPlace, so places with a class of their own, such as the bathtub, are found the same way.
    const std::vector<Case> cases = {
        {"templates/baby/Cradle.json", BabyPlaceType::Cradle},
        {"templates/baby/ChangingTable.json", BabyPlaceType::ChangingTable},
        {"templates/baby/HighChair.json", BabyPlaceType::HighChair},
        {"templates/baby/Swing.json", BabyPlaceType::Swing},
        {"templates/baby/Bathtub.json", BabyPlaceType::Bathtub},
        {"templates/baby/Cabinet.json", BabyPlaceType::Cabinet},
    };
    // One baby serves the whole loop, so each round has to end with it out of the place.
    Baby* baby = MakeBaby();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        GameObject* go = Place(c.path, {0, 0, 2.5f});
        ASSERT_NE(go, nullptr);
        Frame();
        auto* place = go->GetComponent<BabyPlace>();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->placeType, c.type);
        if (c.type == BabyPlaceType::Cradle) {
            // The saved place starts a baby here.
            EXPECT_TRUE(place->IsBabyInside());
            // Emptied before the wiring check, which wants the touch area on, and before the
            // carried baby is offered to the same cradle.
            place->BabyInside()->GetOut();
            Frame();
        }
        ExpectPlaceWired(place);
        // The cabinet gets the type and wiring checks but is not offered the baby.
        if (c.type != BabyPlaceType::Cabinet) {
            Hold(baby);
            Frame();
            PutIn(place);
            EXPECT_EQ(baby->CurrentPlace(), place);
            // The place decides the posture: going in, the baby takes whichever one the template
            // names.
            EXPECT_EQ(baby->CurrentPosture(), place->posture);
            EXPECT_FALSE(place->interactCollider->enabled());
            // Taken out before the place is destroyed, so the shared baby is not left pointing at
            // a place that is gone.
            baby->GetOut();
            Frame();
        }
        // The next template goes to the same spot, 0, 0, 2.5, so this one has to be gone by then;
        // the frame after lets the removal take effect.
        engine::Object::Destroy(go);
        Frame();
    }
}

TEST_F(BabyTemplatesTest, TheCabinetKeepsTheSavedPlaceAndTheSeesawHasTwoSeats) {
    GameObject* cabinet = Place("templates/baby/Cabinet.json", {2, 0, 2});
    ASSERT_NE(cabinet, nullptr);
    // With this off, putting the baby in the cabinet is not meant to replace the place saved for
    // it.
    EXPECT_FALSE(cabinet->GetComponent<BabyCabinet>()->storeBabyPlace);
    GameObject* seesaw = Place("templates/baby/Seesaw.json", {-2, 0, 2});
    ASSERT_NE(seesaw, nullptr);
    std::vector<BabyPlace*> seats = seesaw->GetComponentsInChildren<BabyPlace>();
    // Fatal, because the seats are indexed next. Their order counts too: the left seat must come
    // before the right one in the template.
    ASSERT_EQ(seats.size(), 2u);
    EXPECT_EQ(seats[0]->placeType, BabyPlaceType::SeesawLeft);
    EXPECT_EQ(seats[1]->placeType, BabyPlaceType::SeesawRight);
    for (BabyPlace* seat : seats)
        ExpectPlaceWired(seat);
}

TEST_F(BabyTemplatesTest, TheBathtubShowerAndSwingAreWired) {
    GameObject* tubGo = Place("templates/baby/Bathtub.json", {0, 0, 2.5f});
    auto* tub = tubGo->GetComponent<Bathtub>();
    ASSERT_NE(tub, nullptr);
    ASSERT_TRUE(tub->bathShower);
    // The link runs both ways: the tub knows its shower, and the shower must point back at this
    // very tub.
    EXPECT_EQ(tub->bathShower->bathTub.get(), tub);
    EXPECT_TRUE(tub->waterLevel);
    // The water surface moves between these two heights, so the full mark has to lie above the
    // empty one for it to rise.
    EXPECT_GT(tub->waterMaxPos.y, tub->waterMinPos.y);
    EXPECT_TRUE(tub->bathShower->CanInteract(data));
    // Tapped with empty hands and no baby in the tub: the shower still turns on, and its effect
    // shows at once, without a frame in between.
    tub->bathShower->Interact(data);
    EXPECT_TRUE(tub->bathShower->IsActive());
    EXPECT_TRUE(tub->bathShower->showeringEffect->activeSelf());

    GameObject* swingGo = Place("templates/baby/Swing.json", {3, 0, 2.5f});
    auto* swing = swingGo->GetComponent<SwingChair>();
    ASSERT_NE(swing, nullptr);
    EXPECT_TRUE(swing->chair);
    EXPECT_TRUE(swing->rotate);
    // A push swings it and marks the push step; taking the baby out brings it to rest.
    EXPECT_EQ(swing->onPush.calls().size(), 2u);
    EXPECT_EQ(swing->onBabyOut.calls().size(), 1u);
    // The foot of its post stands for it while the baby sits in it (its own area is off then).
    engine::Transform* push = swingGo->transform()->Find("PushArea");
    ASSERT_NE(push, nullptr);
    auto* area = push->gameObject()->GetComponent<InteractableCollider>();
    ASSERT_NE(area, nullptr);
    // The area sits on a child object but answers for the swing, so a tap on the post reaches the
    // swing itself. The cast makes both sides the same interface pointer for the comparison.
    EXPECT_EQ(area->ParentInteractable(), static_cast<IInteractable*>(swing));
}

TEST_F(BabyTemplatesTest, TheCareItemsAreCarryableAndKnowTheirHome) {
    const std::vector<std::string> items = {"BathSoap", "BabyPowder", "MilkBottle", "NewDiaper",
                                            "DirtyDiaper"};
    // Looked up through the shared base class, so one loop covers five different items. Each must
    // have its physics agent, be throwable and accept a tap from empty hands.
    for (const std::string& name : items) {
        SCOPED_TRACE(name);
        GameObject* go = Place("templates/baby/" + name + ".json", {0.4f, 0.1f, 1});
        ASSERT_NE(go, nullptr);
        auto* item = go->GetComponent<BasePickableItem>();
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->PhysicAgent());
        EXPECT_TRUE(item->IsCanThrow());
        EXPECT_TRUE(item->CanInteract(data));
    }
    auto* bottle =
        Place("templates/baby/MilkBottle.json", {0, 0.1f, 1})->GetComponent<MilkBottle>();
    EXPECT_TRUE(bottle->lid);
    EXPECT_TRUE(bottle->lidContainer);
    EXPECT_TRUE(bottle->autoComebackRoot);
    EXPECT_TRUE(bottle->washBottleStep);
    auto* soap = Place("templates/baby/BathSoap.json", {0, 0.1f, 1})->GetComponent<BathSoap>();
    EXPECT_TRUE(soap->autoComebackRoot);
    auto* box =
        Place("templates/baby/MilkPowderBox.json", {0, 0.1f, 1})->GetComponent<MilkPowderBox>();
    ASSERT_NE(box, nullptr);
    // Nothing is in hand at this point, and the powder box refuses an empty-handed tap, unlike the
    // items in the loop.
    EXPECT_FALSE(box->CanInteract(data));
}

TEST_F(BabyTemplatesTest, TheKitchenTapsAndTheToothpasteAreWired) {
    // The sink washes her own hands when they are empty; the warm-water tap wants a bottle.
    auto* sink =
        Place("templates/baby/WashingFaucet.json", {0, 0.9f, 1})->GetComponent<WashingFaucet>();
    ASSERT_NE(sink, nullptr);
    ASSERT_TRUE(sink->standPoint);
    ASSERT_TRUE(sink->waterFlow);
    EXPECT_TRUE(sink->highlight);
    // The water must start switched off, since the template is checked before anyone has used the
    // tap.
    EXPECT_FALSE(sink->waterFlow->activeSelf());
    // The faucet is placed at a height of 0.9, so its stand point must lie more than 0.8 below it
    // to pass. The position read is the world one.
    EXPECT_LT(sink->standPoint->position().y, 0.1f) << "she stands on the floor";
    EXPECT_TRUE(sink->CanInteract(data));

    auto* tap = Place("templates/baby/WaterFaucet.json", {1, 0.9f, 1})->GetComponent<WaterFaucet>();
    ASSERT_NE(tap, nullptr);
    ASSERT_TRUE(tap->standPoint);
    ASSERT_TRUE(tap->waterFlow);
    EXPECT_TRUE(tap->highlight);
    EXPECT_FALSE(tap->waterFlow->activeSelf());
    // The same empty hands that the sink accepts are refused here, which tells the two taps apart.
    EXPECT_FALSE(tap->CanInteract(data));

    auto* paste = Place("templates/baby/Toothpaste.json", {2, 0.9f, 1})->GetComponent<Toothpaste>();
    ASSERT_NE(paste, nullptr);
    EXPECT_FALSE(paste->CanInteract(data));
    // Checked although the toothpaste refuses the tap: it must have a load parent even while it
    // cannot be used.
    EXPECT_TRUE(paste->GetLoadParent());
}

}  // namespace
}  // namespace game
