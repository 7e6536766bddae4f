// The dining table on a player rig made in code: finished pots and pans served onto it, the
// family's plates laid and cleared, the end of a seat; the carried snacks and drinks; and the
// shipped plate and food templates.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/game/gameplay/interact/kitchen/DiningTestSupport.h"

namespace game {
namespace {

using dining_testing::DiningFixture;
using dining_testing::kInteract;
using dining_testing::kThrow;
using dining_testing::kUseSecondary;
using engine::GameObject;
using engine::Vector3;

// The expectations rest on how the plates are shared: soup goes to A and B, omelette to B and C.
// The sister owns A, the father owns C, and B belongs to no family member.
class DiningTest : public DiningFixture {};

TEST_F(DiningTest, AFinishedPotServedOntoTheTableFillsItsPlatesAndGoesHome) {
    PickableCooker* pot = CookedSoup();
    // Focus follows the player's view and is updated by the next frame, so each Look() needs a
    // Frame() before the focus is read.
    Look(pot->transform()->position());
    Frame();
    ASSERT_EQ(data->FocusingItem(), pot);
    Press(kInteract);
    // The button only starts the carrying; this event stands for the moment of the grab, after
    // which the pot is really in the hand.
    events->PickCurrentItem();
    ASSERT_EQ(data->CarryingItem(), pot);
    ASSERT_TRUE(pot->IsInHand());

    Look(dining_testing::kTablePosition);
    Frame();
    EXPECT_EQ(data->FocusingItem(), table);
    EXPECT_TRUE(table->highlight->enabled());
    // Laid() gives one entry per plate: "off" for a hidden plate, otherwise the dish it shows.
    EXPECT_EQ(Laid(), "A=off B=off C=off");
    // The same button that took the pot now serves it, because the table has the focus.
    Press(kInteract);
    EXPECT_EQ(Laid(), "A=soup B=soup C=off");
    EXPECT_TRUE(Step("serve")->IsDone());
    EXPECT_TRUE(data->IsNotCarryingItem());
    EXPECT_FALSE(pot->IsInHand());
    EXPECT_EQ(pot->transform()->parent(), pot->autoComeBackRoot->Root());
    // Serving empties the pot: no dish, step 0 and the lid on again, ready for the next recipe.
    EXPECT_EQ(pot->ServedDish(), nullptr);
    EXPECT_EQ(pot->CurrentStep(), 0);
    EXPECT_TRUE(pot->lid->activeSelf());

    Frame();  // empty hands: nothing to serve
    // With the pot gone the table can't be used, so it loses both the focus and the highlight.
    EXPECT_NE(data->FocusingItem(), table);
    EXPECT_FALSE(table->highlight->enabled());
}

TEST_F(DiningTest, ADishWithoutPlatesIsStillHandedOverAndNoPlateChanges) {
    table->platesByDish.erase(table->platesByDish.begin());  // soup has no plates now
    // Lays one plate beforehand, so the test would notice if a dish without plates cleared or
    // changed others.
    table->SetUpDishForCharacter(CharacterId::Father, Dish("omelette"));
    ASSERT_EQ(Laid(), "A=off B=off C=omelette");
    PickableCooker* pot = CookedSoup();
    Hold(pot);
    ServeAtTable();
    EXPECT_EQ(Laid(), "A=off B=off C=omelette");
    // The hand-over doesn't depend on the plates: the step is marked and the pot goes home all the
    // same.
    EXPECT_TRUE(Step("serve")->IsDone());
    EXPECT_TRUE(data->IsNotCarryingItem());
    EXPECT_EQ(pot->transform()->parent(), pot->autoComeBackRoot->Root());
    // The pot was emptied too, so the same soup can't be served twice.
    EXPECT_FALSE(pot->CanServe());
}

TEST_F(DiningTest, ASecondDishTakesTheSharedPlateFromTheFirst) {
    Hold(CookedSoup());
    ServeAtTable();
    ASSERT_EQ(Laid(), "A=soup B=soup C=off");
    PickableCooker* pan = CookedOmelette();
    Hold(pan);
    ServeAtTable();
    // Plate B is in both lists and shows the later dish, while A keeps its soup, because serving
    // touches the plates of that dish alone.
    EXPECT_EQ(Laid(), "A=soup B=omelette C=omelette");
    EXPECT_TRUE(data->IsNotCarryingItem());
    EXPECT_EQ(pan->transform()->parent(), pan->autoComeBackRoot->Root());
}

TEST_F(DiningTest, OnlyAFinishedPotOrPanForTheTableMakesItUsable) {
    GameObject* dishTemplate = Template("templates/cooking/TableDish.json");
    // Makes the same omelette for any eater by overwriting the template's target. A cooked dish
    // can't be served even when its target is the table; pots and pans are what the table takes.
    auto cookedDish = [&](DishServeTarget target) {
        auto* dish =
            engine::Instantiate(dishTemplate, Vector3(0, 1, 1), engine::QuaternionMath::identity())
                ->GetComponent<CookedDish>();
        dish->target = target;
        return static_cast<IPickable*>(dish);
    };
    constexpr const char* kUntouched = "A=off B=off C=off";
    struct Case {
        const char* name;
        // A maker rather than an item, so that the item is created when its case runs and not
        // together with all the others.
        std::function<IPickable*()> carried;  // null: empty hands
        bool usable;
        const char* laid;  // after the interact button
    };
    const Case cases[] = {
        {"a finished pot of soup", [&] { return CookedSoup(); }, true, "A=soup B=soup C=off"},
        {"a finished pan", [&] { return CookedOmelette(); }, true, "A=off B=omelette C=omelette"},
        {"empty hands", nullptr, false, kUntouched},
        {"a pot with its first ingredient",
         [&] {
             PickableCooker* pot = MakePot();
             Fill(pot, {"water"});
             return pot;
         },
         false, kUntouched},
        {"a full pot still cooking",
         [&] {
             PickableCooker* pot = MakePot();
             // Both ingredients are in, but hardly any time passes before the check, so the
             // progress isn't over.
             Fill(pot, {"water", "carrot"});
             return pot;
         },
         false, kUntouched},
        {"a finished pot for the father",
         [&] {
             PickableCooker* pot = CookedSoup();
             // The soup is finished, so the target alone makes the table refuse it.
             pot->target = DishServeTarget::Father;
             return pot;
         },
         false, kUntouched},
        {"a finished pot for the sister",
         [&] {
             PickableCooker* pot = CookedSoup();
             pot->target = DishServeTarget::Sister;
             return pot;
         },
         false, kUntouched},
        {"a cooked dish for the father", [&] { return cookedDish(DishServeTarget::Father); }, false,
         kUntouched},
        {"a cooked dish for the sister", [&] { return cookedDish(DishServeTarget::Sister); }, false,
         kUntouched},
        {"a cooked dish for the table", [&] { return cookedDish(DishServeTarget::Table); }, false,
         kUntouched},
        {"a snack",
         [&] {
             return MakeItem<Food>("Apple", {0, 0.1f, 1});
         },
         false, kUntouched},
        {"some other eatable",
         [&] {
             return MakeItem<interact_testing::EatablePickable>("Bread", {0, 0.1f, 1});
         },
         false, kUntouched},
        {"an ingredient", [&] { return MakeIngredient("water"); }, false, kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IPickable* carried = c.carried ? c.carried() : nullptr;
        if (carried) Hold(carried);
        Look(dining_testing::kTablePosition);
        Frame();
        // The rule, the player's focus and the highlight are checked apart, as they must agree in
        // every case.
        EXPECT_EQ(table->CanInteract(data), c.usable);
        EXPECT_EQ(data->FocusingItem() == table, c.usable);
        EXPECT_EQ(table->highlight->enabled(), c.usable);
        Press(kInteract);
        EXPECT_EQ(Laid(), c.laid);
        // A served cooker leaves the hands; anything else must still be there after the button.
        // For empty hands both sides are null.
        EXPECT_EQ(data->CarryingItem(), c.usable ? nullptr : carried);
        // An item the table refused is still held and would spoil the next case, so it is let go
        // here.
        if (!data->IsNotCarryingItem()) interact->ForceReleaseOnHandItem(true);
        // The next case starts with an empty table.
        for (EatingPlate* plate : {plateA, plateB, plateC})
            plate->gameObject()->SetActive(false);
        // Lets the focus settle on empty hands and a cleared table before the next item is made.
        Frame();
    }
}

TEST_F(DiningTest, EachFamilyMemberLaysAndClearsOnlyTheirOwnPlates) {
    // The father's list holds just plate C, so the other two stay hidden.
    table->SetUpDishForCharacter(CharacterId::Father, Dish("omelette"));
    EXPECT_EQ(Laid(), "A=off B=off C=omelette");
    table->SetUpDishForCharacter(CharacterId::Sister, Dish("soup"));
    EXPECT_EQ(Laid(), "A=soup B=off C=omelette");
    // Laying again needs no clearing first: the new dish replaces the soup on plate A.
    table->SetUpDishForCharacter(CharacterId::Sister, Dish("cake"));  // the plate's next meal
    EXPECT_EQ(Laid(), "A=cake B=off C=omelette");
    table->SetUpDishForCharacter(CharacterId::Baby, Dish("soup"));  // no plates of her own
    // Neither the baby nor the mother has an entry for the table to find, so both calls leave the
    // plates as they are.
    table->ClearDishForCharacter(CharacterId::Mother);
    EXPECT_EQ(Laid(), "A=cake B=off C=omelette");
    table->ClearDishForCharacter(CharacterId::Father);
    EXPECT_EQ(Laid(), "A=cake B=off C=off");
    // Clearing a plate that is already hidden changes nothing.
    table->ClearDishForCharacter(CharacterId::Father);
    EXPECT_EQ(Laid(), "A=cake B=off C=off");

    // A served dish on a plate a family member then eats from.
    Hold(CookedOmelette());
    ServeAtTable();
    EXPECT_EQ(Laid(), "A=cake B=omelette C=omelette");
    // C was laid by serving, yet the father's clearing takes it away, because ownership decides
    // and not who laid the plate. B shows the same omelette and stays, as it isn't his.
    table->ClearDishForCharacter(CharacterId::Father);
    EXPECT_EQ(Laid(), "A=cake B=omelette C=off");
}

TEST_F(DiningTest, GettingOutResetsTheSeatStepAndGivesThePlayerHerInteractionBack) {
    // Before the table was ever used, it reaches the scene's player.
    DiningStep("seat")->Done();
    // Stands for the seated player, who can't interact until she gets out.
    interact->SetCanInteract(false);
    table->GetOut();
    EXPECT_FALSE(DiningStep("seat")->IsDone());
    EXPECT_TRUE(interact->CanInteractNow());

    Hold(CookedSoup());
    ServeAtTable();
    // The second round repeats the check after the table has been used, so getting out works both
    // before and after a first serving.
    DiningStep("seat")->Done();
    interact->SetCanInteract(false);
    // The forced hold works although interaction is off, so a servable pan is in her hands and the
    // missing focus can come only from the lock.
    Hold(CookedOmelette());
    Look(dining_testing::kTablePosition);
    Frame();
    EXPECT_EQ(data->FocusingItem(), nullptr);  // the player can use nothing
    table->GetOut();
    EXPECT_FALSE(DiningStep("seat")->IsDone());
    EXPECT_TRUE(interact->CanInteractNow());
    // Getting out gives the permission back, but the focus returns with the next frame.
    Frame();
    EXPECT_EQ(data->FocusingItem(), table);

    table->GetOut();  // again, with nothing to end
    EXPECT_TRUE(interact->CanInteractNow());
}

// A snack with both quest steps assigned, lying in front of the player. TakeFood() goes the
// player's own way, through focus, button and grab, instead of the forced hold.
class FoodTest : public DiningFixture {
protected:
    void SetUp() override {
        DiningFixture::SetUp();
        food = MakeItem<Food>("Apple", {0, 0.1f, 1}, ItemConfig("cup"));
        // The two steps are separate: picking marks the first and putting down resets it, while
        // eating touches the second.
        food->pickFoodConfig = DiningStep("pickFood");
        food->eatFoodConfig = DiningStep("eatFood");
        Frame();
    }
    // The player looks at the food and takes it into her hand.
    void TakeFood() {
        Look(food->transform()->position());
        Frame();
        // These checks leave the helper alone on failure; the test that called it goes on.
        ASSERT_EQ(data->FocusingItem(), food);
        Press(kInteract);
        ASSERT_EQ(data->CarryingItem(), food);
        EXPECT_FALSE(DiningStep("pickFood")->IsDone());  // not in the hand before the grab
        events->PickCurrentItem();
        ASSERT_TRUE(food->IsInHand());
    }
    Food* food = nullptr;
};

TEST_F(FoodTest, TakingTheFoodMarksItsPickStepAndPuttingItDownResetsIt) {
    int picks = 0;
    // Listens on the item's config, the same event the microwave is given below. The count shows
    // that each grab raises it once.
    food->ItemConfig()->onItemPicked.Add(this, [&] { ++picks; });
    TakeFood();
    EXPECT_TRUE(DiningStep("pickFood")->IsDone());
    // The microwave hears the same pick.
    EXPECT_EQ(static_cast<IMicrowaveCookable*>(food)->PickedEvent(),
              &food->ItemConfig()->onItemPicked);
    EXPECT_EQ(picks, 1);

    ASSERT_TRUE(interact->TryDropItem(true));
    EXPECT_TRUE(data->IsNotCarryingItem());
    EXPECT_FALSE(DiningStep("pickFood")->IsDone());

    Frame(60);  // it lands in front of her
    // Takes the same food again, to show that the reset step can be marked a second time.
    TakeFood();
    EXPECT_TRUE(DiningStep("pickFood")->IsDone());
    EXPECT_EQ(picks, 2);
    ASSERT_TRUE(food->IsCanThrow());
    // Throwing is the other way to let go of it and resets the pick step just as dropping does.
    Press(kThrow);
    EXPECT_TRUE(data->IsNotCarryingItem());
    EXPECT_FALSE(DiningStep("pickFood")->IsDone());
    EXPECT_FALSE(DiningStep("eatFood")->IsDone());
    // The listener refers to the local counter, so it has to go before the test body ends.
    food->ItemConfig()->onItemPicked.Remove(this);
}

TEST_F(FoodTest, EatingOrDrinkingMarksTheEatStepAndTheFoodStaysInTheHand) {
    for (EatType type : {EatType::Eat, EatType::Drink}) {
        SCOPED_TRACE(engine::NameOf(type));
        // The first pass leaves the step done, which would hide a second pass that marks nothing.
        DiningStep("eatFood")->ResetStep();
        food->eatType = type;
        EXPECT_EQ(food->EatType(), type);
        EXPECT_TRUE(food->CanEat());
        // The food can be eaten, yet it doesn't count as an item for eating, a separate question
        // that an eatable cooked dish answers with true.
        EXPECT_FALSE(food->IsItemForEating());
        // The second pass finds the food still in the hand, because eating doesn't use it up.
        if (!food->IsInHand()) TakeFood();
        Press(kUseSecondary);
        EXPECT_TRUE(DiningStep("eatFood")->IsDone());
        EXPECT_EQ(data->CarryingItem(), food);
        EXPECT_TRUE(food->IsInHand());
        EXPECT_TRUE(DiningStep("pickFood")->IsDone());
    }

    int completions = 0;
    DiningStep("eatFood")->ResetStep();
    // Called directly, to see the callback: it runs once, inside the call, and after the step is
    // marked.
    food->Eat(data, [&] {
        EXPECT_TRUE(DiningStep("eatFood")->IsDone());  // marked before the callback
        ++completions;
    });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(data->CarryingItem(), food);
}

// The shipped content: the plate with its three dishes and the two snacks.
class DiningContentTest : public DiningFixture {
protected:
    DishConfig* Shipped(const std::string& id) {
        // Reads the shipped file, not the test's own content. The ids soup and omelette exist in
        // both, but the plates compare config pointers, so the right file matters.
        return Load<DishConfig>("config/kitchen/Cooking.json#" + id);
    }
};

TEST_F(DiningContentTest, TheShippedPlateShowsEachShippedDishOnItsOwn) {
    GameObject* go = Place("templates/kitchen/Plate.json", {0, 0.75f, 0});
    ASSERT_NE(go, nullptr);
    auto* plate = go->GetComponent<EatingPlate>();
    ASSERT_NE(plate, nullptr);
    EXPECT_FALSE(go->activeSelf());  // an empty table shows no plates
    struct Case {
        const char* dish;
        const char* visual;
    };
    const Case cases[] = {{"soup", "Soup"}, {"omelette", "Omelette"}, {"toast", "Toast"}};
    // Stops the test on a wrong count, because the loop below indexes the entries by position.
    ASSERT_EQ(plate->dishVisuals.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].dish);
        const DishVisualEntry& entry = plate->dishVisuals[i];
        // Compares the pointers: the template and the direct load must give the same config
        // object, or a dish would not be found on the plate.
        EXPECT_EQ(entry.dish.get(), Shipped(cases[i].dish));
        ASSERT_NE(entry.visual.get(), nullptr);
        EXPECT_EQ(entry.visual->name(), cases[i].visual);
        EXPECT_EQ(entry.visual->transform()->parent(), go->transform());
        // All the visuals start hidden, so a plate that becomes active without a dish looks empty.
        EXPECT_FALSE(entry.visual->activeSelf());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dish);
        // The dishes follow each other on one plate without clearing, so each call has to hide the
        // previous visual as well as show its own.
        plate->DisplayDish(Shipped(c.dish));
        for (const DishVisualEntry& entry : plate->dishVisuals)
            EXPECT_EQ(entry.visual->activeSelf(), entry.visual->name() == c.visual)
                << entry.visual->name();
    }
    // Null is a valid argument and means an empty plate.
    plate->DisplayDish(nullptr);
    for (const DishVisualEntry& entry : plate->dishVisuals)
        EXPECT_FALSE(entry.visual->activeSelf());
}

