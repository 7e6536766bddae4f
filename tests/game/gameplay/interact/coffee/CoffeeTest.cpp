// The coffee chain on a player rig made in code: the cup taken, set under the machine, filled
// over the pour with the machine's bar, and drunk; the tutorial funnel's pick, fill and drink
// steps; and the heads-up display after a drink that does not end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/TutFunnelParam.h"
#include "game/gameplay/interact/interact_items/coffee/CoffeeCup.h"
#include "game/gameplay/interact/interact_items/coffee/CoffeeMachine.h"
#include "game/gameplay/misc/ConditionalCollider.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/ui/panels/PlayScreen.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using interact_testing::InteractFixture;

// The ids must match those passed to Step by the makers and the tests.
constexpr const char* kSteps = R"({"assets": [
    {"id": "pickCup", "type": "QuestStepConfig"}, {"id": "cupFromMachine", "type": "QuestStepConfig"},
    {"id": "drink", "type": "QuestStepConfig"}, {"id": "placeCup", "type": "QuestStepConfig"},
    {"id": "waitFill", "type": "QuestStepConfig"}]})";

// Sets up a player, a play screen, one empty cup and one machine. No animation clip is present
// unless a test adds it, so the events that a clip would send are sent through ClipEvent.
class CoffeeTest : public InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        // The game manager holds the user data in which Funnel counts the recorded ids.
        gm = MakeGameManager();
        MakePlayer();
        // The cup's carry type is RightHandTight, so this slot needs a container before the cup
        // can be held there.
        interact->carryItemContainerMap[CarryType::RightHandTight] = rightHand;
        // The steps must be registered before MakeCup and MakeMachine, which load them while
        // wiring.
        world.content().AddFile("config/quests/Coffee.json", kSteps);
        MakeHud();
        MakeCup();
        MakeMachine();
        Frame(2);
    }
    void TearDown() override {
        // The registration reaches beyond this fixture, so it is withdrawn before the base takes
        // the world down; otherwise it could still point at a screen that is gone.
        PanelInstance<PlayScreen>::Clear(screen);
        InteractFixture::TearDown();
    }

    // Repeated calls have to give the same step object, since the tests look here for changes made
    // through the cup and the machine.
    QuestStepConfig* Step(const std::string& id) {
        return Load<QuestStepConfig>("config/quests/Coffee.json#" + id);
    }

    // The play screen with its one group, as the heads-up display the drink hides.
    void MakeHud() {
        engine::RectTransform* rect = engine::RectTransform::Create("PlayScreen");
        // Inactive until the group is assigned, so the screen does not start up without it.
        rect->gameObject()->SetActive(false);
        auto* group = rect->gameObject()->AddComponent<engine::CanvasGroup>();
        screen = rect->gameObject()->AddComponent<PlayScreen>();
        screen->canvasGroup = group;
        rect->gameObject()->SetActive(true);
        // Neither the cup nor the machine is given a pointer to the screen; it can be reached
        // through this registration.
        PanelInstance<PlayScreen>::Set(screen);
    }

    void MakeCup() {
        cup = MakeItem<CoffeeCup>("CoffeeCup", {0.5f, 0.1f, 1});
        // The surface is the visible coffee in the cup, which lets the tests compare what is seen
        // with what HasCoffee says.
        surface = GameObject::Create("Surface", cup->gameObject());
        cup->coffeeSurface = surface;
        cup->pickCoffeeCupStep = Step("pickCup");
        cup->getCoffeeFromMachineStep = Step("cupFromMachine");
        cup->drinkCoffeeStep = Step("drink");
    }

    void MakeMachine() {
        GameObject* go = GameObject::Create("CoffeeMachine");
        // Kept inactive until the references are set, as with the play screen.
        go->SetActive(false);
        go->SetLayer(interact_testing::kInteractableLayer);
        go->transform()->SetPosition({0, 0.5f, 2});
        collider = go->AddComponent<engine::BoxCollider>();
        collider->SetSize({0.4f, 0.4f, 0.4f});
        auto* conditional = go->AddComponent<ConditionalCollider>();
        machine = go->AddComponent<CoffeeMachine>();
        machine->conditionCol = conditional;
        stand = GameObject::Create("StandPoint")->transform();
        // The stand point lies 0.8 in front of the machine, at z 1.2 against 2. It is a separate
        // object and not a child of the machine.
        stand->SetPosition({0, 0, 1.2f});
        machine->standPoint = stand;
        machine->cupPlace = GameObject::Create("CupPlace", go)->transform();
        flow = GameObject::Create("Flow", go);
        machine->coffeeFlow = flow;
        // The bar is a root object as well, so hiding or showing it is up to the machine and does
        // not follow from its own active state.
        engine::RectTransform* barRect = engine::RectTransform::Create("FillBar");
        bar = barRect->gameObject()->AddComponent<engine::Slider>();
        machine->fillProgress = bar;
        machine->placeCoffeeCupStep = Step("placeCup");
        machine->waitForFillingCoffee = Step("waitFill");
        go->SetActive(true);
    }

    // The clip events of the player's hands, called by name as the clips call them.
    void ClipEvent(const char* operation) {
        // Finds the operation by name in the type registry and invokes it with an empty argument.
        // A name that is not registered fails the assertion and is printed, so a renamed event is
        // noticed here.
        const engine::OperationInfo* op =
            engine::TypeRegistry::Get().FindOperation(events, operation);
        ASSERT_NE(op, nullptr) << operation;
        EXPECT_TRUE(op->invoke(events, std::monostate{}));
    }

    int Funnel(const std::string& id) {
        const auto& tracked = gm->data.user.trackedTutFunnelIds;
        // Counts the entries instead of looking for one, so an id recorded twice shows as 2.
        return static_cast<int>(std::count(tracked.begin(), tracked.end(), id));
    }

    // The cup in hand, carried to the machine and put under it up to the pour's start.
    void StartFill() {
        // The order matters: the machine needs the cup in hand, the player needs time to reach the
        // stand point, and only the last event moves the cup from the hand to the machine.
        // Afterwards the pour runs on with the world's time.
        interact->ForceHoldItem(cup, true);
        ASSERT_TRUE(machine->CanInteract(data));
        machine->Interact(data);
        world.Advance(0.5f);  // the glide to the stand point
        ClipEvent("ReadyGetLiquid");
    }

    // The player's hands play the shipped drink clip (its completion at 0.8 s of 1.2 s).
    void GiveHandsTheDrinkClip() {
        // Without this component and clip a drink ends at once, so tests of a running drink must
        // call this before Eat.
        auto* clips = playerGo->AddComponent<engine::ClipPlayer>();
        animation->animationPlayer = clips;
        animation->drinkAnim.clip =
            Load<engine::AnimationClipAsset>("animation/PlayerClips.json#drink");
        animation->drinkAnim.fadeDuration = 0;
    }

    float HudAlpha() { return screen->canvasGroup->alpha(); }

    // Plain pointers to what the makers placed in the scene; the fixture does not delete them
    // itself.
    GameManager* gm = nullptr;
    PlayScreen* screen = nullptr;
    CoffeeCup* cup = nullptr;
    GameObject* surface = nullptr;
    CoffeeMachine* machine = nullptr;
    engine::BoxCollider* collider = nullptr;
    engine::Transform* stand = nullptr;
    GameObject* flow = nullptr;
    engine::Slider* bar = nullptr;
};

