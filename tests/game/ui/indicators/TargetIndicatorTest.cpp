// World markers: the edge-arrow rule, placing, fading and hiding markers, one marker per
// target, the focus-quest rule, and the listeners going away with their components.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/ConfigManager.h"
#include "game/GameConfig.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/indicators/TargetIndicatorUtils.h"
#include "tests/game/ui/indicators/IndicatorFixture.h"

namespace game {
namespace {

using engine::Vector3;

// The arrow rule returns radians, while the cases and the Euler angles are in degrees.
constexpr float kRadToDeg = 57.29578f;

// The sign of screen.z tells whether the target is in front of the camera or behind it. The z of
// expected is not compared.
struct ArrowCase {
    const char* name;
    Vector3 screen;
    Vector3 expected;
    float degrees;
};

// Centre (640, 360), half-extents (580, 300): the arrow rectangle of a 1280x720 screen with a
// margin of 60 pixels.
class ArrowRule : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowRule, ClampsToTheRectangleAlongTheDirection) {
    const ArrowCase& c = GetParam();
    // The position is both input and output of the call, so the test works on a copy of the
    // constant parameter.
    Vector3 s = c.screen;
    float angle = 0;
    TargetIndicatorUtils::GetArrowIndicatorPositionAndAngle(s, angle, {640, 360, 0}, {580, 300, 0});
    EXPECT_NEAR(s.x, c.expected.x, 0.01f);
    EXPECT_NEAR(s.y, c.expected.y, 0.01f);
    EXPECT_NEAR(angle * kRadToDeg, c.degrees, 0.01f);
}

// Each expectation starts from the offset to the centre. For RightAtHeight that is (1360, 140):
// the right edge is 580 away, so y rises by 580 * 140 / 1360, about 59.7, to 419.7. SteeplyAbove
// has (60, 2640) and meets the top edge first, so x moves by 300 * 60 / 2640, about 6.8.
// BehindMirrored has (-240, -60), which is negated to (240, 60) before clamping, giving y = 360 +
// 145 = 505 and an angle of about 14 degrees.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowRule,
    ::testing::Values(
        // At screen height far right: on the right edge, at the height of the slope.
        ArrowCase{"RightAtHeight",
                  {2000, 500, 5},
                  {1220, 360 + 580 * 140.0f / 1360, 0},
                  std::atan2(140.0f, 1360.0f) * kRadToDeg},
        ArrowCase{"StraightRight", {3000, 360, 5}, {1220, 360, 0}, 0},
        // Steeply above: on the top edge, the x given by the slope.
        ArrowCase{"SteeplyAbove",
                  {700, 3000, 5},
                  {640 + 300 * 60.0f / 2640, 660, 0},
                  std::atan2(2640.0f, 60.0f) * kRadToDeg},
        // Exactly overhead or underfoot: the top or the bottom edge, never the other one.
        ArrowCase{"StraightAbove", {640, 3000, 5}, {640, 660, 0}, 90},
        ArrowCase{"StraightBelow", {640, -3000, 5}, {640, 60, 0}, -90},
        ArrowCase{"SteeplyBelowLeft",
                  {600, -3000, 5},
                  {640 - 300 * 40.0f / 3360, 60, 0},
                  std::atan2(-3360.0f, -40.0f) * kRadToDeg},
        ArrowCase{"FarLeft", {-900, 360, 5}, {60, 360, 0}, 180},
        // Behind the camera the projection lands left and low; the arrow points right and up,
        // toward the side the target lies on.
        ArrowCase{"BehindMirrored",
                  {400, 300, -5},
                  {1220, 360 + 580 * 60.0f / 240, 0},
                  std::atan2(60.0f, 240.0f) * kRadToDeg}),
    [](const auto& info) { return std::string(info.param.name); });

// The tests follow one path: SetIndicator(true) registers the target with the manager, which gives
// it a marker, and the next frame computes the marker's position, alpha, scale and on-screen
// state. Values read before that frame are not yet placed.
class TargetIndicatorTest : public testing::IndicatorFixture {};

