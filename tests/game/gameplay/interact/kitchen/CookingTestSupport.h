// A kitchen for the cooking tests: the interaction house with a Ground and a Wall layer, the
// dishes, ingredients and quest steps of one content file, and makers of ingredients and cookers.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/interact/interact_items/kitchen/BasicCookingIngredient.h"
#include "game/gameplay/interact/interact_items/kitchen/CookedDish.h"
#include "game/gameplay/interact/interact_items/kitchen/Cooker.h"
#include "game/gameplay/interact/interact_items/kitchen/EggIngredient.h"
#include "game/gameplay/interact/interact_items/kitchen/PickableCooker.h"
#include "game/gameplay/interact/interact_items/kitchen/StainableIngredient.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game::cooking_testing {

using engine::Vector3;

// The numbers get their names in SetUp(); code that looks a layer up by name finds it only after
// that.
inline constexpr int kGroundLayer = 8;
inline constexpr int kWallLayer = 9;
// The dish templates below spell this path out in their JSON, so a change here has to be made
// there as well.
inline constexpr const char* kCookingPath = "config/cooking/Cooking.json";

// References such as "#omelette" point into this same file. Egg and tomato belong to the pan;
// water, carrot and flour belong to the pot. That split lets a test offer an ingredient to the
// wrong cooker.
inline constexpr const char* kCooking = R"({"assets": [
    {"id": "omelette", "type": "DishConfig"},
    {"id": "soup", "type": "DishConfig"},
    {"id": "cake", "type": "DishConfig"},
    {"id": "egg", "type": "CookingIngredient", "cookerType": "Pan", "dish": {"asset": "#omelette"}},
    {"id": "tomato", "type": "CookingIngredient", "cookerType": "Pan",
     "dish": {"asset": "#omelette"}},
    {"id": "water", "type": "CookingIngredient", "cookerType": "Pot", "dish": {"asset": "#soup"}},
    {"id": "carrot", "type": "CookingIngredient", "cookerType": "Pot", "dish": {"asset": "#soup"}},
    {"id": "flour", "type": "CookingIngredient", "cookerType": "Pot", "dish": {"asset": "#cake"}},
    {"id": "addFirst", "type": "QuestStepConfig"},
    {"id": "addSecond", "type": "QuestStepConfig"},
    {"id": "subSecond", "type": "QuestStepConfig"},
    {"id": "subUnused", "type": "QuestStepConfig"},
    {"id": "cooked", "type": "QuestStepConfig"},
    {"id": "pickIngredient", "type": "QuestStepConfig"},
    {"id": "secondPick", "type": "QuestStepConfig"},
    {"id": "pickCooker", "type": "QuestStepConfig"},
    {"id": "serve", "type": "QuestStepConfig"},
    {"id": "pickDish", "type": "QuestStepConfig"},
    {"id": "eat", "type": "QuestStepConfig"},
    {"id": "hungry", "type": "QuestStepConfig"}]})";

// Result dishes for the stove, one per eater.
inline constexpr const char* kTableDish = R"({"objects": [{"id": "dish", "name": "TableDish",
    "components": [{"type": "CookedDish", "dish": {"asset": "config/cooking/Cooking.json#omelette"},
                    "target": "Table"}]}]})";
// Differs from the table's dish in name and target only. Both are omelettes, so tests tell them
// apart by Target().
inline constexpr const char* kFatherDish = R"({"objects": [{"id": "dish", "name": "FatherDish",
    "components": [{"type": "CookedDish", "dish": {"asset": "config/cooking/Cooking.json#omelette"},
                    "target": "Father"}]}]})";
// Found by its tag, which is the one thing that sets this otherwise empty object apart.
inline constexpr const char* kStain =
    R"({"objects": [{"id": "stain", "name": "Stain", "tag": "Stain"}]})";

