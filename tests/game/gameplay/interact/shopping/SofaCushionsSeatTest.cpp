// The bought cushions on the sofa of the shipped living room: they rest on the drawn seat, not
// above it, both where the room puts them and after they fly out of the box.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Json.h"
#include "engine/rendering/Renderer.h"
#include "game/gameplay/interact/interact_items/shopping/InteractableGroupPlaceholder.h"
#include "tests/game/gameplay/interact/shopping/ShoppingTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using shopping_testing::ShoppingFixture;

// Places the sofa and the cushions where the living room's own layout has them, so the test
// follows the room when its furniture is moved.
class SofaCushionsSeatTest : public ShoppingFixture {
protected:
    void SetUp() override {
        ShoppingFixture::SetUp();
        const std::optional<engine::Json> room =
            engine::ParseJson(shopping_testing::ShippedText(world, kRoom));
        ASSERT_TRUE(room.has_value());
        // Only the direct children of the room's first object are searched. If a template occurs
        // twice, the later one is kept.
        for (const auto& o : (*room)["objects"][0]["children"]) {
            const std::string tpl = o.value("template", std::string());
            if (tpl == kSofa) sofa = PlaceAsInRoom(o, kSofa);
            if (tpl == kCushions) holder = PlaceAsInRoom(o, kCushions);
        }
        ASSERT_NE(sofa, nullptr);
        ASSERT_NE(holder, nullptr);
        group = holder->GetComponent<InteractableGroupPlaceholder>();
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->itemPointList.size(), 3u);
    }
    GameObject* PlaceAsInRoom(const engine::Json& o, const char* tpl) {
        const auto& p = o["position"];
        // Only the turn about the vertical axis is read, from the middle of the three angles. An
        // entry without a rotation is placed at 0.
        const float yaw = o.contains("rotation") ? o["rotation"][1].get<float>() : 0.0f;
        return Place(tpl, {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()}, yaw);
    }
    // The top of the sofa's drawn seat cushions.
    float SeatTop() const {
        // Takes the higher of the two cushions: tops at 0.45 and 0.47 would give 0.47. A missing
        // cushion fails the test but is skipped, so the other can still be measured.
        float top = 0;
        for (const char* name : {"SeatCushion1", "SeatCushion2"}) {
            engine::Transform* seat = sofa->transform()->Find(name);
            EXPECT_NE(seat, nullptr) << name;
            if (seat) top = std::max(top, seat->GetComponent<engine::Renderer>()->bounds().max().y);
        }
        return top;
    }
    // Measures the drawn shape in world space, through the first renderer found on the cushion or
    // below it, and not the position of its transform.
    static float Bottom(GameObject* cushion) {
        return cushion->GetComponentInChildren<engine::Renderer>()->bounds().min().y;
    }
    void ExpectOnTheSeat() {
        const float seat = SeatTop();
        for (const auto& point : group->itemPointList) {
            SCOPED_TRACE(point.target->name());
            // The tolerance holds both ways, so a cushion sunk more than 0.02 into the seat fails
            // just like one floating above it. The trace names the cushion that failed.
            EXPECT_NEAR(Bottom(point.target.get()), seat, 0.02f);
        }
    }

    static constexpr const char* kRoom = "templates/house/LivingRoom.json";
    static constexpr const char* kSofa = "templates/house/furniture/Sofa.json";
    static constexpr const char* kCushions = "templates/shopping/SofaCushionsPlaceholder.json";
    GameObject* sofa = nullptr;
    GameObject* holder = nullptr;
    InteractableGroupPlaceholder* group = nullptr;
};

TEST_F(SofaCushionsSeatTest, TheCushionsRestOnTheDrawnSeat) {
    world.Advance(1.5f);
    ExpectOnTheSeat();
}

TEST_F(SofaCushionsSeatTest, UnpackedFromTheBoxTheyLandOnTheDrawnSeat) {
    group->GetUnload({});
    // A single cart entry stands for the whole set, though the group has three points to fill.
    std::vector<ShopCartInteractableItem> cart{{{1}, Item("sofa_cushions")}};
    box->AddItems(cart);
    env->ShowInteractableItemPackage();
    // The box has to be filled, shown and in the hands before the group is used, because the
    // cushions come out of the carried box.
    HoldBox();
    group->Interact(data);
    // Longer than the wait in the test above, as the cushions first have to fly over from the box.
    world.Advance(2.5f);
    ExpectOnTheSeat();
}

}  // namespace
}  // namespace game