// With a 60 degree field of view, one unit at depth 4 covers about 156 pixels, so this target
// lands near (718, 391), well inside the screen.
TEST_F(TargetIndicatorTest, OnScreenMarkerSitsOverTheTarget) {
    IndicatorTarget* cup = Target("Cup", {0.5f, 0.2f, 4});
    cup->SetIndicator(true);
    Frames(1);
    Indicator* marker = cup->indicator();
    ASSERT_NE(marker, nullptr);
    // The projection can be taken after the frame because neither the camera nor the target has
    // moved since.
    const Vector3 expected = camera->WorldToScreenPoint({0.5f, 0.2f, 4});
    EXPECT_TRUE(marker->onScreen());
    EXPECT_TRUE(marker->onScreenIndicator->activeSelf());
    EXPECT_FALSE(marker->offScreenIndicator->activeSelf());
    EXPECT_NEAR(marker->screenPosition().x, expected.x, 0.01f);
    EXPECT_NEAR(marker->screenPosition().y, expected.y, 0.01f);
    EXPECT_FLOAT_EQ(marker->alpha(), 1);
    // Spawned under the manager.
    EXPECT_EQ(marker->transform()->parent(), manager->transform());
}

// Dividing by the negative depth puts the lamp about 208 pixels left of the centre. Mirroring
// turns that into 208 to the right at the same height, so the arrow meets the right edge at 1220
// with an angle near zero.
TEST_F(TargetIndicatorTest, TargetStraightBehindToTheRightGetsAMirroredArrowOnTheRight) {
    IndicatorTarget* lamp = Target("Lamp", {2, 0, -6});
    lamp->SetIndicator(true);
    Frames(1);
    Indicator* marker = lamp->indicator();
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->onScreen());
    EXPECT_TRUE(marker->offScreenIndicator->activeSelf());
    EXPECT_FALSE(marker->onScreenIndicator->activeSelf());
    EXPECT_NEAR(marker->screenPosition().x, 1220, 0.01f);
    EXPECT_NEAR(marker->arrowAngle(), 0, 0.5f);
    EXPECT_NEAR(marker->offScreenRotate->localEulerAngles().z, marker->arrowAngle(), 0.01f);
    // The icon stays upright inside the turning frame.
    const engine::Quaternion upright = marker->offScreenIcon->rotation();
    // A quaternion and its negative describe the same rotation, so a w of 1 or of -1 both mean no
    // turn.
    EXPECT_NEAR(std::abs(upright.w), 1, 1e-4f);
}

// The two targets tell the rules apart. High projects far above the screen and is clamped to the
// top edge. Visible projects to about y = 594, which is on the screen but inside the strip that a
// padding of 100 takes from arrows, so it would move if the padding applied to it.
TEST_F(TargetIndicatorTest, APaddingKeepsArrowsOutOfTheTopStripButNotOnScreenMarkers) {
    IndicatorTarget* high = Target("High", {0, 40, 1});
    IndicatorTarget* visible = Target("Visible", {0, 1.5f, 4});
    high->SetIndicator(true);
    visible->SetIndicator(true);
    Frames(1);
    const Vector3 before = visible->indicator()->screenPosition();
    EXPECT_NEAR(high->indicator()->screenPosition().y, 720 - 60, 0.01f);

    // Only the top edge comes down, from 660 to 560. With the bottom kept at 60, the rectangle's
    // centre becomes 310 and its half-height 250, so both values have to change together.
    manager->SetPadding(100);
    Frames(1);
    EXPECT_NEAR(high->indicator()->screenPosition().y, 720 - 60 - 100, 0.01f);
    // The bottom edge stays where it was.
    EXPECT_NEAR(manager->arrowCenter().y - manager->arrowBounds().y, 60, 0.01f);
    EXPECT_NEAR(visible->indicator()->screenPosition().y, before.y, 0.01f);

    manager->SetPadding(0);
    Frames(1);
    EXPECT_NEAR(high->indicator()->screenPosition().y, 720 - 60, 0.01f);
}

// At (8, 0, 2) the bowl is in front of the camera but about 2,500 pixels right of the centre. The
// marker is hidden through its alpha and stays registered, which is why moving the bowl into view
// brings it back without another SetIndicator call.
TEST_F(TargetIndicatorTest, WithoutOffscreenArrowAMarkerIsHiddenOffScreenAndReturnsInView) {
    IndicatorTarget* bowl = Target("Bowl", {8, 0, 2}, /*offscreen=*/false);
    bowl->SetIndicator(true);
    Frames(1);
    EXPECT_FALSE(bowl->indicator()->onScreen());
    EXPECT_FLOAT_EQ(bowl->indicator()->alpha(), 0);

    bowl->transform()->SetPosition({0.5f, 0, 6});
    Frames(1);
    EXPECT_TRUE(bowl->indicator()->onScreen());
    EXPECT_FLOAT_EQ(bowl->indicator()->alpha(), 1);
}

