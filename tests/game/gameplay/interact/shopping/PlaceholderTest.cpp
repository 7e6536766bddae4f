// The shipped placeholders: each shows its item until the purchase asks it to wait, then a
// preview that only a carried box holding the item can use; the item flies out of the box (or
// is set in place) and the waiting quest hears of it. A group fills its points 0.2 s apart.
#include <gtest/gtest.h>

#include "game/gameplay/interact/interact_items/BasicPickableItem.h"
#include "game/gameplay/interact/interact_items/shopping/InteractableGroupPlaceholder.h"
#include "game/gameplay/interact/interact_items/shopping/InteractablePlaceholder.h"
#include "game/gameplay/interact/interact_items/shopping/ItemPreview.h"
#include "game/ui/indicators/Indicator.h"
#include "game/ui/indicators/IndicatorTarget.h"
#include "tests/game/gameplay/interact/shopping/ShoppingTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using shopping_testing::ShoppingFixture;

// Drives single and group placeholders loaded from the shipped templates through their whole
// cycle. A test places a template, calls GetUnload with a callback that counts in fills, puts a
// box with chosen items into the player's hands, then interacts either directly or through the
// player's focus. Visibility, parents and local positions show whether the item reached its place,
// and fills shows whether the waiting side was told. The order matters: GetUnload hides the item
// and shows the preview, so the checks on filling come after it.
class PlaceholderTest : public ShoppingFixture {
protected:
    template <class T>
    T* PlaceHolder(const std::string& name, Vector3 position) {
        GameObject* root = Place("templates/shopping/" + name + ".json", position);
        // EXPECT is used because gtest's ASSERT macros return without a value and so do not
        // compile in a function that returns a pointer.
        EXPECT_NE(root, nullptr);
        T* holder = root ? root->GetComponent<T>() : nullptr;
        EXPECT_NE(holder, nullptr);
        // One frame runs before the holder is handed out, so the tests see the template after its
        // components have had an update.
        Frame();
        return holder;
    }
    // The box at the player, holding `items`.
    void HoldBoxWith(const std::vector<InteractableItemConfig*>& items) {
        std::vector<ShopCartInteractableItem> cart;
        for (InteractableItemConfig* item : items)
            cart.push_back({{1}, item});
        box->AddItems(cart);
        // The box is filled first, then shown, and taken into the hands last, so it already holds
        // its entries when a placeholder looks at it.
        env->ShowInteractableItemPackage();
        HoldBox();
    }
    static bool Shown(engine::GameObject* go) { return go && go->activeSelf(); }

    // Counts how often a placeholder reports being filled. It starts at 0 for each test, because
    // gtest builds a new fixture object every time.
    int fills = 0;
};

TEST_F(PlaceholderTest, ASinglePlaceholderShowsItsItemThenItsPreviewWhileWaiting) {
    auto* holder = PlaceHolder<InteractablePlaceholder>("PottedPlantPlaceholder", {0, 0, 1.5f});
    ASSERT_TRUE(holder->CheckHasConfig());
    ASSERT_TRUE(holder->CheckHasTarget());
    EXPECT_TRUE(Shown(holder->target->Context()));
    EXPECT_FALSE(Shown(holder->preview->gameObject()));

    // Stands in for the quest. The callback ignores which placeholder reports and just counts, so
    // a second report would show as 2.
    holder->GetUnload([this](IInteractableLoadable*) { ++fills; });
    EXPECT_FALSE(Shown(holder->target->Context()));
    EXPECT_TRUE(Shown(holder->preview->gameObject()));
    EXPECT_FALSE(holder->CanInteract(data));  // empty hands
}

TEST_F(PlaceholderTest, OnlyABoxHoldingTheItemCanFillIt) {
    auto* holder = PlaceHolder<InteractablePlaceholder>("PottedPlantPlaceholder", {0, 0, 1.5f});
    holder->GetUnload([this](IInteractableLoadable*) { ++fills; });
    HoldBoxWith({Item("floor_lamp")});
    // The lamp box is refused by the plant's placeholder. Interact is then called anyway, because
    // it must hold the same rule itself: no report is made and the item stays hidden.
    EXPECT_FALSE(holder->CanInteract(data));
    holder->Interact(data);
    EXPECT_EQ(fills, 0);
    EXPECT_FALSE(Shown(holder->target->Context()));
}

