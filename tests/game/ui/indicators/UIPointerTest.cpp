// The UI pointer: elements registered for a quest step, the pointer following the element of
// the focus quest, the hand's side, and the small local marker and the guide line.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Platform.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/indicators/TutorialLine.h"
#include "game/ui/indicators/UIIndicatorBasic.h"
#include "game/ui/indicators/UIIndicatorManager.h"
#include "game/ui/indicators/UIPointerController.h"
#include "tests/game/quests/QuestFixture.h"

namespace game {
namespace {

using Mode = UIPointerController::PointerPositionMode;

// Two components work together here. The manager keeps entries that pair an element with a quest
// step, and picks the one whose step belongs to the focus quest. The controller then moves the
// hand to that element and chooses the left or right graphic. Showing takes effect at the end of a
// frame, while hiding is immediate, so tests step a frame before they check a shown pointer.
class UIPointerTest : public testing::QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        engine::Screen::SetResolution(1280, 720, false);
        engine::RectTransform* canvas = engine::RectTransform::Create("UI");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        layer = engine::RectTransform::Create("Pointer", canvas);
        // Stretched anchors with no extra size make the layer exactly as large as the canvas.
        layer->SetAnchors({0, 0}, {1, 1});
        layer->SetSizeDelta({0, 0});
        hand = engine::RectTransform::Create("Hand", layer);
        handLeft = engine::RectTransform::Create("Left", hand);
        handRight = engine::RectTransform::Create("Right", hand);
        hand->gameObject()->SetActive(false);
        pointer = layer->gameObject()->AddComponent<UIPointerController>();
        // The controller and the manager are wired by hand before the first frame, since no
        // template fills in their references here.
        pointer->root = layer;
        pointer->pointer = hand;
        pointer->left = handLeft;
        pointer->right = handRight;
        manager = layer->gameObject()->AddComponent<UIIndicatorManager>();
        manager->pointerController = pointer;

        // One element lies left of the centre and the other right of it, so the sign of x decides
        // which hand graphic is expected.
        shelf = Element("Shelf", {-300, 100});
        channel = Element("Channel", {250, -80});
        buy = Step("buy");
        watch = Step("watch");
        shop = Quest("Shop", {{buy}});
        tv = Quest("Tv", {{watch}});
        runner->AddQuest(shop);
        runner->AddQuest(tv);
        world.StepFrames(1);  // the manager starts and hears the focus
    }

    // Elements share their parent with the hand, so the anchored positions of both can be compared
    // directly.
    engine::RectTransform* Element(const std::string& name, engine::Vector2 position) {
        engine::RectTransform* rect = engine::RectTransform::Create(name, layer);
        rect->SetAnchoredPosition(position);
        return rect;
    }
    engine::Vector2 HandAt() const { return hand->anchoredPosition(); }

    engine::RectTransform* layer = nullptr;
    engine::RectTransform* hand = nullptr;
    engine::RectTransform* handLeft = nullptr;
    engine::RectTransform* handRight = nullptr;
    UIPointerController* pointer = nullptr;
    UIIndicatorManager* manager = nullptr;
    engine::RectTransform* shelf = nullptr;
    engine::RectTransform* channel = nullptr;
    QuestStepConfig* buy = nullptr;
    QuestStepConfig* watch = nullptr;
    QuestConfig* shop = nullptr;
    QuestConfig* tv = nullptr;
};

// The entry is kept although nothing is shown, and the later focus change finds it without a
// second ShowIndicator call.
TEST_F(UIPointerTest, AnElementOfAQuestOutOfFocusWaitsUntilItsQuestIsFocused) {
    runner->UpdateFocusQuest(shop);
    manager->ShowIndicator(channel, watch);
    world.StepFrames(2);
    EXPECT_FALSE(pointer->shown());
    ASSERT_EQ(manager->entries().size(), 1u);

    runner->UpdateFocusQuest(tv);
    EXPECT_FALSE(pointer->shown());  // from the end of the frame
    world.StepFrames(1);
    EXPECT_TRUE(pointer->shown());
    EXPECT_EQ(pointer->target(), channel->transform());
    EXPECT_NEAR(HandAt().x, 250, 0.01f);
    EXPECT_NEAR(HandAt().y, -80, 0.01f);
    // On the right half the right-hand graphic shows.
    EXPECT_TRUE(handRight->gameObject()->activeSelf());
    EXPECT_FALSE(handLeft->gameObject()->activeSelf());

    // It follows the element as it moves.
    channel->SetAnchoredPosition({-120, 30});
    world.StepFrames(1);
    EXPECT_NEAR(HandAt().x, -120, 0.01f);
    EXPECT_TRUE(handLeft->gameObject()->activeSelf());
    EXPECT_FALSE(handRight->gameObject()->activeSelf());

    runner->UpdateFocusQuest(nullptr);
    EXPECT_FALSE(pointer->shown());
}

