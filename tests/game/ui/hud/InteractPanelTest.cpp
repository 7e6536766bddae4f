// The interaction panel as its shipped template makes it: which buttons show for what the player
// carries and looks at, the crosshair, the hold-to-interact fill and the seed count.
#include "game/ui/hud/interact/InteractPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/BasicPickableItem.h"
#include "game/ui/hud/interact/Crosshair.h"
#include "game/ui/hud/interact/DeliverySign.h"
#include "game/ui/hud/interact/JumpButton.h"
#include "tests/game/framework/GameManagerFixture.h"

namespace game {
namespace {

using Buttons = std::vector<std::string>;

// A carryable that refuses to be thrown, so the throw button has to stay away although the hands
// are full.
class NoThrowItem : public BasicPickableItem {
public:
    bool IsCanThrow() override { return false; }
};

// Plays the drink, the dish and the display food. CanEat is fixed at true, so only type and
// forEating tell those cases apart, and a test sets them before the item is carried.
class EatableItem : public BasicPickableItem, public IEatable {
public:
    game::EatType type = game::EatType::Eat;
    bool forEating = true;
    bool CanEat() override { return true; }
    void Eat(InteractData*, Callback) override {}
    game::EatType EatType() override { return type; }
    bool IsItemForEating() override { return forEating; }
};

// Apart from IToggleable this is a plain pickable, so the toggle button in its case can come only
// from that interface.
class SwitchItem : public BasicPickableItem, public IToggleable {
public:
    bool on = false;
    bool IsActive() override { return on; }
    void SetIsActive(bool value) override { on = value; }
    void Toggle() override { on = !on; }
};

// Throw goes straight to the base: no test throws this item, and what counts is that it is an
// IObjectTargeting when carried.
class AimedItem : public BasicPickableItem, public IObjectTargeting {
public:
    void Throw(engine::Transform* forward) override { BasicPickableItem::Throw(forward); }
};

// A focus target that accepts every interaction, so what the panel shows for it depends on the
// highlight sent along and on dressable, not on a refusal by the object.
class Usable : public engine::Behaviour, public IInteractable, public IChangeClothesContext {
public:
    // Read through CanChangeClothes. It is a plain field, so writing it tells the panel nothing
    // until the focus is set again.
    bool dressable = false;
    void Interact(InteractData*) override {}
    bool CanInteract(InteractData*) override { return true; }
    void Highlight(bool) override {}
    engine::GameObject* Context() override { return gameObject(); }
    bool CanChangeClothes() override { return dressable; }
    void TriggerChangeClothes() override {}
};

// The tests push on the panel from outside in two ways: through the InteractData asset for what is
// carried and focused, and through the hub's events for riding, holds and seeds. They then read
// the panel's public parts, mostly in the same frame.
class InteractPanelTest : public testing::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        hub = EventGlobalManager::Instance();
        auto made = world.content().LoadTemplate("ui/hud/InteractPanel.json");
        // A fatal assertion leaves SetUp at once and GoogleTest then skips the test body, so no
        // test runs on a null panel or an asset that did not load.
        ASSERT_TRUE(made.ok()) << made.ErrorText();
        panel = engine::Instantiate(made.value)->GetComponent<InteractPanel>();
        ASSERT_NE(panel, nullptr);
        // The tests write to this object and expect the panel to react, so it has to be the same
        // instance the panel listens to, not a copy.
        data = engine::Assets::Load<InteractData>("config/interact/InteractData.json#interactData");
        ASSERT_TRUE(data);
        panel->Init();
    }