// The common ground of the stove, pot and dish tests. It registers the content and makes the
// player; cookers and ingredients are made by each test when it needs them.
class CookingFixture : public interact_testing::InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        world.SetLayerName(kGroundLayer, "Ground");
        world.SetLayerName(kWallLayer, "Wall");
        // The files are registered here so that Asset() and Template() can load from them in
        // derived SetUp() methods, which run after this one.
        world.content().AddFile(kCookingPath, kCooking);
        world.content().AddFile("templates/cooking/TableDish.json", kTableDish);
        world.content().AddFile("templates/cooking/FatherDish.json", kFatherDish);
        world.content().AddFile("templates/cooking/Stain.json", kStain);
        MakePlayer();
        // Gives two-handed items a place to hang; without the entry this carry type would have no
        // point in the map.
        interact->carryItemContainerMap[CarryType::TwoHandHold] = twoHand;
        // Comes last, so Errors() reports what the test caused and not what the setup logged.
        engine::Log::ClearRecent();
    }

    template <class T>
    T* Asset(const std::string& id) {
        // One asset is addressed as file and id, so "egg" becomes
        // "config/cooking/Cooking.json#egg".
        return Load<T>(std::string(kCookingPath) + "#" + id);
    }
    CookingIngredient* Ingredient(const std::string& id) { return Asset<CookingIngredient>(id); }
    QuestStepConfig* Step(const std::string& id) { return Asset<QuestStepConfig>(id); }
    DishConfig* Dish(const std::string& id) { return Asset<DishConfig>(id); }

    engine::GameObject* Template(const std::string& path) {
        auto made = world.content().LoadTemplate(path);
        // Reports a failed load with its text but doesn't stop the test, because ASSERT macros
        // need a void function.
        EXPECT_TRUE(made.ok()) << made.ErrorText();
        return made.value;
    }

    // An ingredient resting at `position` with a home point of its own at `home`.
    template <class T = BasicCookingIngredient>
    T* MakeIngredient(const std::string& id, Vector3 position = {0, 0.1f, 1},
                      Vector3 home = {3, 1, 3}) {
        T* item = MakeItem<T>(id, position);
        // The id serves twice: as the object's name and as the key of the ingredient config, so it
        // must exist in kCooking.
        item->SetCookingIngredient(Ingredient(id));
        // Every ingredient gets a home of its own, "eggHome" for "egg", so tests can check that an
        // item went back to its own place.
        engine::GameObject* homePoint = engine::GameObject::Create(id + "Home");
        homePoint->transform()->SetPosition(home);
        // The word "template" is required because the type of item depends on T; without it the
        // "<" would be read as a comparison.
        auto* back = item->gameObject()->template AddComponent<AutoComeBackRoot>();
        back->context = item->transform();
        // The home must be assigned before the item is used, since an accepted ingredient is put
        // under this root.
        back->AssignRoot(homePoint->transform());
        item->SetAutoComeBackRoot(back);
        return item;
    }

    // The player holds it at once.
    void Hold(IPickable* item) { interact->ForceHoldItem(item, true); }

    // One line of a recipe in short form. An empty stepConfig or subStepConfig leaves that quest
    // step unset.
    struct StepSpec {
        std::string ingredient;
        std::string stepConfig;
        // Separate from subStepConfig on purpose: a sub-step can be assigned and still not be
        // needed, as the stove's egg shows.
        bool needSubStep = false;
        std::string subStepConfig;
    };
    // A step list with one visual each, named "<owner>.Visual<i>".
    std::vector<CookingStep> Steps(const std::string& owner, const std::vector<StepSpec>& specs) {
        std::vector<CookingStep> steps;
        for (std::size_t i = 0; i < specs.size(); ++i) {
            CookingStep step;
            step.ingredient = Ingredient(specs[i].ingredient);
            engine::GameObject* visual =
                engine::GameObject::Create(owner + ".Visual" + std::to_string(i));
            // Hidden at the start, so Shown() gives all false until an ingredient is accepted.
            visual->SetActive(false);
            step.resultVisual = visual;
            // An empty id is skipped, as it would otherwise be looked up as an asset without a
            // name.
            if (!specs[i].stepConfig.empty()) step.stepConfig = Step(specs[i].stepConfig);
            step.needSubStep = specs[i].needSubStep;
            if (!specs[i].subStepConfig.empty()) step.subStepConfig = Step(specs[i].subStepConfig);
            steps.push_back(std::move(step));
        }
        return steps;
    }

    // The visuals shown, in step order.
    static std::vector<bool> Shown(const std::vector<CookingStep>& steps) {
        // Reads each object's own active flag, so a hidden parent doesn't change the result. Each
        // step needs a visual, as it is used without a check.
        std::vector<bool> shown;
        for (const CookingStep& step : steps)
            shown.push_back(step.resultVisual->activeSelf());
        return shown;
    }

    // Fire, progress bar and its object for a cooker.
    void Furnish(engine::Ref<game::CookPoint>& point, engine::Ref<engine::Slider>& bar,
                 engine::Ref<engine::GameObject>& barObject, const std::string& owner) {
        // Fills the caller's three fields through references, so the stove and the pot share this
        // code whatever their class.
        engine::GameObject* pointGo = engine::GameObject::Create(owner + ".CookPoint");
        point = pointGo->AddComponent<game::CookPoint>();
        // The fire is a child of the cook point and starts out, so a test that sees it lit knows
        // the cooker lit it.
        engine::GameObject* fire = engine::GameObject::Create(owner + ".Fire", pointGo);
        fire->SetActive(false);
        point->fireEffect = fire;
        // The slider sits on a UI object with a RectTransform, and the bar object handed back is
        // that same object. Hiding it hides the slider too.
        engine::RectTransform* barRect = engine::RectTransform::Create(owner + ".Progress");
        barObject = barRect->gameObject();
        bar = barObject->AddComponent<engine::Slider>();
        barObject->SetActive(false);
    }

    // The stove for omelettes: egg, then tomato (with a sub-step).
    Cooker* MakeStove() {
        // Each call makes an independent stove, so a test can have several at once.
        engine::GameObject* go = engine::GameObject::Create("Stove");
        auto* cooker = go->AddComponent<Cooker>();
        cooker->type = CookerType::Pan;
        // The egg names a sub-step without needing it and the tomato needs its own, which covers
        // both sides of needSubStep.
        cooker->cookingSteps = Steps("Stove", {{"egg", "addFirst", false, "subUnused"},
                                               {"tomato", "addSecond", true, "subSecond"}});
        Furnish(cooker->cookPoint, cooker->slider, cooker->progress, "Stove");
        cooker->doneCookingStep = Step("cooked");
        // The map holds the component of the loaded template, not of an instance; the cooker makes
        // its dish from it. There is no entry for the sister.
        cooker->resultPrefabsMap[DishServeTarget::Table] =
            Template("templates/cooking/TableDish.json")->GetComponent<CookedDish>();
        cooker->resultPrefabsMap[DishServeTarget::Father] =
            Template("templates/cooking/FatherDish.json")->GetComponent<CookedDish>();
        engine::GameObject* spawn = engine::GameObject::Create("Stove.Spawn");
        spawn->transform()->SetPosition({1, 1, 2});
        cooker->resultSpawn = spawn->transform();
        return cooker;
    }

    // The pot for soup (water, then carrot); the cake has no recipe here.
    PickableCooker* MakePot() {
        // Unlike the stove, the pot is an item itself: it can be carried, and so it also gets a
        // home point below.
        auto* pot = MakeItem<PickableCooker>("Pot", {-1, 0.1f, 1});
        pot->type = CookerType::Pot;
        DishRecipeEntry soup;
        soup.dish = Dish("soup");
        // The pot reuses the stove's quest steps, so a test that fills both can't tell from the
        // steps which one marked them.
        soup.recipe.cookingSteps =
            Steps("Pot", {{"water", "addFirst", false, ""}, {"carrot", "addSecond", false, ""}});
        soup.recipe.doneCookingStep = Step("cooked");
        pot->dishCookingRecipes.push_back(std::move(soup));
        Furnish(pot->cookPoint, pot->slider, pot->progress, "Pot");
        pot->hasLid = true;
        // A child of the pot, so it moves along when the pot is carried.
        pot->lid = engine::GameObject::Create("Pot.Lid", pot->gameObject());
        pot->pickCookerStep = Step("pickCooker");
        pot->serveDishStep = Step("serve");
        engine::GameObject* home = engine::GameObject::Create("PotHome");
        home->transform()->SetPosition({-3, 1, 3});
        auto* back = pot->gameObject()->AddComponent<AutoComeBackRoot>();
        back->context = pot->transform();
        back->AssignRoot(home->transform());
        pot->autoComeBackRoot = back;
        return pot;
    }

    // Errors of the engine log since the fixture started.
    static std::vector<std::string> Errors() {
        std::vector<std::string> errors;
        // Keeps the order of the log; warnings and other levels are left out.
        for (const engine::LogEntry& entry : engine::Log::Recent())
            if (entry.level == engine::LogLevel::Error) errors.push_back(entry.text);
        return errors;
    }

    // Frames until the cooker's progress is over.
    void Cook(float seconds = 1.7f) { world.Advance(seconds, 1.0f / 60); }
};

}  // namespace game::cooking_testing