TEST_F(DiningContentTest, TheShippedSnacksAreCarryableFood) {
    struct Case {
        const char* path;
        const char* name;
        EatType type;
    };
    const Case cases[] = {{"templates/kitchen/Apple.json", "Apple", EatType::Eat},
                          {"templates/kitchen/JuiceGlass.json", "JuiceGlass", EatType::Drink}};
    float x = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The position moves on before each use, giving x = -0.5 for the apple and 0 for the
        // glass, so the two don't lie in one spot.
        GameObject* go = Place(c.path, {x += 0.5f, 0.05f, 1});
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->name(), c.name);
        EXPECT_EQ(go->layer(), interact_testing::kInteractableLayer);
        auto* shipped = go->GetComponent<Food>();
        ASSERT_NE(shipped, nullptr);
        EXPECT_EQ(shipped->EatType(), c.type);
        EXPECT_TRUE(shipped->IsCanThrow());
        ASSERT_NE(shipped->PhysicAgent(), nullptr);
        // The physics helper must point at the collider of this same object, not at one from
        // elsewhere in the template.
        EXPECT_EQ(shipped->PhysicAgent()->col.get(), go->GetComponent<engine::Collider>());
        EXPECT_NE(go->GetComponent<engine::Rigidbody>(), nullptr);
        ASSERT_NE(shipped->highlight.get(), nullptr);
        EXPECT_FALSE(shipped->highlight->enabled());
        EXPECT_EQ(shipped->pickFoodConfig.get(), nullptr);  // the house wires the steps
        EXPECT_EQ(shipped->eatFoodConfig.get(), nullptr);

        // The player takes it and has it.
        Look(go->transform()->position() + Vector3(0, 0.04f, 0));
        Frame();
        ASSERT_EQ(data->FocusingItem(), shipped);
        EXPECT_TRUE(shipped->highlight->enabled());
        Press(kInteract);
        events->PickCurrentItem();
        EXPECT_TRUE(shipped->IsInHand());
        // No eat step is assigned here, and eating must work without one; the snack stays in the
        // hand.
        Press(kUseSecondary);
        EXPECT_EQ(data->CarryingItem(), shipped);
        // Frees the hand, so the next snack can be focused and taken.
        interact->ForceReleaseOnHandItem(true);
        Frame();
    }
}

