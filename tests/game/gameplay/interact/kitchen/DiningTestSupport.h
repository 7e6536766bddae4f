// The dining room for the table tests: the cooking kitchen with a pan for omelettes beside the
// pot for soup, and a table in the player's view with three plates. Soup is laid on plates A and
// B, an omelette on B and C; the father eats at C and the sister at A.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/interact_items/kitchen/EatingPlate.h"
#include "game/gameplay/interact/interact_items/kitchen/EatingTable.h"
#include "game/gameplay/interact/interact_items/kitchen/Food.h"
#include "tests/game/gameplay/interact/kitchen/CookingTestSupport.h"

namespace game::dining_testing {

using engine::GameObject;
using engine::Vector3;

inline constexpr const char* kDiningPath = "config/dining/Dining.json";
inline constexpr const char* kDining = R"({"assets": [
    {"id": "seat", "type": "QuestStepConfig"},
    {"id": "pickFood", "type": "QuestStepConfig"},
    {"id": "eatFood", "type": "QuestStepConfig"}]})";

// The control paths the on-screen buttons send.
inline constexpr const char* kInteract = "<OnScreen>/interact";
inline constexpr const char* kThrow = "<OnScreen>/throw";
inline constexpr const char* kUseSecondary = "<OnScreen>/useSecondary";

// Straight ahead of the player's view.
inline const Vector3 kTablePosition{0, 1.6f, 2};

class DiningFixture : public cooking_testing::CookingFixture {
protected:
    void SetUp() override {
        CookingFixture::SetUp();
        world.content().AddFile(kDiningPath, kDining);
        plateA = MakePlate("A");
        plateB = MakePlate("B");
        plateC = MakePlate("C");
        table = MakeTable();
    }

    QuestStepConfig* DiningStep(const std::string& id) {
        return Load<QuestStepConfig>(std::string(kDiningPath) + "#" + id);
    }

    // A hidden plate with a hidden visual of each test dish, named "<plate>.<dish>".
    EatingPlate* MakePlate(const std::string& name) {
        GameObject* go = GameObject::Create("Plate" + name);
        go->SetActive(false);
        auto* plate = go->AddComponent<EatingPlate>();
        for (const char* dish : {"soup", "omelette", "cake"}) {
            GameObject* visual = GameObject::Create(name + "." + dish, go);
            visual->SetActive(false);
            plate->dishVisuals.push_back({Dish(dish), visual});
        }
        return plate;
    }

    EatingTable* MakeTable() {
        GameObject* go = GameObject::Create("Table");
        go->SetLayer(interact_testing::kInteractableLayer);
        go->transform()->SetPosition(kTablePosition);
        go->AddComponent<engine::BoxCollider>()->SetSize({1, 0.4f, 0.4f});
        auto* outline = go->AddComponent<engine::Outline>();
        outline->SetEnabled(false);
        auto* made = go->AddComponent<EatingTable>();
        made->highlight = outline;
        made->seatTableStep = DiningStep("seat");
        made->platesByDish.push_back({Dish("soup"), {{plateA, plateB}}});
        made->platesByDish.push_back({Dish("omelette"), {{plateB, plateC}}});
        made->platesByCharacter[CharacterId::Father] = {{plateC}};
        made->platesByCharacter[CharacterId::Sister] = {{plateA}};
        return made;
    }

    // What each plate shows: "off" while hidden, else its dishes shown ("-" for none).
    std::string Laid() const {
        std::string text;
        for (const EatingPlate* plate : {plateA, plateB, plateC}) {
            if (!text.empty()) text += " ";
            text += plate->name().substr(5) + "=";
            if (!plate->gameObject()->activeSelf()) {
                text += "off";
                continue;
            }
            std::string shown;
            for (const DishVisualEntry& entry : plate->dishVisuals) {
                if (!entry.visual->activeSelf()) continue;
                if (!shown.empty()) shown += "+";
                shown += entry.dish->name();
            }
            text += shown.empty() ? "-" : shown;
        }
        return text;
    }

    // The pan for omelettes (egg, then tomato), for the table.
    PickableCooker* MakePan() {
        auto* pan = MakeItem<PickableCooker>("Pan", {1, 0.1f, 1});
        pan->type = CookerType::Pan;
        DishRecipeEntry omelette;
        omelette.dish = Dish("omelette");
        omelette.recipe.cookingSteps =
            Steps("Pan", {{"egg", "", false, ""}, {"tomato", "", false, ""}});
        pan->dishCookingRecipes.push_back(std::move(omelette));
        Furnish(pan->cookPoint, pan->slider, pan->progress, "Pan");
        pan->serveDishStep = Step("serve");
        GameObject* home = GameObject::Create("PanHome");
        home->transform()->SetPosition({3, 1, -3});
        auto* back = pan->gameObject()->AddComponent<AutoComeBackRoot>();
        back->context = pan->transform();
        back->AssignRoot(home->transform());
        pan->autoComeBackRoot = back;
        return pan;
    }

    // Each ingredient carried to the cooker in turn.
    void Fill(PickableCooker* cooker, const std::vector<const char*>& ingredients) {
        for (const char* id : ingredients) {
            auto* item = MakeIngredient(id);
            Hold(item);
            cooker->Interact(data);
        }
    }

    // A pot of soup, cooked.
    PickableCooker* CookedSoup() {
        PickableCooker* pot = MakePot();
        Fill(pot, {"water", "carrot"});
        Cook();
        EXPECT_TRUE(pot->CanServe());
        return pot;
    }
    PickableCooker* CookedOmelette() {
        PickableCooker* pan = MakePan();
        Fill(pan, {"egg", "tomato"});
        Cook();
        EXPECT_TRUE(pan->CanServe());
        return pan;
    }

    // The player looks at the table and presses the interact button.
    void ServeAtTable() {
        Look(kTablePosition);
        Frame();
        Press(kInteract);
        Frame();
    }

    EatingPlate* plateA = nullptr;
    EatingPlate* plateB = nullptr;
    EatingPlate* plateC = nullptr;
    EatingTable* table = nullptr;
};

}  // namespace game::dining_testing
