// The shipped father's and sister's activities that wait for the player: coffee and breakfast
// handed in at the table, and the good-bye wave at the gate.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Instantiate.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/human/father/FatherBasketballController.h"
#include "game/gameplay/interact/human/father/FatherBasketballInteractable.h"
#include "game/gameplay/interact/human/father/FatherChangeClothesController.h"
#include "game/gameplay/interact/human/father/FatherCoffeeController.h"
#include "game/gameplay/interact/human/father/FatherCoffeeInteractable.h"
#include "game/gameplay/interact/human/father/FatherWavingController.h"
#include "game/gameplay/interact/human/sister/Sister.h"
#include "game/gameplay/interact/human/sister/SisterEatingController.h"
#include "game/gameplay/interact/human/sister/SisterEatingInteractable.h"
#include "game/gameplay/interact/human/sister/SisterFixHairController.h"
#include "game/gameplay/interact/human/sister/SisterWavingController.h"
#include "game/gameplay/interact/interact_items/coffee/CoffeeCup.h"
#include "game/gameplay/interact/interact_items/garden/Basketball.h"
#include "game/gameplay/interact/interact_items/kitchen/CookedDish.h"
#include "game/level/LevelNPCData.h"
#include "tests/game/gameplay/interact/human/FamilyTestSupport.h"

namespace game {
namespace {

// Drives the activities in which the shipped father and sister wait for the player, from the start
// of the wait to the return to wandering. A test places a template, starts an activity, puts an
// item in the shared InteractData with Carry, and passes that data to the hand-in's CanInteract
// and then Interact, which starts the timed part. The other ways out are covered too: a wait that
// runs out, a cancel by another activity, and the quest ending it. Most places share one point,
// while the good-bye has its own at the doorway.
class FamilyHandInsTest : public testing::FamilyFixture {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        FamilyFixture::SetUp();
        DropTestFather();  // the shipped father stands in for the test one
        houseManager->FatherEatingPoint = point;
        houseManager->SisterEatingPoint = point;
        houseManager->FatherChangeClothesPoint = point;
        houseManager->FatherBasketballPoint = point;
        houseManager->SisterMirrorStandPoint = point;
        // The stand is a child set 0.4 off the doorway and is made the main point. The two places
        // differ, so a character put on the gate object itself would fail the position checks of
        // the good-bye test.
        auto* gate = engine::GameObject::Create("GatePoint");
        gate->transform()->SetPosition(house.doorway);
        auto* stand = engine::GameObject::Create("Stand", gate);
        stand->transform()->SetPosition(house.doorway + engine::Vector3(0, 0, 0.4f));
        wavingPoint = gate->AddComponent<NpcActionPoint>();
        wavingPoint->SetMainPoint(stand->transform());
        houseManager->FatherWavingPoint = wavingPoint;
        houseManager->SisterWavingPoint = wavingPoint;
        auto loaded =
            world.content().Load<InteractData>("config/interact/InteractData.json#interactData");
        // A failed load stops here with the loader's own text, before a test can use data while it
        // is still null.
        ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
        data = loaded.value.get();
    }

    // Creates the item on a new object and makes it the one the player carries, which is what the
    // hand-ins look at. It returns the concrete type so that a test can go on changing the item,
    // such as filling the cup or choosing whom the dish is for.
    template <class T>
    T* Carry(const char* name) {
        T* item = engine::GameObject::Create(name)->AddComponent<T>();
        data->SetCarryingItem(item, true);
        return item;
    }

