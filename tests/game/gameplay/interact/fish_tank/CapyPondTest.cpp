// The capybara's pond: full at the start, rising while a fill's delay runs, then sinking at the
// evaporation speed to its empty height.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/TestWorld.h"
#include "game/gameplay/interact/interact_items/fish_tank/CapyPond.h"

namespace game {
namespace {

using engine::GameObject;

// Builds a pond with round numbers: full at height 0, empty at -0.4, sinking 0.1 a second after a
// delay of 1 s.
class CapyPondTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("CapyPond");
        // The object stays inactive until its points and speeds are set, so the pond does not
        // start running half wired.
        go->SetActive(false);
        go->transform()->SetPosition({2, 0, 3});
        pond = go->AddComponent<CapyPond>();
        surface = GameObject::Create("Water", go)->transform();
        // With the parent at (2, 0, 3) this is (2.5, 0.1, 2.5) in the world. It lies 0.1 above the
        // full height, so a height near 0 after the first frame shows that the pond placed the
        // water itself.
        surface->SetLocalPosition({0.5f, 0.1f, -0.5f});
        auto point = [go](const char* name, float y) {
            engine::Transform* t = GameObject::Create(name, go)->transform();
            t->SetLocalPosition({0, y, 0});
            return t;
        };
        pond->waterSurfacePoint = surface;
        pond->emptyPoint = point("Empty", -0.4f);
        pond->maxPoint = point("Max", 0);
        pond->fillSpeed = 2;
        pond->evaporateSpeed = 0.1f;
        pond->evaporateDelay = 1;
        go->SetActive(true);
        world.StepFrames(1, kDt);
    }
    float Height() const { return surface->position().y; }
    void Seconds(float s) { world.Advance(s, kDt); }

    static constexpr float kDt = 0.05f;
    engine::testing::TestWorld world;
    CapyPond* pond = nullptr;
    engine::Transform* surface = nullptr;
};

TEST_F(CapyPondTest, ItStartsFullAndSinksAtTheEvaporationSpeedDownToEmpty) {
    EXPECT_NEAR(Height(), 0, 0.01f);
    // Only the height moves.
    EXPECT_FLOAT_EQ(surface->position().x, 2.5f);
    EXPECT_FLOAT_EQ(surface->position().z, 2.5f);
    Seconds(2);
    // Two seconds at 0.1 a second give 0.2, and the frame run in SetUp adds 0.1 * 0.05 = 0.005.
    EXPECT_NEAR(Height(), -0.2f - 0.1f * kDt, 0.01f);
    // Ten seconds would sink the water by 1, far more than the 0.2 or so that is left, so the
    // exact value shows that it stops at the empty point.
    Seconds(10);
    EXPECT_FLOAT_EQ(Height(), -0.4f);
}

TEST_F(CapyPondTest, AFillRaisesItWhileTheDelayRunsThenItEvaporatesAgain) {
    // Sinking for 3 s leaves about 0.3 of room, so the fill of 0.1 is not cut short by the
    // maximum.
    Seconds(3);
    const float low = Height();
    pond->Fill(0.1f);
    EXPECT_FLOAT_EQ(pond->EvaporateDelayTimer(), 1);
    Seconds(0.5f);
    const float mid = Height();
    EXPECT_GT(mid, low);
    Seconds(0.45f);
    // The target stays the fill above the surface: it keeps climbing through the delay.
    EXPECT_GT(Height(), mid);
    const float top = Height();
    // 0.95 s of the delay has run, so this second spends 0.05 s on the rest of it and 0.95 s
    // evaporating.
    Seconds(1);
    EXPECT_LT(Height(), top);
    EXPECT_NEAR(Height(), top - 0.1f * 0.95f, 0.03f);
}

TEST_F(CapyPondTest, FillsDuringOneDelayAddUpAndNeverPassTheMaximum) {
    Seconds(1);
    // What is left of this frame's evaporation counts too.
    const float before = pond->Offset();
    pond->Fill(0.2f);
    Seconds(0.5f);
    pond->Fill(0.3f);
    EXPECT_NEAR(pond->Offset(), before + 0.5f, 1e-5f);
    // The second fill sets the delay back to its full 1 s; the delays do not add up as the amounts
    // do.
    EXPECT_FLOAT_EQ(pond->EvaporateDelayTimer(), 1);
    // The water is only about 0.1 below the maximum and the fills total 0.5. Looking at each of
    // the 20 frames catches an overshoot that a check at the end would miss.
    for (int i = 0; i < 20; ++i) {
        world.StepFrames(1, kDt);
        EXPECT_LE(Height(), 1e-5f);
    }
    EXPECT_NEAR(Height(), 0, 0.01f);
}

}  // namespace
}  // namespace game