// How the house lays a table: plates from the shipped template, maps authored by dish and by
// family member.
constexpr const char* kAuthoredTable = R"({"objects": [
  {"id": "table", "name": "DiningTable", "layer": "Interactable", "position": [0, 1.6, 2],
   "components": [
     {"type": "BoxCollider", "size": [1, 0.4, 0.4]},
     {"type": "Outline", "enabled": false},
     {"type": "EatingTable",
      "highlight": {"ref": "table"},
      "momSeatPoint": {"ref": "seat"},
      "seatTableStep": {"asset": "config/dining/Dining.json#seat"},
      "platesByDish": [
        {"dish": {"asset": "config/kitchen/Cooking.json#soup"},
         "plateData": {"plates": [{"ref": "plate1"}, {"ref": "plate2"}]}},
        {"dish": {"asset": "config/kitchen/Cooking.json#toast"},
         "plateData": {"plates": [{"ref": "plate2"}]}}],
      "platesByCharacter": {
        "Father": {"plates": [{"ref": "plate3"}]},
        "Sister": {"plates": [{"ref": "plate1"}]}}}],
   "children": [
     {"id": "seat", "name": "MomSeat", "position": [0, -1.6, -0.6]},
     {"id": "plate1", "name": "Plate1", "template": "templates/kitchen/Plate.json",
      "position": [-0.3, 0.2, 0]},
     {"id": "plate2", "name": "Plate2", "template": "templates/kitchen/Plate.json",
      "position": [0, 0.2, 0]},
     {"id": "plate3", "name": "Plate3", "template": "templates/kitchen/Plate.json",
      "position": [0.3, 0.2, 0]}]}]})";