TEST_F(CoffeeTest, AnEmptyCupStartsAtHomeAndCarriesTight) {
    EXPECT_FALSE(cup->HasCoffee());
    EXPECT_TRUE(cup->CanGetCoffee());
    EXPECT_FALSE(cup->CanEat());
    EXPECT_FALSE(surface->activeSelf());
    EXPECT_EQ(cup->CarryType(), CarryType::RightHandTight);
    EXPECT_EQ(cup->EatType(), EatType::Drink);
    EXPECT_FALSE(flow->activeSelf());
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    EXPECT_TRUE(machine->HasCoffee());
}

TEST_F(CoffeeTest, PickMarksItsStepAndTheFunnelOnceAndUnpickTakesTheStepBack) {
    interact->ForceHoldItem(cup, true);
    EXPECT_TRUE(Step("pickCup")->IsDone());
    // Picking an empty cup must not count as fetching coffee; the end of the fill test shows the
    // opposite case.
    EXPECT_FALSE(Step("cupFromMachine")->IsDone());  // empty: not from the machine
    EXPECT_EQ(Funnel(TutFunnelParam::TakeCoffeeCup), 1);

    ASSERT_TRUE(interact->TryDropItem(true));
    EXPECT_FALSE(Step("pickCup")->IsDone());
    interact->ForceHoldItem(cup, true);
    EXPECT_TRUE(Step("pickCup")->IsDone());
    // The step can be taken back and done again, but the funnel entry is recorded once, so the
    // second pick leaves the count at 1.
    EXPECT_EQ(Funnel(TutFunnelParam::TakeCoffeeCup), 1);
}