    NpcActionPoint* wavingPoint = nullptr;
    InteractData* data = nullptr;
};

TEST_F(FamilyHandInsTest, TheFatherWaitsForAFullCupOfCoffeeThenDrinksItAndGoes) {
    engine::GameObject* root = Place("templates/characters/Father.json");
    auto* dad = root->GetComponent<Father>();
    dad->Init();
    auto* coffee = Activity<FatherCoffeeController>(root, "CoffeeActivity");
    ASSERT_NE(coffee, nullptr);
    auto* handIn = dynamic_cast<FatherCoffeeInteractable*>(coffee->interactable.get());
    ASSERT_NE(handIn, nullptr);
    int drinks = 0;
    // Counting the calls instead of setting a flag would also catch a drink that is announced
    // twice.
    coffee->onStartDrink.AddListener(this, [&] { ++drinks; });

    coffee->OnStartAction();  // he walks to his seat at the table
    // The hand-in is checked after he has arrived, because the wait and the visible hand-in belong
    // to being at the table and not to the walk.
    ASSERT_TRUE(RunUntil([&] { return dad->CurrentBehaviorAction() == FatherAction::Coffee; }));
    EXPECT_TRUE(coffee->IsWaiting());
    EXPECT_TRUE(handIn->gameObject()->activeSelf());

    auto* cup = Carry<CoffeeCup>("Cup");
    // Three cases in turn: a cup without coffee is refused, null data is refused without a crash,
    // and the same cup is accepted once it is filled. The hand-in therefore judges the cup's state
    // and not just the kind of item.
    EXPECT_FALSE(handIn->CanInteract(data)) << "an empty cup is refused";
    EXPECT_FALSE(handIn->CanInteract(nullptr));
    cup->SetHasCoffee(true);
    ASSERT_TRUE(handIn->CanInteract(data));
    // One call does the whole hand-over: it empties the cup, ends the wait, hides the hand-in and
    // starts the drinking. All of it is checked before any time passes.
    handIn->Interact(data);

    EXPECT_EQ(drinks, 1);
    EXPECT_FALSE(cup->HasCoffee());
    EXPECT_FALSE(coffee->IsWaiting());
    EXPECT_TRUE(coffee->IsDrinking());
    EXPECT_FALSE(handIn->gameObject()->activeSelf());
    // The half second on top makes sure the timer has run out, whatever the frame steps add up to.
    world.Advance(FatherCoffeeController::kDrinkSeconds + 0.5f);
    EXPECT_FALSE(coffee->IsDrinking());
    EXPECT_EQ(dad->CurrentBehaviorAction(), FatherAction::None);
    EXPECT_TRUE(dad->behaviorAgent->enabled());
}

TEST_F(FamilyHandInsTest, WithoutCoffeeFor60SecondsTheFatherGivesUpAndACancelClearsEverything) {
    engine::GameObject* root = Place("templates/characters/Father.json");
    auto* dad = root->GetComponent<Father>();
    dad->Init();
    auto* coffee = Activity<FatherCoffeeController>(root, "CoffeeActivity");
    // Recording the action first spares the walk, so the waiting time starts with the next call
    // and the limits below can be measured from it.
    dad->SetInteractAction(FatherAction::Coffee);
    coffee->OnStartAction();  // recorded already: waiting at once, where he is
    ASSERT_TRUE(coffee->IsWaiting());
    // Checks both sides of the limit: with 60 seconds he still waits at 59, and 2 more bring him
    // to 61, when he has given up.
    world.Advance(FatherCoffeeController::kWaitSeconds - 1);
    EXPECT_EQ(dad->CurrentBehaviorAction(), FatherAction::Coffee);
    world.Advance(2);
    EXPECT_FALSE(coffee->IsWaiting());
    EXPECT_EQ(dad->CurrentBehaviorAction(), FatherAction::None);

    dad->SetInteractAction(FatherAction::Coffee);
    coffee->OnStartAction();
    // Starts the drink without a cup, so the cancel below falls in the middle of the drinking and
    // not in the wait.
    coffee->StartDrinkingCoffee();
    ASSERT_TRUE(coffee->IsDrinking());
    dad->CheckCancelCurrentAction();
    EXPECT_FALSE(coffee->IsDrinking());
    EXPECT_FALSE(coffee->interactable->gameObject()->activeSelf());
    // Runs past the time the drink would have ended. A timer left alive by the cancel would set
    // the action to None here. The cancel leaves the action as it was, for the activity that takes
    // over to replace.
    world.Advance(FatherCoffeeController::kDrinkSeconds + 1);
    EXPECT_EQ(dad->CurrentBehaviorAction(), FatherAction::Coffee) << "a cancel is not a done";
}

TEST_F(FamilyHandInsTest, TheSisterTakesOnlyADishMeantForHerAndEatsIt) {
    engine::GameObject* root = Place("templates/characters/Sister.json");
    auto* girl = root->GetComponent<Sister>();
    girl->Init(LevelNPCData{});
    ASSERT_NE(girl->EatingController.get(), nullptr);
    SisterEatingController* eating = girl->EatingController.get();
    // The cast shows that the hand-in wired to her is the sister's own kind, the one that looks at
    // whom a dish is for.
    auto* handIn = dynamic_cast<SisterEatingInteractable*>(eating->interactable.get());
    ASSERT_NE(handIn, nullptr);
    int started = 0;
    eating->onStartEating.AddListener(this, [&] { ++started; });

    girl->SetInteractAction(SisterAction::Breakfast);
    eating->OnStartAction();
    ASSERT_TRUE(handIn->gameObject()->activeSelf());
    auto* dish = Carry<CookedDish>("Omelette");
    // The same dish is offered twice with only its target changed, so the target alone accounts
    // for the refusal and then the acceptance.
    dish->target = DishServeTarget::Father;
    EXPECT_FALSE(handIn->CanInteract(data)) << "her father's dish";
    dish->target = DishServeTarget::Sister;
    ASSERT_TRUE(handIn->CanInteract(data));
    handIn->Interact(data);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(eating->IsEating());
    world.Advance(SisterEatingController::kEatingSeconds + 1);
    EXPECT_FALSE(eating->IsEating());
    EXPECT_EQ(girl->CurrentBehaviorAction(), SisterAction::None);

    // The quest's breakfast without a dish still tells the quest she eats.
    girl->SetInteractAction(SisterAction::Breakfast);
    // A second run on the same controller: the first must have left it fit to start again. The
    // count goes from 1 to 2 although no dish is handed in.
    eating->OnStartAction();
    eating->StartEating();
    EXPECT_EQ(started, 2);
}

TEST_F(FamilyHandInsTest, TheGoodbyeStandsThemAtTheGateWavesBackAndTheyLeaveTheHouse) {
    engine::GameObject* dadRoot = Place("templates/characters/Father.json");
    engine::GameObject* girlRoot = Place("templates/characters/Sister.json");
    auto* dad = dadRoot->GetComponent<Father>();
    auto* girl = girlRoot->GetComponent<Sister>();
    dad->Init();
    girl->Init(LevelNPCData{});
    auto* dadWave = Activity<FatherWavingController>(dadRoot, "WavingActivity");
    auto* girlWave = Activity<SisterWavingController>(girlRoot, "WavingActivity");
    ASSERT_NE(dadWave, nullptr);
    ASSERT_NE(girlWave, nullptr);
    ASSERT_NE(girlWave->backPack.get(), nullptr);
    // The backpack is part of leaving the house, so it stays hidden until she is sent to the gate.
    EXPECT_FALSE(girlWave->backPack->activeSelf());
    int waves = 0;
    dadWave->onStartWave.AddListener(this, [&] { ++waves; });
    girlWave->onStartWave.AddListener(this, [&] { ++waves; });

    // This puts them on the stand at once. No frame is run between the call and the position
    // checks, so walking there would fail them.
    dadWave->GetToInteractPoint();
    girlWave->GetToInteractPoint();
    const engine::Vector3 stand = wavingPoint->MainPoint()->position();
    EXPECT_LT(glm::distance(dadRoot->transform()->position(), stand), 1e-4f);
    EXPECT_LT(glm::distance(girlRoot->transform()->position(), stand), 1e-4f);
    EXPECT_FALSE(dad->behaviorAgent->enabled());
    EXPECT_TRUE(girlWave->backPack->activeSelf());
    dadWave->ResponseWaving();
    girlWave->ResponseWaving();
    // Both listeners add to one counter, so 2 stands for one wave from each of them.
    EXPECT_EQ(waves, 2);

    // The handles are taken while both still exist. A plain pointer cannot tell that its object is
    // gone, but a Ref turns false, which is what the checks after OnQuestDone rely on.
    engine::Ref<Father> dadHandle(dad);
    engine::Ref<Sister> girlHandle(girl);
    dadWave->OnQuestDone();
    girlWave->OnQuestDone();
    // The frames give the removal time to take effect before the handles are read. The search for
    // any BaseNPC can come out empty only because the fixture's own father was dropped in SetUp.
    world.StepFrames(2);
    EXPECT_FALSE(dadHandle);
    EXPECT_FALSE(girlHandle);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<BaseNPC>().empty());
}

