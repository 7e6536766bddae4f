/*
 * Follows a cooked dish from the player's hands to its end, either served or eaten. Two fixtures
 * share MakeEatable() and the bite template. CookedDishTest uses the light kitchen rig, where
 * eating finishes inside the Eat() call, while CookedDishEatingTest spawns a player whose
 * animation plays the meal over time. Destruction is observed through engine::Ref, which turns
 * false once its object is gone, so the world has to advance before such a check. The food's
 * return is read from the object pool, counted by the template it was made from.
 */
#include "game/gameplay/interact/interact_items/kitchen/CookedDish.h"

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/ObjectPool.h"
#include "game/gameplay/misc/EatingEventHandler.h"
#include "tests/game/gameplay/interact/kitchen/CookingTestSupport.h"
#include "tests/game/gameplay/player/PlayerTestSupport.h"

namespace game {
namespace {

using cooking_testing::CookingFixture;
using engine::GameObject;
using engine::Vector3;

// The food carries nothing but the chew handler, and that component is also how Eaten() finds the
// copy in play.
inline constexpr const char* kBite = R"({"objects": [{"id": "bite", "name": "Bite",
    "components": [{"type": "EatingEventHandler"}]}]})";

// The eatable dish's fields, shared by both fixtures.
void MakeEatable(CookedDish* dish, GameObject* bite, QuestStepConfig* eat,
                 QuestStepConfig* hungry) {
    // The flag and the prefab belong together: with the flag alone the dish counts as an item for
    // eating, but CanEat() stays false.
    dish->enableEatable = true;
    dish->eatablePrefab = bite;
    dish->eatStepConfig = eat;
    // Eating takes the done mark off these steps, so a test has to mark "hungry" first to see the
    // reset.
    dish->stepsResetWhenEat = {hungry};
    dish->eatableStyle = EatStyle::Right;
    dish->eatableOffset = {0, 0.01f, 0.02f};
}

// Each test starts with a father's dish already in the player's hands, so picking, serving and
// eating can be called straight away.
class CookedDishTest : public CookingFixture {
protected:
    void SetUp() override {
        CookingFixture::SetUp();
        world.content().AddFile("templates/cooking/Bite.json", kBite);
        dish = engine::Instantiate(Template("templates/cooking/FatherDish.json"), Vector3(0, 1, 1),
                                   engine::QuaternionMath::identity())
                   ->GetComponent<CookedDish>();
        Hold(dish);
    }
    CookedDish* dish = nullptr;
};

TEST_F(CookedDishTest, AServedDishMarksItsStepLeavesTheHandsAndGoesAFifthOfASecondLater) {
    dish->serveDishStep = Step("serve");
    dish->pickCookedDishStep = Step("pickDish");
    // The pick step is marked by this call, not by the forced hold in SetUp(), which ran before
    // the step was assigned.
    dish->Pick(twoHand);
    EXPECT_TRUE(Step("pickDish")->IsDone());
    EXPECT_FALSE(dish->CanServe());  // never onto the table
    EXPECT_EQ(dish->ServedDish(), Dish("omelette"));
    // The dish keeps the config of its template; setting another one has no effect.
    dish->SetServedDish(Dish("soup"));
    EXPECT_EQ(dish->ServedDish(), Dish("omelette"));
    EXPECT_EQ(dish->Target(), DishServeTarget::Father);

    engine::Ref<CookedDish> ref(dish);
    dish->OnServed(data);
    EXPECT_TRUE(Step("serve")->IsDone());
    // Serving marks its own step and takes back the pick step, since the dish is no longer
    // carried.
    EXPECT_FALSE(Step("pickDish")->IsDone());
    EXPECT_TRUE(data->IsNotCarryingItem());
    // The dish is hidden at once, but the object lives on for a moment, as the next checks show.
    EXPECT_FALSE(dish->gameObject()->activeSelf());
    world.Advance(0.1f, 1.0f / 60);
    EXPECT_TRUE(ref);
    // Together with the first 0.1 s this makes 0.3 s, past the 0.2 s delay; the earlier check fell
    // before it.
    world.Advance(0.2f, 1.0f / 60);
    EXPECT_FALSE(ref);
}

TEST_F(CookedDishTest, OnlyAnEatableDishWithItsFoodCanBeEaten) {
    EXPECT_FALSE(dish->CanEat());
    EXPECT_FALSE(dish->IsItemForEating());
    dish->enableEatable = true;
    EXPECT_TRUE(dish->IsItemForEating());
    EXPECT_FALSE(dish->CanEat());  // no food to show
    dish->eatablePrefab = Template("templates/cooking/Bite.json");
    EXPECT_TRUE(dish->CanEat());
    EXPECT_EQ(dish->EatType(), EatType::Eat);
}