TEST_F(TargetIndicatorTest, AWallInFrontDimsTheMarker) {
    // The layer needs its name before GetMask can turn that name into a bit.
    world.SetLayerName(9, "Wall");
    manager->obstacleLayerMask = engine::LayerMask::GetMask({"Wall"});
    IndicatorTarget* tv = Target("Tv", {0, 0, 8});
    tv->SetIndicator(true);
    Frames(1);
    // This is the baseline: with the mask set but nothing in the way, the marker is fully opaque.
    EXPECT_FLOAT_EQ(tv->indicator()->alpha(), 1);

    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->SetLayer(9);
    // Halfway between the camera at the origin and the target at z = 8, the wall crosses the
    // straight line joining them.
    wall->transform()->SetPosition({0, 0, 4});
    wall->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 0.2f});
    // The physics world has to take over the new position before the frame looks for obstacles, or
    // the wall would not be found where it was put.
    engine::Physics::SyncTransforms();
    Frames(1);
    EXPECT_FLOAT_EQ(tv->indicator()->alpha(), Indicator::kFadedAlpha);

    // Layers outside the mask do not hide it.
    wall->SetLayer(0);
    engine::Physics::SyncTransforms();
    Frames(1);
    EXPECT_FLOAT_EQ(tv->indicator()->alpha(), 1);
}

// The targets lie on the camera's axis, so z is the distance. At 12 the marker is (12 - 4) / (20 -
// 4) = 0.5 of the way from scale 1 to 0.5, giving 0.75. The cases at 2 and 40 check that the scale
// is clamped outside the range. One marker goes through all of them, so the scale has to be
// recomputed as the target moves.
TEST_F(TargetIndicatorTest, ScaleShrinksWithDistanceBetweenTheTwoDistances) {
    struct Case {
        float z;
        float scale;
    };
    IndicatorTarget* t = Target("Thing", {0, 0, 2});
    t->SetIndicator(true);
    for (const Case& c :
         {Case{2, 1}, Case{4, 1}, Case{12, 0.75f}, Case{20, 0.5f}, Case{40, 0.5f}}) {
        t->transform()->SetPosition({0, 0, c.z});
        Frames(1);
        EXPECT_NEAR(t->indicator()->transform()->localScale().x, c.scale, 1e-4f) << c.z;
    }
}

// AddTarget is called directly here to compare its return values. A repeated call hands back the
// existing indicator and takes no second one from the pool.
TEST_F(TargetIndicatorTest, RegisteringTwiceGivesTheSameIndicatorAndLeavingReturnsItToThePool) {
    IndicatorTarget* cup = Target("Cup", {0, 0, 4});
    Indicator* first = manager->AddTarget(cup);
    Indicator* again = manager->AddTarget(cup);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_EQ(manager->targets().size(), 1u);
    EXPECT_EQ(engine::ObjectPool::Get().CountSpawned(prefab->gameObject()), 1);

    IndicatorTarget* found = nullptr;
    // The lookup runs from marker to target. On failure it also clears the output, which the later
    // check relies on because found still holds cup by then.
    EXPECT_TRUE(manager->TryGetTarget(first, found));
    EXPECT_EQ(found, cup);

    manager->RemoveTarget(cup);
    EXPECT_TRUE(manager->targets().empty());
    EXPECT_FALSE(manager->TryGetTarget(first, found));
    EXPECT_EQ(found, nullptr);
    // The list is empty at once, but the pool count is read only after a frame has passed.
    Frames(1);
    EXPECT_EQ(engine::ObjectPool::Get().CountSpawned(prefab->gameObject()), 0);
    manager->RemoveTarget(cup);  // not registered: nothing
}

// The registration order b, a, c differs from the creation order, so a list sorted by creation or
// by name would fail. Equal positions rule out distance as the reason for the order.
TEST_F(TargetIndicatorTest, TargetsKeepTheOrderTheyRegisteredIn) {
    // Two targets at the same place and distance: every walk finds the first registered first.
    IndicatorTarget* a = Target("A", {1, 0, 5});
    IndicatorTarget* b = Target("B", {1, 0, 5});
    IndicatorTarget* c = Target("C", {1, 0, 5});
    b->SetIndicator(true);
    a->SetIndicator(true);
    c->SetIndicator(true);
    ASSERT_EQ(manager->targets().size(), 3u);
    EXPECT_EQ(manager->targets()[0].target.get(), b);
    EXPECT_EQ(manager->targets()[1].target.get(), a);
    EXPECT_EQ(manager->targets()[2].target.get(), c);
}