// Here the focus is set first, so ShowIndicator itself has to check it; no later focus event would
// start the pointer.
TEST_F(UIPointerTest, ShowingForTheFocusQuestPointsAndHidingStopsIt) {
    runner->UpdateFocusQuest(shop);
    manager->ShowIndicator(shelf, buy);
    world.StepFrames(1);
    EXPECT_TRUE(pointer->shown());
    EXPECT_EQ(pointer->target(), shelf->transform());
    // A repeated pair of element and step adds no entry, so a single HideIndicator is enough to
    // empty the list.
    manager->ShowIndicator(shelf, buy);  // registered once
    EXPECT_EQ(manager->entries().size(), 1u);

    manager->HideIndicator(shelf, buy);
    EXPECT_FALSE(pointer->shown());
    EXPECT_TRUE(manager->entries().empty());
}

TEST_F(UIPointerTest, TheFirstRegisteredElementOfTheQuestWinsAndGoneElementsAreDropped) {
    engine::RectTransform* second = Element("SecondShelf", {300, 0});
    // Both elements are registered for the same step before the quest is focused, so only their
    // order decides between them.
    manager->ShowIndicator(shelf, buy);
    manager->ShowIndicator(second, buy);
    runner->UpdateFocusQuest(shop);
    world.StepFrames(1);
    EXPECT_EQ(pointer->target(), shelf->transform());

    engine::Object::DestroyImmediate(shelf->gameObject());
    world.StepFrames(1);
    EXPECT_FALSE(pointer->shown());  // its element went away
    // The pointer does not move on to the second element by itself. Taking the focus away and back
    // makes the manager choose again, and by then the entry of the destroyed shelf has been
    // dropped.
    runner->UpdateFocusQuest(tv);
    runner->UpdateFocusQuest(shop);
    EXPECT_EQ(manager->entries().size(), 1u);
    world.StepFrames(1);
    EXPECT_EQ(pointer->target(), second->transform());
}

// No quest owns the step and no quest is in focus, so both sides are null. Two missing quests must
// not count as a match, or the pointer would show for a step nobody is working on.
TEST_F(UIPointerTest, AStepNoQuestOwnsIsNeverPointedAt) {
    QuestStepConfig* loose = Step("loose");  // in no active quest
    manager->ShowIndicator(shelf, loose);
    world.StepFrames(1);
    EXPECT_FALSE(pointer->shown());
    // The handler is called directly, so the choice is made again with a null focus even though
    // the runner's focus has not changed.
    manager->HandleUpdateFocusQuest(nullptr);
    world.StepFrames(1);
    EXPECT_FALSE(pointer->shown());
}

TEST_F(UIPointerTest, TheManagerStopsHearingTheFocusWhenDisabledOrDestroyed) {
    const int listening = runner->onUpdateFocusQuest.Count();
    manager->SetEnabled(false);
    EXPECT_EQ(runner->onUpdateFocusQuest.Count(), listening - 1);
    // Registering works while the manager is off, but the focus change that follows is not heard,
    // so the pointer stays hidden.
    manager->ShowIndicator(channel, watch);
    runner->UpdateFocusQuest(tv);
    world.StepFrames(1);
    EXPECT_FALSE(pointer->shown());
    manager->SetEnabled(true);
    EXPECT_EQ(runner->onUpdateFocusQuest.Count(), listening);
    // Only the component is destroyed; its object, which also carries the pointer controller,
    // lives on.
    engine::Object::DestroyImmediate(manager);
    EXPECT_EQ(runner->onUpdateFocusQuest.Count(), listening - 1);
}