TEST_F(PlaceholderTest, ALoadableItemFliesOutOfTheBoxIntoItsPlace) {
    auto* holder = PlaceHolder<InteractablePlaceholder>("PottedPlantPlaceholder", {0, 0, 1.5f});
    // The target is held through an interface, so the cast establishes that this item is of the
    // kind that can fly. The load parent checked next is where the flight has to end.
    auto* plant = dynamic_cast<BasicPickableItem*>(holder->target.get());
    ASSERT_NE(plant, nullptr);
    ASSERT_NE(plant->GetLoadParent(), nullptr);
    holder->GetUnload([this](IInteractableLoadable*) { ++fills; });
    HoldBoxWith({Item("potted_plant")});
    // Aims 0.3 above the preview's origin and expects the placeholder itself as the focus.
    // TryInteract below then takes the path of a real player instead of calling Interact directly.
    ASSERT_EQ(FocusOn(holder->preview->transform()->position() + Vector3(0, 0.3f, 0)), holder);

    interact->TryInteract();
    // The report comes at once, while the item is still flying: fills is 1 although IsLoading is
    // true. Whoever waits for the callback must not assume that the item has landed.
    EXPECT_EQ(fills, 1);
    EXPECT_TRUE(Shown(plant->gameObject()));
    EXPECT_FALSE(Shown(holder->preview->gameObject()));
    EXPECT_TRUE(plant->IsLoading());
    EXPECT_EQ(plant->transform()->parent(), plant->GetLoadParent());
    EXPECT_EQ(data->CarryingItem(), box);  // the box stays in the hands
    // After 0.6 s the flight must be over. The item was parented to its load parent at the start,
    // so landing means a local position of almost zero.
    world.Advance(0.6f);
    EXPECT_FALSE(plant->IsLoading());
    EXPECT_LT(engine::VectorMath::Magnitude(plant->transform()->localPosition()), 0.01f);

    // Entries stay in the box: the same placeholder can be used again.
    EXPECT_TRUE(holder->CanInteract(data));
}

TEST_F(PlaceholderTest, AnItemThatCannotFlyIsSetInPlaceAtOnce) {
    auto* holder = PlaceHolder<InteractablePlaceholder>("FloorLampPlaceholder", {0, 0, 1.5f});
    engine::GameObject* lamp = holder->target->Context();
    // Makes sure the template still has a target without the loadable interface, otherwise the
    // test would go through the flying branch and prove nothing about this one.
    ASSERT_EQ(dynamic_cast<IInteractableLoadableItem*>(holder->target.get()), nullptr);
    // Moves the lamp one unit away first, so that the zero local position at the end can come only
    // from the fill putting it back.
    lamp->transform()->SetLocalPosition({1, 0, 0});
    holder->GetUnload([this](IInteractableLoadable*) { ++fills; });
    HoldBoxWith({Item("floor_lamp")});
    ASSERT_TRUE(holder->CanInteract(data));
    holder->Interact(data);
    EXPECT_EQ(fills, 1);
    EXPECT_TRUE(Shown(lamp));
    EXPECT_EQ(lamp->transform()->parent(), holder->transform());
    EXPECT_LT(engine::VectorMath::Magnitude(lamp->transform()->localPosition()), 1e-4f);
}

TEST_F(PlaceholderTest, TheMarkerFollowsTheQuestsFocus) {
    auto* holder = PlaceHolder<InteractablePlaceholder>("FloorLampPlaceholder", {0, 0, 1.5f});
    ASSERT_NE(holder->indicator.get(), nullptr);
    holder->GetFocus(placed);
    // The step passed to GetFocus must reach the indicator unchanged, since it is the same config
    // object that is compared.
    EXPECT_EQ(holder->indicator->stepConfig(), placed);
    holder->GetUnfocus();
}