TEST_F(TargetIndicatorTest, DestroyingATargetUnregistersIt) {
    IndicatorTarget* cup = Target("Cup", {0, 0, 4});
    cup->SetIndicator(true);
    // Destroying the object is enough to unregister it, with no SetIndicator(false) first. The
    // frame afterwards checks that the manager can update with the target gone.
    engine::Object::DestroyImmediate(cup->gameObject());
    EXPECT_TRUE(manager->targets().empty());
    Frames(1);
}

// The target stays registered and keeps its marker, but the marker is never placed. With a camera
// its x would be 640, so a zero shows that the frame skipped it.
TEST_F(TargetIndicatorTest, NoCameraDrawsNothing) {
    IndicatorTarget* cup = Target("Cup", {0, 0, 4});
    cup->SetIndicator(true);
    engine::Object::DestroyImmediate(camera->gameObject());
    Frames(1);
    EXPECT_EQ(manager->camera(), nullptr);
    EXPECT_FLOAT_EQ(cup->indicator()->screenPosition().x, 0);
}

TEST_F(TargetIndicatorTest, TheManagerTakesTheCameraOnEachSceneLoadAndStopsListeningWhenOff) {
    EventGlobalManager* hub = EventGlobalManager::Instance();
    ASSERT_NE(hub, nullptr);
    // Made after the manager started, the hub did not hear it subscribe; restart its listening.
    manager->SetEnabled(false);
    // Counts are compared with this baseline, taken while the manager is off, so other listeners
    // on the hub do not matter.
    const int without = hub->OnFinishLoadScene.Count();
    manager->SetEnabled(true);
    EXPECT_EQ(hub->OnFinishLoadScene.Count(), without + 1);

    engine::Object::DestroyImmediate(camera->gameObject());
    engine::GameObject* cam = engine::GameObject::Create("New Camera");
    cam->SetTag(engine::Camera::kMainCameraTag);
    auto* fresh = cam->AddComponent<engine::Camera>();
    // The event stands in for a finished scene load. The old camera is already destroyed, so the
    // manager has to look for the tagged one again.
    hub->OnFinishLoadScene.Invoke();
    EXPECT_EQ(manager->camera(), fresh);

    manager->SetEnabled(false);
    EXPECT_EQ(hub->OnFinishLoadScene.Count(), without);
    // The manager is switched on again so that destroying it has a live subscription to remove;
    // otherwise the last check would pass without testing anything.
    manager->SetEnabled(true);
    engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(hub->OnFinishLoadScene.Count(), without);
}

TEST_F(TargetIndicatorTest, SetIndicatorWithoutAManagerDoesNothing) {
    engine::Object::DestroyImmediate(manager->gameObject());
    // HasInstance asks without needing an instance, so the check itself does not depend on a
    // manager being there.
    ASSERT_FALSE(TargetIndicatorManager::HasInstance());
    IndicatorTarget* cup = Target("Cup", {0, 0, 4});
    cup->SetIndicator(true);
    EXPECT_EQ(cup->indicator(), nullptr);
    EXPECT_FALSE(TargetIndicatorManager::HasInstance());  // none was made on the way
    // Switching off a target that was never registered has to be harmless too.
    cup->SetIndicator(false);
    Frames(1);
}

// Two quests, each with a step whose object carries a quest target.
class FocusRuleTest : public testing::IndicatorFixture {
protected:
    // Both quests are active in the runner but neither is in focus, so each test starts with the
    // quest targets hidden.
    void SetUp() override {
        IndicatorFixture::SetUp();
        a = Step("a");
        b = Step("b");
        questA = Quest("A", {{a}});
        questB = Quest("B", {{b}});
        runner->AddQuest(questA);
        runner->AddQuest(questB);
    }
    // The step is set before SetIndicator because registering applies the focus rule at once, and
    // the rule needs the step to find the quest. The position is in plain view of the camera, so a
    // hidden marker can only be due to the rule.
    IndicatorTarget* Marked(const std::string& name, QuestStepConfig* step) {
        IndicatorTarget* t = Target(name, {0, 0, 4}, true, /*questTarget=*/true);
        t->SetStepConfig(step);
        t->SetIndicator(true);
        return t;
    }
    // The focus rule switches the marker's active state rather than its alpha, so the result can
    // be read without stepping a frame.
    static bool Shown(const IndicatorTarget* t) {
        return t->indicator() && t->indicator()->isActive();
    }