TEST_F(FamilyHandInsTest, TheFatherThrowsAHandedBallIntoTheBasketAndACancelLandsItThere) {
    auto* basket = engine::GameObject::Create("Basket");
    // The basket hangs 2 above the doorway, away from where he stands, so the ball can end up near
    // it only by being thrown or placed there.
    basket->transform()->SetPosition(house.doorway + engine::Vector3(0, 2, 0));
    houseManager->BasketballBasket = basket->transform();
    engine::GameObject* root = Place("templates/characters/Father.json");
    auto* dad = root->GetComponent<Father>();
    dad->Init();
    auto* game = Activity<FatherBasketballController>(root, "BasketballActivity");
    ASSERT_NE(game, nullptr);
    auto* handIn = dynamic_cast<FatherBasketballInteractable*>(game->interactable.get());
    ASSERT_NE(handIn, nullptr);
    int thrown = 0;
    game->onFinishThrow.AddListener(this, [&] { ++thrown; });

    dad->SetInteractAction(FatherAction::Basketball);
    game->OnStartAction();  // recorded: waiting at once
    ASSERT_TRUE(game->IsWaiting());
    EXPECT_TRUE(handIn->gameObject()->activeSelf());
    auto* ball = Carry<Basketball>("Ball");
    EXPECT_FALSE(handIn->CanInteract(nullptr));
    ASSERT_TRUE(handIn->CanInteract(data));
    handIn->Interact(data);
    EXPECT_FALSE(game->IsWaiting());
    EXPECT_TRUE(game->IsThrowing());
    EXPECT_FALSE(handIn->gameObject()->activeSelf());
    // While he bounces the ball it hangs on his bouncing point and follows him. It has to be
    // detached again for the throw, as checked below.
    EXPECT_EQ(ball->transform()->parent(), game->basketballBouncingPoint.get());

    // Adds up the stages up to the landing, bounce, release and jump, with 0.2 to spare. The pause
    // after the throw is left out, because it is checked on its own below.
    world.Advance(FatherBasketballController::kBounceSeconds +
                  FatherBasketballController::kReleaseSeconds +
                  FatherBasketballController::kJumpSeconds + 0.2f);
    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(ball->transform()->parent(), nullptr);
    EXPECT_LT(glm::distance(ball->transform()->position(), basket->transform()->position()), 0.3f);
    // The throw is announced before the activity is over: he holds the action through this pause
    // and only then returns to None.
    world.Advance(FatherBasketballController::kAfterThrowSeconds + 0.2f);
    EXPECT_EQ(dad->CurrentBehaviorAction(), FatherAction::None);

    // A throw cut short by another activity puts the ball in the basket at once.
    dad->SetInteractAction(FatherAction::Basketball);
    game->OnStartAction();
    // Reuses the ball from the first throw and skips the hand-in. The cancel comes with no time
    // passed, so the ball is still in his hands and not in flight.
    game->StartPlayingBall(ball);
    dad->CheckCancelCurrentAction();
    EXPECT_FALSE(game->IsThrowing());
    EXPECT_EQ(ball->transform()->parent(), nullptr);
    // The tolerance is much tighter than after the full throw, 0.001 against 0.3, because a cancel
    // sets the ball at the basket directly.
    EXPECT_LT(glm::distance(ball->transform()->position(), basket->transform()->position()), 1e-3f);

    // Nobody comes with a ball: he gives up after 25 s.
    dad->SetInteractAction(FatherAction::Basketball);
    game->OnStartAction();
    world.Advance(FatherBasketballController::kWaitSeconds + 1);
    EXPECT_FALSE(game->IsWaiting());
    EXPECT_EQ(dad->CurrentBehaviorAction(), FatherAction::None);
}

