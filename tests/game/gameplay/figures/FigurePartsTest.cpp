// A figure of parts: its build taken from a template copy, and the speed it feeds its animator.
#include <gtest/gtest.h>

#include <limits>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Log.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/TestWorld.h"
#include "game/AnimatorParam.h"
#include "game/gameplay/figures/FigureBuild.h"
#include "game/gameplay/figures/FigureLocomotion.h"

namespace game {
namespace {

// Builds small figures from JSON templates and checks how proportions, hidden parts and walking
// speed come out. The build tests instantiate a base figure or a copy that overrides some of its
// fields, then read the resulting transforms by path. The locomotion test moves an object by hand
// and reads what reaches its animator. The expected values follow from the numbers in the JSON, so
// the two must be changed together.
constexpr float kFrame = 1.0f / 60;

// A figure of a hips joint, a head and one leg, and a copy of it that overrides its build.
const char* kFigure = R"({"objects": [{"name": "Figure", "components": [
    {"type": "FigureBuild", "head": {"ref": "head"}, "legs": [{"ref": "hip"}],
     "hips": {"ref": "hips"}, "hipsHeight": 0.9, "legLength": 0.8,
     "hide": ["Hips/HairLong"]}],
  "children": [{"id": "hips", "name": "Hips", "position": [0, 0.9, 0], "children": [
    {"id": "head", "name": "Head", "position": [0, 0.6, 0]},
    {"name": "HairShort"}, {"name": "HairLong"},
    {"id": "hip", "name": "Hip", "position": [0.1, 0, 0]}]}]}]})";
// Lists only what differs; the part references, hipsHeight and legLength come from the template.
const char* kChild = R"({"objects": [{"template": "Figure.json", "name": "Child",
  "components": [{"type": "FigureBuild", "headScale": 1.2, "legScale": 0.75,
                  "hide": ["Hips/HairShort"]}]}]})";

struct FigureFixture : ::testing::Test {
    engine::testing::TestWorld world;
    void SetUp() override {
        world.content().AddFile("Figure.json", kFigure);
        world.content().AddFile("Child.json", kChild);
    }
    // A failed load is reported here and gives null, so callers assert on the result before using
    // it.
    engine::GameObject* Spawn(const char* path) {
        auto t = world.content().LoadTemplate(path);
        EXPECT_TRUE(t.ok()) << t.ErrorText();
        return t.ok() ? engine::Instantiate(t.value) : nullptr;
    }
};

// Worked through: the leg is 0.8 long and scaled by 0.75, so it loses 0.8 * 0.25 = 0.2, and the
// hips drop from 0.9 to 0.7 to keep the feet on the ground.
TEST_F(FigureFixture, ACopyTakesItsOverridesAndKeepsTheRestOfTheBuild) {
    engine::GameObject* child = Spawn("Child.json");
    ASSERT_NE(child, nullptr);
    engine::Transform* root = child->transform();
    EXPECT_FLOAT_EQ(root->Find("Hips/Head")->localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(root->Find("Hips/Hip")->localScale().y, 0.75f);
    // The legs got a quarter shorter: the hips come down by a quarter of the leg.
    EXPECT_NEAR(root->Find("Hips")->localPosition().y, 0.9f - 0.2f, 1e-5f);
    // The copy's list of hidden parts replaces the template's.
    EXPECT_FALSE(root->Find("Hips/HairShort")->gameObject()->activeSelf());
    EXPECT_TRUE(root->Find("Hips/HairLong")->gameObject()->activeSelf());

    // A copy of a built figure is built again without growing.
    engine::GameObject* again = engine::Instantiate(child);
    // The source already carries the scaled values. Applying the build on top of them would give a
    // head of 1.44 and hips at 0.5, so it must start from the unscaled figures.
    EXPECT_FLOAT_EQ(again->transform()->Find("Hips/Head")->localScale().x, 1.2f);
    EXPECT_NEAR(again->transform()->Find("Hips")->localPosition().y, 0.7f, 1e-5f);
}

TEST_F(FigureFixture, ABadScaleOrAMissingPartWarnsAndBuildsTheRest) {
    engine::GameObject* figure = Spawn("Figure.json");
    ASSERT_NE(figure, nullptr);
    auto* build = figure->GetComponent<FigureBuild>();
    // Zero and NaN are both unusable as scales. Each must leave its part at normal size, and NaN
    // must not spread into the height of the hips.
    build->headScale = 0;
    build->legScale = std::numeric_limits<float>::quiet_NaN();
    // The missing path comes first, so hiding HairLong proves that the loop goes on after the
    // warning.
    build->hide = {"Hips/NoSuchPart", "Hips/HairLong"};
    build->Build();
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning, "headScale"));
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning, "Hips/NoSuchPart"));
    engine::Transform* root = figure->transform();
    EXPECT_FLOAT_EQ(root->Find("Hips/Head")->localScale().x, 1);
    EXPECT_NEAR(root->Find("Hips")->localPosition().y, 0.9f, 1e-5f);
    EXPECT_FALSE(root->Find("Hips/HairLong")->gameObject()->activeSelf());
}

TEST(FigureLocomotionTest, FeedsTheWalkingSpeedAndTakesAJumpForNoWalk) {
    engine::testing::TestWorld world;
    world.content().AddFile("Walker.json", R"({"type": "AnimatorController",
        "parameters": [{"name": "Speed", "type": "Float"}, {"name": "IsMoving", "type": "Bool"}],
        "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})");
    auto controller = world.content().Load<engine::AnimatorControllerAsset>("Walker.json");
    ASSERT_TRUE(controller.ok()) << controller.ErrorText();
    engine::GameObject* go = engine::GameObject::Create("Walker");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(controller.value);
    auto* feed = go->AddComponent<FigureLocomotion>();

    for (int f = 0; f < 60; ++f) {
        // Forward speed is 1.5 and upward 0.5. Counting the climb would give about 1.58, which is
        // outside the 0.05 tolerance below.
        go->transform()->Translate({0, 0.5f * kFrame, 1.5f * kFrame});  // climbing is no faster
        world.Step(kFrame);
    }
    EXPECT_NEAR(animator->GetFloat(AnimatorParam::Speed), 1.5f, 0.05f);
    EXPECT_TRUE(animator->GetBool(AnimatorParam::IsMoving));

    // Twenty units in one frame would read as 1200 units per second. The jump must be thrown out
    // and not averaged in, so the speed falls below the walking value.
    go->transform()->Translate({0, 0, 20});  // a warp
    world.Step(kFrame);
    EXPECT_LT(feed->speed(), 1.5f);
    // One second at rest lets the smoothed speed settle near zero and the moving flag drop.
    world.Advance(1.0f, kFrame);
    EXPECT_LT(animator->GetFloat(AnimatorParam::Speed), 0.05f);
    EXPECT_FALSE(animator->GetBool(AnimatorParam::IsMoving));
}

}  // namespace
}  // namespace game