// Follows one fill through its phases: Interact starts the glide with the cup still in hand, the
// clip event hands the cup over, a short settling time passes, and then the pour runs with its bar
// and flow until the cup is full.
TEST_F(CoffeeTest, TheMachineFillsTheCupOverThePourWithItsBarFromZeroToOne) {
    interact->ForceHoldItem(cup, true);
    ASSERT_TRUE(machine->CanInteract(data));
    machine->Interact(data);
    // The collider goes off as soon as the machine is used, before the cup has left the hand.
    EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(Step("placeCup")->IsDone());
    world.Advance(0.5f);
    EXPECT_NEAR(player->transform()->position().z, stand->position().z, 0.05f);
    EXPECT_FALSE(movement->CanMove());  // holding still for the hand's pose
    EXPECT_EQ(data->CarryingItem(), cup);

    ClipEvent("ReadyGetLiquid");
    EXPECT_TRUE(movement->CanMove());
    // The cup changes place on the event, not on Interact: it was still carried a moment ago and
    // now hangs under cupPlace.
    EXPECT_EQ(data->CarryingItem(), nullptr);
    EXPECT_FALSE(cup->IsInHand());
    EXPECT_EQ(cup->transform()->parent(), machine->cupPlace.get());
    EXPECT_TRUE(cup->IsGettingCoffee());
    EXPECT_FALSE(cup->CanInteract(data));  // a filling cup cannot be taken

    world.Advance(0.1f);
    EXPECT_FALSE(flow->activeSelf());  // the pour waits for the cup to sit
    std::vector<float> values;
    // The limit of 120 frames is 2 s at 60 frames a second, enough for the rest of the settling
    // and a pour of about 1.5 s, and it ends the loop if the cup never fills.
    for (int i = 0; i < 120 && !cup->HasCoffee(); ++i) {
        Frame();
        // Values are taken only while the bar shows, which leaves out the settling before the pour
        // and the frame that hides the bar at its end.
        if (bar->gameObject()->activeSelf()) {
            EXPECT_TRUE(flow->activeSelf());
            values.push_back(bar->value());
        }
    }
    // A pour of 1.5 s is about 90 frames, so 80 leaves some slack. This must be an ASSERT, because
    // front and back need a vector that is not empty.
    ASSERT_GE(values.size(), 80u);  // about 1.5 s of frames
    EXPECT_LT(values.front(), 0.05f);
    EXPECT_GT(values.back(), 0.95f);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));

    EXPECT_TRUE(cup->HasCoffee());
    EXPECT_TRUE(surface->activeSelf());
    // A local position of zero means the cup has come to rest exactly on cupPlace, its parent.
    EXPECT_EQ(cup->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_FALSE(cup->IsGettingCoffee());
    EXPECT_FALSE(flow->activeSelf());
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    EXPECT_TRUE(Step("waitFill")->IsDone());
    EXPECT_EQ(Funnel(TutFunnelParam::FillCoffee), 1);
    EXPECT_TRUE(cup->CanInteract(data));

    // Taken full: the machine's step too.
    cup->Interact(data);
    // Interact alone does not finish the pick on this rig; the event that the hand's clip would
    // send completes it.
    ClipEvent("PickCurrentItem");
    EXPECT_TRUE(Step("cupFromMachine")->IsDone());
}

TEST_F(CoffeeTest, AFullCupIgnoresASecondFillAndDoesNotStartOneAtTheMachine) {
    StartFill();
    // Two seconds cover the settling and the pour.
    world.Advance(2);
    ASSERT_TRUE(cup->HasCoffee());
    interact->ForceHoldItem(cup, true);
    // The collider and the step are put back to their state before a fill, so that a change made
    // by the refused Interact would be visible.
    collider->SetEnabled(true);
    Step("placeCup")->ResetExternal();

    EXPECT_FALSE(machine->CanInteract(data));
    const Vector3 at = player->transform()->position();
    // The player is moved 1 aside in x. A glide to the stand point would pull the position back,
    // which the check on x below would catch.
    player->transform()->SetPosition(at + Vector3(1, 0, 0));
    machine->Interact(data);
    world.Advance(0.5f);
    EXPECT_FALSE(machine->IsBusy());
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(Step("placeCup")->IsDone());
    EXPECT_EQ(data->CarryingItem(), cup);
    EXPECT_NEAR(player->transform()->position().x, at.x + 1, 0.05f);  // no glide

    // The cup itself: a done-getting-liquid while full changes nothing.
    surface->SetActive(false);
    // The surface was just switched off by hand although the cup is full, so a second fill would
    // give itself away by switching it on again.
    cup->GetCoffee(machine, data);
    // The event is raised directly, without a pour, to reach the cup's own guard and not the
    // machine's.
    interact->onDoneGetLiquid.Invoke();
    EXPECT_TRUE(cup->HasCoffee());
    EXPECT_FALSE(surface->activeSelf());
    EXPECT_EQ(Funnel(TutFunnelParam::FillCoffee), 1);
}