TEST_F(FamilyHandInsTest, TheFatherStandsAtTheWardrobeAtOnceAndGoesWhenItCloses) {
    engine::GameObject* root = Place("templates/characters/Father.json");
    auto* dad = root->GetComponent<Father>();
    dad->Init();
    auto* change = Activity<FatherChangeClothesController>(root, "ChangeClothesActivity");
    ASSERT_NE(change, nullptr);
    int completed = 0;
    change->onCompleteChangeClothes.AddListener(this, [&] { ++completed; });

    change->OnStartAction();  // he never walks there
    // Compared straight after the start, with no frame run, so he must have been placed there. The
    // action is set in the same call.
    EXPECT_LT(glm::distance(root->transform()->position(), point->MainPoint()->position()), 1e-4f);
    EXPECT_EQ(dad->CurrentBehaviorAction(), FatherAction::ChangeClothes);
    EXPECT_FALSE(change->IsWalkingToPoint());
    EXPECT_TRUE(change->interactable->gameObject()->activeSelf());

    // For the father, closing the wardrobe ends the activity in this call: the event is raised,
    // the action cleared, the agent switched on and the hand-in hidden. The sister's test below
    // expects otherwise.
    change->EndChangeClothes();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(dad->CurrentBehaviorAction(), FatherAction::None);
    EXPECT_TRUE(dad->behaviorAgent->enabled());
    EXPECT_FALSE(change->interactable->gameObject()->activeSelf());
}