// A fixed mode wins over the position: Left shows the left hand for the channel on the right half,
// and Right the right hand for the shelf on the left. Auto goes by the side. The offset is added
// to the element's position, so the channel at (250, -80) puts the hand at (260, -85). The pointer
// is not hidden between cases, so each call has to replace the target before it.
TEST_F(UIPointerTest, ModesPickTheHandGraphicAndANewPointReplacesTheOld) {
    struct Case {
        Mode mode;
        engine::RectTransform* element;
        bool left;
    };
    for (const Case& c : {Case{Mode::Left, channel, true}, Case{Mode::Right, shelf, false},
                          Case{Mode::Auto, shelf, true}, Case{Mode::Auto, channel, false}}) {
        pointer->ShowPointer(c.element->transform(), {10, -5}, true, c.mode);
        world.StepFrames(1);
        EXPECT_EQ(pointer->target(), c.element->transform());
        EXPECT_NEAR(HandAt().x, c.element->anchoredPosition().x + 10, 0.01f);
        EXPECT_NEAR(HandAt().y, c.element->anchoredPosition().y - 5, 0.01f);
        EXPECT_EQ(handLeft->gameObject()->activeSelf(), c.left);
        EXPECT_EQ(handRight->gameObject()->activeSelf(), !c.left);
    }
    pointer->HidePointer();
    EXPECT_FALSE(pointer->shown());
    EXPECT_EQ(pointer->target(), nullptr);
}

// The world is declared first so that it exists before the objects are created and outlives the
// pointers to them. The single child at the end shows that the second ShowIndicator switched the
// first copy back on instead of making another.
TEST(UIIndicatorBasic, MadeOnceOnFirstShowAndSwitchedAfterwards) {
    engine::testing::TestWorld world;
    engine::GameObject* prefab = engine::GameObject::Create("Marker");
    engine::GameObject* cell = engine::GameObject::Create("Cell");
    auto* basic = cell->AddComponent<UIIndicatorBasic>();
    basic->indicatorPrefab = prefab;
    basic->HideIndicator();  // not shown: nothing
    EXPECT_EQ(basic->indicator(), nullptr);
    basic->ShowIndicator();
    engine::GameObject* made = basic->indicator();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), cell->transform());
    EXPECT_TRUE(made->activeSelf());
    basic->HideIndicator();
    EXPECT_FALSE(made->activeSelf());
    EXPECT_FALSE(basic->isShown());
    basic->ShowIndicator();
    EXPECT_EQ(basic->indicator(), made);
    EXPECT_TRUE(made->activeSelf());
    EXPECT_EQ(cell->transform()->childCount(), 1);
}

// The points run from the second object to the first, so index 0 lies at the cradle and the last
// index at the baby. Both are lifted by 0.03 above the objects' own height of zero. A length of 1
// in steps of 0.1 needs points in between, hence a count above 2.
TEST(TutorialLine, JoinsTheTwoObjectsRaisedAndKeepsItsLastPointsWhenOneGoes) {
    engine::testing::TestWorld world;
    engine::GameObject* go = engine::GameObject::Create("Line");
    auto* renderer = go->AddComponent<engine::LineRenderer>();
    auto* line = go->AddComponent<TutorialLine>();
    line->line = renderer;
    EXPECT_EQ(TutorialLine::Instance(), line);
    engine::GameObject* from = engine::GameObject::Create("Baby");
    engine::GameObject* to = engine::GameObject::Create("Cradle");
    from->transform()->SetPosition({0, 0, 0});
    to->transform()->SetPosition({1, 0, 0});
    line->Show(from->transform(), to->transform());
    world.StepFrames(1);
    ASSERT_GE(renderer->positionCount(), 2);
    EXPECT_EQ(renderer->GetPosition(0), engine::Vector3(1, 0.03f, 0));
    EXPECT_EQ(renderer->GetPosition(renderer->positionCount() - 1), engine::Vector3(0, 0.03f, 0));
    EXPECT_GT(renderer->positionCount(), 2);  // smoothed in 0.1 steps

    // When an end is destroyed, the frame leaves the drawn points as they are; only Hide clears
    // them and forgets the objects.
    const int count = renderer->positionCount();
    engine::Object::DestroyImmediate(to);
    world.StepFrames(1);
    EXPECT_EQ(renderer->positionCount(), count);
    line->Hide();
    EXPECT_EQ(renderer->positionCount(), 0);
    EXPECT_EQ(line->from(), nullptr);
    // Destroying the line's object also clears the shared instance, so later callers do not get a
    // dead pointer.
    engine::Object::DestroyImmediate(go);
    EXPECT_EQ(TutorialLine::Instance(), nullptr);
}

}  // namespace
}  // namespace game