    template <class T>
    T* Make(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
    float InteractAlpha() const { return panel->buttonInteractFade->alpha(); }
    // An empty reference counts as inactive. A true result therefore proves that the template has
    // the object, while a false one does not.
    bool Active(const engine::Ref<engine::GameObject>& go) const { return go && go->activeSelf(); }

    EventGlobalManager* hub = nullptr;
    InteractPanel* panel = nullptr;
    engine::AssetRef<InteractData> data;
};

// The shown buttons are compared as an ordered list, so a changed order fails just as a missing
// button does.
TEST_F(InteractPanelTest, TheButtonsFollowWhatIsCarried) {
    auto* drink = Make<EatableItem>("Coffee");
    drink->type = EatType::Drink;
    auto* dish = Make<EatableItem>("Toast");
    auto* display = Make<EatableItem>("PlasticCake");
    // The display food can be eaten as far as CanEat goes; IsItemForEating alone has to keep the
    // eat button away.
    display->forEating = false;
    struct Case {
        const char* what;
        IPickable* item;
        Buttons shown;
    };
    // All cases run on one panel, so each also checks that the buttons of the item before it went
    // away: going from the drink to the dish must drop "drink" as it adds "eat".
    const Case cases[] = {
        {"empty hands", nullptr, {"interact"}},
        {"a throwable", Make<BasicPickableItem>("Cup"), {"interact", "throw"}},
        {"a carryable that cannot be thrown", Make<NoThrowItem>("Baby"), {"interact"}},
        {"a drink", drink, {"interact", "throw", "drink"}},
        {"a dish for eating", dish, {"interact", "throw", "eat"}},
        {"a dish not for eating", display, {"interact", "throw"}},
        {"a switch", Make<SwitchItem>("Torch"), {"interact", "throw", "toggle"}},
    };
    for (const Case& c : cases) {
        data->SetCarryingItem(c.item, true);
        EXPECT_EQ(panel->ShownButtons(), c.shown) << c.what;
        EXPECT_FALSE(panel->crosshair->isTargeting()) << c.what;
    }
    // Empty hands and no focus: the plain crosshair and a dimmed interact button.
    EXPECT_EQ(panel->crosshair->highlightType(), HighlightInteract::None);
    // The loop ends with the switch still in hand, so the dimming here comes from having no focus
    // and not from what is carried.
    EXPECT_FLOAT_EQ(InteractAlpha(), 0.3f);
}

// The aiming sign and the crosshair image exclude each other. Both are checked each time, because
// emptying the hands has to bring the image back as well as hide the sign.
TEST_F(InteractPanelTest, AnAimedItemShowsTheAimingSignInsteadOfTheCrosshair) {
    data->SetCarryingItem(Make<AimedItem>("Basketball"), true);
    EXPECT_TRUE(panel->crosshair->isTargeting());
    EXPECT_TRUE(Active(panel->crosshair->targeting));
    EXPECT_FALSE(panel->crosshair->image->gameObject()->activeSelf());
    data->SetCarryingItem(nullptr, true);
    EXPECT_FALSE(Active(panel->crosshair->targeting));
    EXPECT_TRUE(panel->crosshair->image->gameObject()->activeSelf());
}

TEST_F(InteractPanelTest, TheFocusLightsTheInteractButtonAndItsSigns) {
    auto* lamp = Make<Usable>("Lamp");
    engine::Image* dot = panel->crosshair->image.get();

    data->SetFocusItem(lamp, HighlightInteract::Default);
    EXPECT_FLOAT_EQ(InteractAlpha(), 1);
    EXPECT_TRUE(Active(panel->interactableSign));
    EXPECT_FALSE(Active(panel->interactableFlicker));
    // Kept for comparison with the warning: the test fixes that the two colours differ, not which
    // colours the template uses.
    const engine::Color usable = dot->color();

    // The focus object stays the same and only the highlight changes, so the panel may not skip
    // the update because the object is unchanged.
    data->SetFocusItem(lamp, HighlightInteract::Warning);
    EXPECT_FLOAT_EQ(InteractAlpha(), 0.3f);
    EXPECT_FALSE(Active(panel->interactableSign));
    EXPECT_FALSE(Active(panel->interactableFlicker));
    EXPECT_NE(dot->color(), usable);  // the warning colours the crosshair only

    data->SetFocusItem(lamp, HighlightInteract::Flicker);
    EXPECT_FLOAT_EQ(InteractAlpha(), 0.3f);
    EXPECT_TRUE(Active(panel->interactableFlicker));

    auto* mother = Make<Usable>("Mother");
    data->SetFocusItem(mother, HighlightInteract::Default);
    EXPECT_EQ(panel->ShownButtons(), (Buttons{"interact"}));
    mother->dressable = true;
    // Same object and same highlight again: the panel must ask CanChangeClothes afresh on each
    // call rather than keep its first answer.
    data->SetFocusItem(mother, HighlightInteract::Default);
    EXPECT_EQ(panel->ShownButtons(), (Buttons{"interact", "changeClothes"}));

    data->SetFocusItem(nullptr, HighlightInteract::None);
    EXPECT_EQ(panel->ShownButtons(), (Buttons{"interact"}));
    EXPECT_FALSE(Active(panel->interactableSign));
}

// A ride replaces interact with eject, while throw goes on following the cup in hand. Getting off
// has to restore the first set without the item being carried anew.
TEST_F(InteractPanelTest, RidingSwapsTheInteractButtonForEject) {
    data->SetCarryingItem(Make<BasicPickableItem>("Cup"), true);
    hub->OnRideOn.Invoke(true);
    EXPECT_EQ(panel->ShownButtons(), (Buttons{"throw", "eject"}));
    hub->OnRideOn.Invoke(false);
    EXPECT_EQ(panel->ShownButtons(), (Buttons{"interact", "throw"}));
}

TEST_F(InteractPanelTest, TheHoldFillGrowsAsTheHoldCountsDownAndEmptiesOnRelease) {
    EXPECT_FLOAT_EQ(panel->holdFill(), 0);
    hub->OnInteractDelay.Invoke(2.0f, 2.0f);
    EXPECT_FLOAT_EQ(panel->holdFill(), 0);
    hub->OnInteractDelay.Invoke(0.5f, 2.0f);
    EXPECT_FLOAT_EQ(panel->holdFill(), 0.75f);
    hub->OnInteractDelay.Invoke(0.0f, 2.0f);
    EXPECT_FLOAT_EQ(panel->holdFill(), 1);
    // A finished hold stays full by itself; it takes the end event to empty the fill.
    hub->OnInteractDelayEnd.Invoke();
    EXPECT_FLOAT_EQ(panel->holdFill(), 0);
    // A hold of no length shows empty, never a fill that is not a number.
    hub->OnInteractDelay.Invoke(0.0f, 0.0f);
    // In floating point 0 / 0 is not a number, so a length of zero needs its own answer before the
    // division.
    EXPECT_FALSE(std::isnan(panel->holdFill()));
    EXPECT_FLOAT_EQ(panel->holdFill(), 0);
}

TEST_F(InteractPanelTest, TheSeedCountFollowsItsEvent) {
    int raised = 0;
    // Added after SetUp has run Init, so an update raised during set-up would not be counted. One
    // hub event must raise the panel's own event exactly once.
    panel->onUpdatePlantSeedCount.AddListener(this, [&raised] { ++raised; });
    hub->OnUpdatePlantSeedCount.Invoke(7);
    EXPECT_EQ(panel->textPlantSeedCount->text(), "7");
    EXPECT_EQ(raised, 1);
}

TEST_F(InteractPanelTest, AHiddenPanelHearsNothing) {
    panel->gameObject()->SetActive(false);
    // Zero, and not just one fewer: in this test nothing but the panel listens to these two
    // events.
    EXPECT_EQ(hub->OnInteractDelay.Count(), 0);
    EXPECT_EQ(hub->OnRideOn.Count(), 0);
    // With no time left this would fill the bar completely, so the 0 read further down shows that
    // the event was missed and not merely drawn as empty.
    hub->OnInteractDelay.Invoke(0.0f, 2.0f);
    data->SetCarryingItem(Make<BasicPickableItem>("Cup"), true);
    panel->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(panel->holdFill(), 0);
    // Activating does not read the carried item back: the cup is in hand, yet the throw button is
    // still off.
    EXPECT_FALSE(Active(panel->throwButton));

    // Destroyed, it is gone from the hub's lists too.
    engine::Object::Destroy(panel->gameObject());
    // Destroy is finished by a frame, so one has to run before the counts are read. The panel was
    // active again until then; a hidden one would have had no listeners to lose.
    world.StepFrames(1, 1.0f / 60);
    EXPECT_EQ(hub->OnInteractDelay.Count(), 0);
    EXPECT_EQ(hub->OnUpdatePlantSeedCount.Count(), 0);
}

TEST_F(InteractPanelTest, TheDeliverySignCountsDownAndRestartsOnASecondAnnouncement) {
    auto* sign =
        panel->transform()->Find("DeliverySign")->gameObject()->GetComponent<DeliverySign>();
    ASSERT_NE(sign, nullptr);
    EXPECT_FLOAT_EQ(sign->canvasGroup->alpha(), 0);
    // The fill is the elapsed part of the duration, so 0.5 s of 1 s gives about 0.5; the tolerance
    // covers the rounding to whole frames.
    sign->DisplayDelivery(1.0f);
    EXPECT_FLOAT_EQ(sign->canvasGroup->alpha(), 1);
    world.Advance(0.5f, 1.0f / 60);
    EXPECT_NEAR(sign->fill->fillAmount(), 0.5f, 0.05f);
    sign->DisplayDelivery(1.0f);
    EXPECT_FLOAT_EQ(sign->fill->fillAmount(), 0);
    // This is 0.8 s after the restart but 1.3 s after the first announcement. A first countdown
    // still running would have hidden the sign by now.
    world.Advance(0.8f, 1.0f / 60);
    EXPECT_FLOAT_EQ(sign->canvasGroup->alpha(), 1);
    // Now 1.2 s after the restart, past its one second, so the sign must have hidden itself and
    // stopped.
    world.Advance(0.4f, 1.0f / 60);
    EXPECT_FLOAT_EQ(sign->canvasGroup->alpha(), 0);
    EXPECT_FALSE(sign->running());
    // No time to count: nothing shows.
    sign->DisplayDelivery(0);
    EXPECT_FLOAT_EQ(sign->canvasGroup->alpha(), 0);
    EXPECT_FALSE(std::isnan(sign->fill->fillAmount()));
}

TEST_F(InteractPanelTest, TheJumpButtonDimsWhileThePlayerCannotJump) {
    // Found by its name in the template, so renaming that child means changing this test too.
    auto* jump = panel->transform()->Find("Jump")->gameObject()->GetComponent<JumpButton>();
    ASSERT_NE(jump, nullptr);
    jump->UpdateDisplayButton(false);
    EXPECT_FLOAT_EQ(jump->canvasGroup->alpha(), 0.3f);
    jump->UpdateDisplayButton(true);
    EXPECT_FLOAT_EQ(jump->canvasGroup->alpha(), 1);
}

}  // namespace
}  // namespace game