TEST_F(FamilyHandInsTest, TheSisterGetsUpWalksToTheMirrorAndStaysThereAfterTheWardrobe) {
    auto* wakeUp = engine::GameObject::Create("WakeUp");
    wakeUp->transform()->SetPosition(house.doorway);
    houseManager->SisterWakeUpPoint = wakeUp->transform();
    engine::GameObject* root = Place("templates/characters/Sister.json");
    auto* girl = root->GetComponent<Sister>();
    girl->Init(LevelNPCData{});
    auto* fixHair = Activity<SisterFixHairController>(root, "FixHairActivity");
    ASSERT_NE(fixHair, nullptr);
    int completed = 0;
    fixHair->onCompleteChangeClothes.AddListener(this, [&] { ++completed; });
    // Switched off before the activity starts, so that finding it on later can only be the
    // controller's doing.
    auto* obstacle = point->gameObject()->AddComponent<engine::NavMeshObstacle>();
    obstacle->SetEnabled(false);

    fixHair->OnStartAction();
    // Unlike her father she walks to her place. She is first moved to the wake-up point at the
    // doorway, which gives the walk a known start.
    EXPECT_TRUE(fixHair->IsWalkingToPoint());
    EXPECT_LT(glm::distance(root->transform()->position(), house.doorway), 0.3f)
        << "she starts from beside her bed";
    ASSERT_TRUE(RunUntil([&] { return girl->CurrentBehaviorAction() == SisterAction::FixHair; }));
    EXPECT_TRUE(fixHair->interactable->gameObject()->activeSelf());

    fixHair->EndChangeClothes();
    // Half a minute shows that she does not drift off after the wardrobe is closed: the event has
    // been raised once, yet her action, the disabled agent and the visible hand-in all stay.
    world.Advance(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(girl->CurrentBehaviorAction(), SisterAction::FixHair);
    EXPECT_FALSE(girl->behaviorAgent->enabled());
    EXPECT_TRUE(fixHair->interactable->gameObject()->activeSelf());
    // Standing in the hall, she is cut out of the walking mesh until she moves on.
    EXPECT_EQ(fixHair->StandingObstacle(), obstacle);
    EXPECT_TRUE(obstacle->enabled());
    ASSERT_NE(girl->EatingController.get(), nullptr);
    // Starting another activity is what frees her. The obstacle must be off within this call,
    // since it sits on the very point that breakfast uses too and would block her way there.
    girl->EatingController->OnStartAction();
    EXPECT_FALSE(obstacle->enabled());
}

}  // namespace
}  // namespace game