    QuestStepConfig* a = nullptr;
    QuestStepConfig* b = nullptr;
    QuestConfig* questA = nullptr;
    QuestConfig* questB = nullptr;
};

TEST_F(FocusRuleTest, OnlyTheFocusQuestsTargetsShow) {
    IndicatorTarget* ta = Marked("ForA", a);
    IndicatorTarget* tb = Marked("ForB", b);
    IndicatorTarget* plain = Target("Plain", {0, 0, 4});  // not a quest target
    plain->SetIndicator(true);
    // No quest in focus yet.
    EXPECT_FALSE(Shown(ta));
    EXPECT_FALSE(Shown(tb));
    EXPECT_TRUE(Shown(plain));

    // The runner's event reaches the targets during this call, which is why the checks follow
    // directly.
    runner->UpdateFocusQuest(questA);
    EXPECT_TRUE(Shown(ta));
    EXPECT_FALSE(Shown(tb));

    runner->UpdateFocusQuest(nullptr);  // the focused card collapsed
    EXPECT_FALSE(Shown(ta));
    EXPECT_FALSE(Shown(tb));
    EXPECT_TRUE(Shown(plain));

    runner->UpdateFocusQuest(questB);
    EXPECT_FALSE(Shown(ta));
    EXPECT_TRUE(Shown(tb));

    // Registering while a quest is in focus applies the rule at once.
    IndicatorTarget* late = Marked("LateForA", a);
    EXPECT_FALSE(Shown(late));
}

TEST_F(FocusRuleTest, ATargetWithoutAStepKeepsItsStateOnAFocusChange) {
    IndicatorTarget* t = Marked("NoStep", nullptr);
    runner->UpdateFocusQuest(questA);
    EXPECT_FALSE(Shown(t));  // hidden when it registered without focus; left so
    // Switching the marker on by hand separates a target that is left alone from one that is
    // hidden again: the next focus change would turn it off if the rule applied.
    t->indicator()->SetActive(true);
    runner->UpdateFocusQuest(questB);
    EXPECT_TRUE(Shown(t));
}

TEST_F(FocusRuleTest, WithoutTheOptionEveryMarkerShows) {
    world.content().AddFile("config/Game.json", R"({"assets": [
        {"id": "gameplay", "type": "GameplayConfig", "onlyShowIndicatorFocusQuest": false},
        {"id": "game", "type": "GameConfig", "gameplayConfig": {"asset": "#gameplay"}}]})");
    // The configuration has to be in place before the target is made, because the option also
    // decides whether the target listens at all; the listener count of zero below shows that it
    // did not.
    ConfigManager::Instance()->gameCfg = engine::Assets::Load<GameConfig>("config/Game.json#game");
    ASSERT_TRUE(ConfigManager::Instance()->gameCfg);
    IndicatorTarget* ta = Marked("ForA", a);
    // Quest B does not own the step of ta, so with the rule on this focus would hide the marker.
    runner->UpdateFocusQuest(questB);
    EXPECT_TRUE(Shown(ta));
    EXPECT_EQ(runner->onUpdateFocusQuest.Count(), 0);
}

TEST_F(FocusRuleTest, ADisabledOrDestroyedTargetStopsFollowingTheFocus) {
    const int before = runner->onUpdateFocusQuest.Count();
    IndicatorTarget* ta = Marked("ForA", a);
    EXPECT_EQ(runner->onUpdateFocusQuest.Count(), before + 1);
    ta->SetEnabled(false);
    EXPECT_EQ(runner->onUpdateFocusQuest.Count(), before);
    ta->SetEnabled(true);
    EXPECT_EQ(runner->onUpdateFocusQuest.Count(), before + 1);
    // The target is enabled and subscribed at this point, so destroying it has to undo both the
    // subscription and the registration with the manager.
    engine::Object::DestroyImmediate(ta->gameObject());
    EXPECT_EQ(runner->onUpdateFocusQuest.Count(), before);
    EXPECT_TRUE(manager->targets().empty());
}

}  // namespace
}  // namespace game