TEST_F(CoffeeTest, ASecondEmptyCupWaitsWhileTheMachineFills) {
    StartFill();
    auto* other = MakeItem<CoffeeCup>("OtherCup", {-0.5f, 0.1f, 1});
    // The hand is free for the second cup, because the first one left it when the pour was
    // prepared.
    interact->ForceHoldItem(other, true);
    EXPECT_TRUE(machine->IsBusy());
    EXPECT_FALSE(machine->CanInteract(data));
    world.Advance(2);
    EXPECT_FALSE(machine->IsBusy());
    // The machine is free once the pour has ended, although nobody has taken the first cup away.
    EXPECT_TRUE(machine->CanInteract(data));
}

TEST_F(CoffeeTest, DrinkingHidesTheDisplayAndItsCompletionMarksTheStepAndTheFunnel) {
    // The clip must be in place before Eat; its completion event is what ends the drink properly.
    GiveHandsTheDrinkClip();
    StartFill();
    world.Advance(2);
    interact->ForceHoldItem(cup, true);
    int completions = 0;

    cup->Eat(data, [&completions] { ++completions; });
    // HasCoffee turns false as soon as the drink begins, while the surface stays visible and the
    // step stays open until the clip's completion.
    EXPECT_FALSE(cup->HasCoffee());
    EXPECT_FALSE(cup->IsCanThrow());  // held fast while drinking
    EXPECT_FALSE(screen->canvasGroup->interactable());
    // Half a second is short of the completion at 0.8 s but long enough for the display to have
    // faded out.
    world.Advance(0.5f);
    EXPECT_FLOAT_EQ(HudAlpha(), 0);
    EXPECT_TRUE(surface->activeSelf());
    EXPECT_FALSE(Step("drink")->IsDone());

    world.Advance(0.5f);  // past the clip's completion at 0.8 s
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Step("drink")->IsDone());
    EXPECT_FALSE(surface->activeSelf());
    EXPECT_TRUE(cup->IsCanThrow());
    EXPECT_EQ(Funnel(TutFunnelParam::DrinkCoffee), 1);
    // The clip runs to 1.2 s, after its completion at 0.8 s. By now 2 s have passed since Eat, so
    // the clip is over and the display has had time to return.
    world.Advance(1);
    EXPECT_FLOAT_EQ(HudAlpha(), 1);
    EXPECT_TRUE(screen->canvasGroup->interactable());
    // The end of the clip must not report a second completion.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(cup->IsDrinking());
}