TEST_F(DiningContentTest, AnAuthoredTableLaysTheShippedPlates) {
    // The scene exists as text and is built through the content loader, so the authored field
    // names and references are tested along with the table.
    world.content().AddFile("scenes/Dining.json", kAuthoredTable);
    auto built = world.content().LoadObjects("scenes/Dining.json", world.activeScene());
    // Stops here with the loader's own message, before anything from the scene is looked up.
    ASSERT_TRUE(built.ok()) << built.ErrorText();
    auto* authored = GameObject::Find("DiningTable")->GetComponent<EatingTable>();
    ASSERT_NE(authored, nullptr);
    EXPECT_EQ(authored->momSeatPoint->gameObject()->name(), "MomSeat");
    EXPECT_EQ(authored->seatTableStep.get(), DiningStep("seat"));
    // The sizes are checked before the lists are indexed below.
    ASSERT_EQ(authored->platesByDish.size(), 2u);
    ASSERT_EQ(authored->platesByCharacter.size(), 2u);

    ASSERT_EQ(authored->platesByDish[0].plateData.plates.size(), 2u);
    ASSERT_EQ(authored->platesByDish[1].plateData.plates.size(), 1u);
    ASSERT_EQ(authored->platesByCharacter[CharacterId::Father].plates.size(), 1u);
    ASSERT_EQ(authored->platesByCharacter[CharacterId::Sister].plates.size(), 1u);
    EatingPlate* plate1 = authored->platesByDish[0].plateData.plates[0].get();
    EatingPlate* plate2 = authored->platesByDish[0].plateData.plates[1].get();
    EatingPlate* plate3 = authored->platesByCharacter[CharacterId::Father].plates[0].get();
    ASSERT_NE(plate1, nullptr);
    ASSERT_NE(plate2, nullptr);
    ASSERT_NE(plate3, nullptr);
    // Plate 2 is listed under both dishes and plate 1 under both soup and the sister. Equal
    // pointers prove that the references lead to one shared plate and not to copies.
    EXPECT_EQ(authored->platesByDish[1].plateData.plates[0].get(), plate2);
    EXPECT_EQ(authored->platesByCharacter[CharacterId::Sister].plates[0].get(), plate1);
    EXPECT_EQ(plate3->gameObject()->name(), "Plate3");
    // A plate placed by a nested template is still a child of the table, so it moves with it.
    EXPECT_EQ(plate3->transform()->parent(), authored->transform());

    // One word per plate: "off" when hidden, "-" when active without a dish, otherwise the names
    // of its shown visuals. Two dishes shown at once would run together, as in "SoupToast", and
    // fail the comparison.
    auto laid = [&] {
        std::string text;
        for (EatingPlate* plate : {plate1, plate2, plate3}) {
            std::string shown;
            for (const DishVisualEntry& entry : plate->dishVisuals)
                if (entry.visual->activeSelf()) shown += entry.visual->name();
            if (!text.empty()) text += " ";
            text += !plate->gameObject()->activeSelf() ? "off" : shown.empty() ? "-" : shown;
        }
        return text;
    };
    EXPECT_EQ(laid(), "off off off");
    // Soup lies on plates 1 and 2. Toast then takes plate 2 and the father's omelette goes on
    // plate 3, which gives "Soup Toast Omelette".
    authored->ServingDish(Shipped("soup"));
    EXPECT_EQ(laid(), "Soup Soup off");
    authored->ServingDish(Shipped("toast"));
    authored->SetUpDishForCharacter(CharacterId::Father, Shipped("omelette"));
    EXPECT_EQ(laid(), "Soup Toast Omelette");
    // Plate 1 is the sister's, so the soup served there is cleared, while the toast and the
    // father's plate stay.
    authored->ClearDishForCharacter(CharacterId::Sister);
    EXPECT_EQ(laid(), "off Toast Omelette");
}

}  // namespace
}  // namespace game