TEST_F(CookedDishTest, EatingWithoutAClipIsOverAtOnceAndTheFoodGoesBackToThePool) {
    GameObject* bite = Template("templates/cooking/Bite.json");
    // Done beforehand, so that the check after the meal can tell a reset from a step that was
    // never marked.
    Step("hungry")->Done();
    MakeEatable(dish, bite, Step("eat"), Step("hungry"));
    engine::Ref<CookedDish> ref(dish);
    int completions = 0;
    dish->Eat(data, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(data->IsNotCarryingItem());
    EXPECT_TRUE(Step("eat")->IsDone());
    EXPECT_FALSE(Step("hungry")->IsDone());
    // The count is kept per template: one copy was taken for the meal and is back before Eat()
    // returns.
    EXPECT_EQ(engine::ObjectPool::Get().CountPooled(bite), 1);
    // The dish's own destruction needs a frame to take effect, unlike the completion, the steps
    // and the pool.
    Frame();
    EXPECT_FALSE(ref);
}

// A spawned player with real animation handling, so a meal takes time and its chews, its end and
// its interruption can be watched.
class CookedDishEatingTest : public player_testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        world.content().AddFile(cooking_testing::kCookingPath, cooking_testing::kCooking);
        world.content().AddFile("templates/cooking/FatherDish.json", cooking_testing::kFatherDish);
        world.content().AddFile("templates/cooking/Bite.json", kBite);
        Floor();
        // A fatal failure here keeps the test body from running, so the tests can use the player
        // without checks of their own.
        ASSERT_NE(SpawnPlayer(), nullptr);
        world.StepFrames(1, player_testing::kFrame);
        data = player->Interact()->InteractData();
        ASSERT_NE(data, nullptr);
        // Counts the ends of the animation action apart from the Eat() callback; a meal has to
        // raise each exactly once.
        animation->onEndAction.Add(this, [this] { ++ends; });
        bite = Template("templates/cooking/Bite.json");
        dish = engine::Instantiate(Template("templates/cooking/FatherDish.json"), Vector3(0, 1, 1),
                                   engine::QuaternionMath::identity())
                   ->GetComponent<CookedDish>();
        MakeEatable(dish, bite, Asset("eat"), Asset("hungry"));
        player->Interact()->ForceHoldItem(dish, true);
    }
    GameObject* Template(const std::string& path) {
        auto made = world.content().LoadTemplate(path);
        // An ASSERT macro can't be used in a function that returns a value, so a failed load is
        // reported and the value is still returned.
        EXPECT_TRUE(made.ok()) << made.ErrorText();
        return made.value;
    }
    QuestStepConfig* Asset(const std::string& id) {
        auto loaded = world.content().Load<QuestStepConfig>(
            std::string(cooking_testing::kCookingPath) + "#" + id);
        EXPECT_TRUE(loaded.ok()) << loaded.ErrorText();
        return loaded.value.get();
    }
    // The pooled copy being eaten: the one bite in play.
    GameObject* Eaten() {
        // Null when no handler is found, so callers assert on the result before using it.
        auto* handler = engine::Object::FindObjectOfType<EatingEventHandler>();
        return handler ? handler->gameObject() : nullptr;
    }
    void Seconds(float s) { world.Advance(s, player_testing::kFrame); }

    InteractData* data = nullptr;
    CookedDish* dish = nullptr;
    GameObject* bite = nullptr;
    int ends = 0;
};

TEST_F(CookedDishEatingTest, ChewsHandTheBitesPositionOnAndTheMealCompletesOnce) {
    engine::Ref<CookedDish> ref(dish);
    int completions = 0;
    dish->Eat(data, [&] { ++completions; });
    GameObject* eaten = Eaten();
    ASSERT_NE(eaten, nullptr);
    // EatStyle::Right from MakeEatable() chooses the right hand's eat point.
    EXPECT_EQ(eaten->transform()->parent(), animation->rightHandEatPoint.get());
    std::vector<Vector3> bites;
    // The event passes a function rather than a position, so the bite's place is worked out when
    // the listener asks for it.
    eaten->GetComponent<EatingEventHandler>()->onChew.AddListener(
        this, [&](const std::function<Vector3()>& where) { bites.push_back(where()); });
    Seconds(0.1f);
    EXPECT_FALSE(ref);  // the dish itself went with the release
    // 2.1 s in total, enough for the meal to end although the dish that started it is long gone.
    Seconds(2.0f);
    EXPECT_FALSE(bites.empty());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Asset("eat")->IsDone());
    EXPECT_EQ(engine::ObjectPool::Get().CountPooled(bite), 1);
}

TEST_F(CookedDishEatingTest, FoodDestroyedMidMealStillEndsTheMealOnceWithoutTouchingIt) {
    int completions = 0;
    dish->Eat(data, [&] { ++completions; });
    // A Ref instead of a plain pointer, because the test must see the object disappear.
    engine::Ref<GameObject> eaten(Eaten());
    ASSERT_TRUE(eaten);
    Seconds(0.5f);
    engine::Object::Destroy(eaten.get());
    // Gives the requested destruction time to happen before the Ref is read.
    Seconds(0.1f);
    ASSERT_FALSE(eaten);
    Seconds(2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Asset("eat")->IsDone());
    // The destroyed copy can't go back to the pool, so the count is 0, where an undisturbed meal
    // leaves 1.
    EXPECT_EQ(engine::ObjectPool::Get().CountPooled(bite), 0);
    animation->HandleCompleteEat();  // a late call completes nothing again
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace game
