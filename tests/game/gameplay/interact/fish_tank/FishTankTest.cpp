// The aquarium: locked until its unlock flow ends (then saved), its fish placed on distinct
// points and wandering along the connections, and fed only with the food bag in hand.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/game/gameplay/interact/fish_tank/FishTankTestSupport.h"

namespace game {
namespace {

using engine::Vector3;
using fish_testing::FishTankFixture;

// The tests share the fixture's builders. MakeTank also runs the tank's first frame, so whatever
// should affect its start, such as the saved flag, must be set before that call.
class FishTankTest : public FishTankFixture {};

TEST_F(FishTankTest, ALockedTankShowsItsCoverAndAnyUseStartsTheUnlock) {
    FishTank* tank = MakeTank({MakeFish("A")}, MakeRing(3));
    EXPECT_FALSE(tank->IsUnlock());
    EXPECT_EQ(LockedShown(), std::vector<bool>(4, true));
    EXPECT_TRUE(tank->FishLastPoints().empty());

    tank->Highlight(true);
    EXPECT_TRUE(tank->highlight->enabled());
    EXPECT_TRUE(tank->CanInteract(data));
    // Using a locked tank only raises the event that begins the unlock; the test that follows
    // opens it with a separate call to Unlock.
    tank->Interact(data);
    tank->Highlight(false);
    EXPECT_FALSE(tank->highlight->enabled());
    // The whole list is compared, so the order counts and a stray "feed" from the locked tank
    // would fail.
    EXPECT_EQ(events, (std::vector<std::string>{"focus", "startUnlock", "loseFocus"}));
}

TEST_F(FishTankTest, UnlockingSavesTheFlagHidesTheCoverAndPlacesTheFishOnDistinctPoints) {
    std::vector<ConnectedPoint*> ring = MakeRing(4);
    // One point more than there are fish, so each can have its own and one stays free.
    FishTank* tank = MakeTank({MakeFish("A"), MakeFish("B"), MakeFish("C")}, ring);
    tank->Unlock();
    EXPECT_TRUE(tank->IsUnlock());
    EXPECT_TRUE(SavedUnlock());
    EXPECT_EQ(LockedShown(), std::vector<bool>(4, false));
    ASSERT_EQ(tank->FishLastPoints().size(), 3u);
    std::set<const ConnectedPoint*> used;
    for (const auto& [fish, wander] : tank->FishLastPoints()) {
        ASSERT_NE(wander.lastPoint.get(), nullptr);
        // Compared for exact equality and with no frame in between: Unlock puts the fish on their
        // points at once instead of letting them swim there.
        EXPECT_EQ(fish->transform()->position(), wander.lastPoint->Position());
        EXPECT_EQ(wander.cooldownTimer, 0);
        used.insert(wander.lastPoint.get());
    }
    EXPECT_EQ(used.size(), 3u);

    // A second unlock changes nothing.
    const Vector3 before = tank->FishLastPoints()[0].first->transform()->position();
    tank->Unlock();
    EXPECT_EQ(tank->FishLastPoints()[0].first->transform()->position(), before);
}

TEST_F(FishTankTest, ATankSavedAsUnlockedStartsUnlockedWithItsFishPlaced) {
    // Written before the tank is made, since MakeTank runs the frame in which the tank starts.
    SavedUnlock() = true;
    FishTank* tank = MakeTank({MakeFish("A"), MakeFish("B")}, MakeRing(3));
    EXPECT_TRUE(tank->IsUnlock());
    EXPECT_EQ(LockedShown(), std::vector<bool>(4, false));
    EXPECT_EQ(tank->FishLastPoints().size(), 2u);
}

TEST_F(FishTankTest, UnlockedItFeedsOnlyWithTheFoodBagInHandAndRaisesNoFocusEvents) {
    SavedUnlock() = true;
    FishTank* tank = MakeTank({MakeFish("A")}, MakeRing(3));
    tank->Highlight(true);
    tank->Highlight(false);
    EXPECT_FALSE(tank->CanInteract(data));
    // Interact is called even though CanInteract said no: it must refuse by itself and raise no
    // feed event.
    tank->Interact(data);
    EXPECT_TRUE(events.empty());

    // Another carried item is not food.
    auto* cup = MakeItem("Cup", {1, 0.1f, 0});
    data->SetCarryingItem(cup, true);
    EXPECT_FALSE(tank->CanInteract(data));
    data->SetCarryingItem(nullptr, true);

    FishFoodBag* bag = CarryBag();
    EXPECT_TRUE(bag->IsCanThrow());
    EXPECT_TRUE(tank->CanInteract(data));
    tank->Interact(data);
    // Feeding twice in a row raises the event twice, so one feeding neither uses up the bag nor
    // blocks the next.
    tank->Interact(data);
    EXPECT_EQ(events, (std::vector<std::string>{"feed", "feed"}));
}

TEST_F(FishTankTest, WithFewerPointsThanFishTheRestStayWhereTheyAreAndNeverWander) {
    SavedUnlock() = true;
    // Three far-apart positions, none on the ring, make it plain which fish was left alone. Points
    // go out in list order, so with two points A and B are placed and C is not.
    Fish* a = MakeFish("A", {3, 3, 3});
    Fish* b = MakeFish("B", {4, 4, 4});
    Fish* c = MakeFish("C", {5, 5, 5});
    FishTank* tank = MakeTank({a, b, c}, MakeRing(2));
    ASSERT_EQ(tank->FishLastPoints().size(), 2u);
    EXPECT_EQ(tank->FishLastPoints()[0].first.get(), a);
    EXPECT_EQ(tank->FishLastPoints()[1].first.get(), b);
    // Ten seconds is many times the longest rest of 1 s, so a fish that was able to wander would
    // have left by now.
    world.Advance(10);
    EXPECT_EQ(c->transform()->position(), Vector3(5, 5, 5));
    EXPECT_FALSE(c->IsMoving());
}

TEST_F(FishTankTest, WithFewerThanTwoPointsNoFishWanders) {
    SavedUnlock() = true;
    std::vector<ConnectedPoint*> lone = MakeRing(1);
    // Even a point joined to one outside the tank's list does not send it off.
    lone[0]->connecteds.emplace_back(MakeRing(1)[0]);
    Fish* a = MakeFish("A");
    MakeTank({a}, lone);
    // Read after MakeTank, which has already moved the fish from where it was made to its point.
    const Vector3 start = a->transform()->position();
    world.Advance(5);
    EXPECT_EQ(a->transform()->position(), start);
    EXPECT_FALSE(a->IsMoving());
}

TEST_F(FishTankTest, FishWanderAlongTheConnectionsAndNeverHeadForAPointAnotherHoldsOrHeadsFor) {
    SavedUnlock() = true;
    std::vector<ConnectedPoint*> ring = MakeRing(4);
    FishTank* tank = MakeTank({MakeFish("A"), MakeFish("B"), MakeFish("C")}, ring);
    std::vector<const ConnectedPoint*> last;
    // Remembers each fish's point by its index in the list, so that a change can be noticed and
    // compared with the point it left.
    for (const auto& entry : tank->FishLastPoints())
        last.push_back(entry.second.lastPoint.get());
    int swims = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Frame();
        // A set keeps a point once, however many fish head for it. Two fish with the same goal
        // would make it smaller than the count of moving fish.
        std::set<const ConnectedPoint*> headedFor;
        int moving = 0;
        const auto& placed = tank->FishLastPoints();
        for (std::size_t i = 0; i < placed.size(); ++i) {
            // For a swimming fish this is already the point it is heading for, not the one it
            // left, so a change marks the start of a swim.
            const ConnectedPoint* now = placed[i].second.lastPoint.get();
            if (now != last[i]) {
                // The new point is joined to the one it left.
                bool joined = false;
                for (const auto& c : last[i]->connecteds)
                    joined = joined || c.get() == now;
                EXPECT_TRUE(joined) << last[i]->name() << " -> " << now->name();
                ++swims;
                last[i] = now;
            }
            if (placed[i].first->IsMoving()) {
                ++moving;
                headedFor.insert(now);
                EXPECT_TRUE(tank->IsTargeted(now));
            }
        }
        ASSERT_EQ(headedFor.size(), static_cast<std::size_t>(moving)) << "frame " << frame;
        // Nor for the point a resting fish holds.
        for (const auto& entry : placed) {
            // This needs a second pass, because the set is complete only after all fish have been
            // looked at: a resting fish early in the list may hold a point that a later one heads
            // for.
            if (!entry.first->IsMoving()) {
                ASSERT_EQ(headedFor.count(entry.second.lastPoint.get()), 0u) << "frame " << frame;
            }
        }
    }
    // Guards against passing with nothing tested: if the fish hardly moved, the checks above would
    // hold trivially.
    EXPECT_GT(swims, 6);
}

}  // namespace
}  // namespace game