TEST_F(PlaceholderTest, AGroupUnloadsItsLoadableTargetsAFifthOfASecondApart) {
    auto* group =
        PlaceHolder<InteractableGroupPlaceholder>("SofaCushionsPlaceholder", {0, 0, 1.5f});
    ASSERT_TRUE(group->ValidateTargets());
    // The erase count in the next test and the three-value lists below depend on this template
    // having exactly three points.
    ASSERT_EQ(group->itemPointList.size(), 3u);
    std::vector<BasicPickableItem*> cushions;
    for (const auto& point : group->itemPointList) {
        cushions.push_back(point.target->GetComponent<BasicPickableItem>());
        ASSERT_NE(cushions.back(), nullptr);
        EXPECT_TRUE(Shown(point.target.get()));
    }
    group->GetUnload([this](IInteractableLoadable*) { ++fills; });
    for (const auto& point : group->itemPointList)
        EXPECT_FALSE(Shown(point.target.get()));
    HoldBoxWith({Item("sofa_cushions")});
    ASSERT_TRUE(group->CanInteract(data));

    group->Interact(data);
    // Interact is followed by one frame before anything is checked, which gives the group's timed
    // sequence a chance to begin.
    Frame();
    EXPECT_FALSE(Shown(group->preview->gameObject()));
    // Both lambdas take a snapshot of all the points as a list, so that one comparison checks the
    // order as well as the number. {true, false, false} means that the first has started and the
    // others have not.
    auto loading = [&cushions] {
        std::vector<bool> state;
        for (BasicPickableItem* cushion : cushions)
            state.push_back(cushion->IsLoading());
        return state;
    };
    auto shown = [&group] {
        std::vector<bool> state;
        for (const auto& point : group->itemPointList)
            state.push_back(point.target->activeSelf());
        return state;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(loading(), (std::vector<bool>{true, false, false}));
    // The steps fall on either side of the 0.2 s marks. At about 0.15 s one cushion is out, at
    // 0.25 s two, and at 0.45 s all three, since the third is due at 0.4 s.
    world.Advance(0.15f);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    world.Advance(0.1f);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
    // Unlike a single placeholder, a group does not report at the first item: two of three
    // cushions are out here and fills is still 0. By about 0.7 s it must have reported exactly
    // once.
    EXPECT_EQ(fills, 0);
    world.Advance(0.2f);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    world.Advance(0.25f);
    EXPECT_EQ(fills, 1);
    world.Advance(0.5f);
    EXPECT_EQ(loading(), (std::vector<bool>{false, false, false}));
    for (std::size_t i = 0; i < cushions.size(); ++i)
        EXPECT_EQ(cushions[i]->transform()->parent(), group->itemPointList[i].root.get());
}

TEST_F(PlaceholderTest, AGroupSetsTargetsThatCannotFlyInPlaceWithoutWaiting) {
    auto* group =
        PlaceHolder<InteractableGroupPlaceholder>("SofaCushionsPlaceholder", {0, 0, 1.5f});
    std::vector<engine::GameObject*> plain;
    // These objects are bare, with no pickable component, so the group cannot fly them. Each is
    // given its own transform as the root of its point.
    for (int i = 0; i < 2; ++i) {
        plain.push_back(GameObject::Create("Vase" + std::to_string(i)));
        group->itemPointList.push_back({plain.back(), plain.back()->transform()});
    }
    // Removes the three shipped cushions from the front and leaves the two bare objects. The new
    // points must already have been appended at the back for this range to be the right one.
    group->itemPointList.erase(group->itemPointList.begin(), group->itemPointList.begin() + 3);
    group->GetUnload([this](IInteractableLoadable*) { ++fills; });
    HoldBoxWith({Item("sofa_cushions")});
    group->Interact(data);
    Frame();
    // A single frame is enough for both points and the report. If the 0.2 s gap applied here, the
    // second object would not be out yet.
    EXPECT_EQ(fills, 1);
    for (engine::GameObject* go : plain) {
        EXPECT_TRUE(go->activeSelf());
        EXPECT_EQ(go->transform()->parent(), group->transform());
    }
}

}  // namespace
}  // namespace game