TEST_F(CoffeeTest, ADrinkInterruptedBeforeItsEndBringsTheDisplayBack) {
    struct Case {
        const char* name;
        std::function<void()> interrupt;
        bool cupRemains;
    };
    // The functions are stored here and run later, once a drink is under way. The last two differ
    // only in the flag given to the release: false leaves the cup in the world, true destroys it.
    const std::vector<Case> cases = {
        {"the action ended", [this] { animation->EndAction(); }, true},
        {"another action", [this] { animation->Waving(); }, true},
        {"released from the hand", [this] { interact->ForceReleaseOnHandItem(false); }, true},
        {"the cup destroyed", [this] { interact->ForceReleaseOnHandItem(true); }, false},
    };
    GiveHandsTheDrinkClip();
    // Waving needs a clip of its own to take over from the drink; any playable one will do, so the
    // soap clip stands in.
    animation->waving.clip = Load<engine::AnimationClipAsset>("animation/PlayerClips.json#soap");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own cup, because one of them destroys it. FillCoffee fills it
        // directly, without the machine.
        CoffeeCup* drunk = MakeItem<CoffeeCup>("Cup", {0.5f, 0.1f, 1});
        drunk->FillCoffee();
        interact->ForceHoldItem(drunk, true);
        // The step asset is shared by the cases, so it is reset before each drink.
        Step("drink")->ResetExternal();
        // The reference tells whether the cup still exists. The raw pointer must not be used after
        // the interruption unless this one still holds.
        engine::Ref<CoffeeCup> alive(drunk);
        int completions = 0;
        drunk->Eat(data, [&completions] { ++completions; });
        // At 0.3 s the display is already hidden, while the completion at 0.8 s is still to come,
        // so the interruption falls inside the drink.
        world.Advance(0.3f);
        ASSERT_FLOAT_EQ(HudAlpha(), 0);

        c.interrupt();
        // In total 1.8 s, past the clip's full 1.2 s, so a completion that was not called off
        // would have arrived.
        world.Advance(1.5f);
        EXPECT_FLOAT_EQ(HudAlpha(), 1);
        EXPECT_TRUE(screen->canvasGroup->interactable());
        EXPECT_FALSE(Step("drink")->IsDone());
        EXPECT_EQ(completions, 0);
        ClipEvent("CompleteDrink");  // late: belongs to no drink any more
        EXPECT_FALSE(Step("drink")->IsDone());
        EXPECT_EQ(static_cast<bool>(alive), c.cupRemains);
        if (alive) {
            // Eat had already cleared HasCoffee, so an interrupted drink has to give the coffee
            // back.
            EXPECT_TRUE(drunk->HasCoffee());  // not drunk
            EXPECT_TRUE(drunk->IsCanThrow());
            EXPECT_FALSE(drunk->IsDrinking());
            // Destroys the cup so that the next case starts with an empty hand.
            interact->ForceReleaseOnHandItem(true);
        }
        Frame();
    }
    EXPECT_EQ(Funnel(TutFunnelParam::DrinkCoffee), 0);
}

TEST_F(CoffeeTest, ADrinkWithoutAClipGivesTheDisplayBackAtOnce) {
    cup->FillCoffee();
    interact->ForceHoldItem(cup, true);
    // No clip has been set up, so no completion event will come; the drink has to end by itself or
    // the display would stay hidden. The callback is left out as well.
    cup->Eat(data);
    world.Advance(0.5f);
    EXPECT_FLOAT_EQ(HudAlpha(), 1);
    EXPECT_FALSE(cup->IsDrinking());
}

TEST_F(CoffeeTest, TheKitchenTemplatesWireTheirParts) {
    auto cupTpl = world.content().LoadTemplate("templates/kitchen/CoffeeCup.json");
    // A template that does not load ends the test here with the loader's own message.
    ASSERT_TRUE(cupTpl.ok()) << cupTpl.ErrorText();
    GameObject* cupGo = engine::Instantiate(cupTpl.value, {2, 0.1f, 2},
                                            engine::QuaternionMath::identity(), nullptr);
    auto* shipped = cupGo->GetComponent<CoffeeCup>();
    ASSERT_NE(shipped, nullptr);
    ASSERT_NE(shipped->coffeeSurface.get(), nullptr);
    EXPECT_EQ(shipped->coffeeSurface->name(), "Coffee");
    // Checked straight after instantiation, with no frame in between, so the template itself must
    // have the surface switched off.
    EXPECT_FALSE(shipped->coffeeSurface->activeSelf());
    EXPECT_NE(shipped->PhysicAgent(), nullptr);
    EXPECT_EQ(shipped->drinkSound, TypeSound::Drink);

    auto machineTpl = world.content().LoadTemplate("templates/kitchen/CoffeeMachine.json");
    ASSERT_TRUE(machineTpl.ok()) << machineTpl.ErrorText();
    GameObject* machineGo = engine::Instantiate(machineTpl.value, {-2, 0.9f, 2},
                                                engine::QuaternionMath::identity(), nullptr);
    auto* placed = machineGo->GetComponent<CoffeeMachine>();
    ASSERT_NE(placed, nullptr);
    ASSERT_NE(placed->standPoint.get(), nullptr);
    // Comparing the name shows that the reference leads to the intended part and not merely to
    // some object.
    EXPECT_EQ(placed->standPoint->name(), "StandPoint");
    ASSERT_NE(placed->cupPlace.get(), nullptr);
    EXPECT_EQ(placed->cupPlace->name(), "CupPlace");
    ASSERT_NE(placed->coffeeFlow.get(), nullptr);
    EXPECT_FALSE(placed->coffeeFlow->activeSelf());
    EXPECT_NE(placed->conditionCol.get(), nullptr);
    EXPECT_NE(placed->fillCoffeeSound.get(), nullptr);
    EXPECT_NE(placed->highlight.get(), nullptr);
}

}  // namespace
}  // namespace game
