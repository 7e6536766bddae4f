/*
 * Checks how a time of day reaches the scene: TimeController sets the skybox and announces the
 * time, and adapters change the materials of renderer groups or the look of the sun. The scene and
 * its materials are JSON text loaded through the test world's content. Most tests drive it with
 * UpdateTime, while Init takes the time from a level. An adapter follows only while it is enabled
 * and catches up when enabled again. A time with no entry leaves the sky and the sun as they are
 * but clears a renderer group.
 */
#include "game/gameplay/time/TimeController.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/rendering/RenderSettings.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/misc/Renderers.h"
#include "game/gameplay/time/adapter/LightTimeAdapter.h"
#include "game/gameplay/time/adapter/RenderersTimeAdapter.h"
#include "game/level/LevelConfig.h"

namespace game {
namespace {

// The scene below refers to these materials by path and id, as in looks/Looks.json#skyEvening, so
// the ids here and the path given in SetUp must match its references.
const char* kLooks = R"({"assets": [
    {"id": "skyMorning", "type": "Material", "shader": "Skybox/Procedural"},
    {"id": "skyEvening", "type": "Material", "shader": "Skybox/Cubemap"},
    {"id": "windowDay", "type": "Material", "colors": {"_Color": [1, 1, 1, 1]}},
    {"id": "windowNight", "type": "Material", "colors": {"_Color": [0.1, 0.1, 0.3, 1]}}]})";

// No map here has an Afternoon entry, which the tests for a missing look rely on, and the Lamps
// group lacks Morning as well. Lamps is inactive, but the Lamp it drives is a separate active
// object, so its material can be read while the adapter is off. The renderers name no material, so
// a null one means that nothing has been applied or that it was cleared.
const char* kScene = R"({"objects": [
    {"id": "time", "name": "TimeController", "components": [{"type": "TimeController",
        "skyboxMap": {"Morning": {"asset": "looks/Looks.json#skyMorning"},
                      "Evening": {"asset": "looks/Looks.json#skyEvening"}}}]},
    {"id": "glass1", "name": "Glass1", "components": [{"type": "MeshRenderer"}]},
    {"id": "glass2", "name": "Glass2", "components": [{"type": "MeshRenderer"}]},
    {"id": "windows", "name": "Windows", "components": [
        {"type": "Renderers", "renderers": [{"ref": "glass1"}, {"ref": "glass2"}]},
        {"type": "RenderersTimeAdapter", "adaptComponent": {"ref": "windows"},
         "materialMap": {"Morning": {"asset": "looks/Looks.json#windowDay"},
                         "Evening": {"asset": "looks/Looks.json#windowNight"}}}]},
    {"id": "lamp", "name": "Lamp", "components": [{"type": "MeshRenderer"}]},
    {"id": "lamps", "name": "Lamps", "active": false, "components": [
        {"type": "Renderers", "renderers": [{"ref": "lamp"}]},
        {"type": "RenderersTimeAdapter", "adaptComponent": {"ref": "lamps"},
         "materialMap": {"Evening": {"asset": "looks/Looks.json#windowNight"}}}]},
    {"id": "sun", "name": "Sun", "rotation": [50, 0, 0], "components": [
        {"type": "Light", "lightType": "Directional"},
        {"type": "LightTimeAdapter", "adaptComponent": {"ref": "sun"}, "lookMap": {
            "Morning": {"color": [1, 0.9, 0.8, 1], "intensity": 0.9, "eulerAngles": [20, -70, 0]},
            "Evening": {"color": [1, 0.5, 0.3, 1], "intensity": 0.4, "eulerAngles": [8, 110, 0]}}}]}]})";

struct TimeFixture : ::testing::Test {
    engine::testing::TestWorld world;
    TimeController* controller = nullptr;
    // The tests compare materials by pointer: a renderer or the sky must hold this very material,
    // not one with equal colours.
    engine::MaterialAsset* skyEvening = nullptr;
    engine::MaterialAsset* windowDay = nullptr;
    engine::MaterialAsset* windowNight = nullptr;
    engine::GameObject* lamps = nullptr;  // starts inactive (Find does not see it)

    void SetUp() override {
        // Both texts are added before the load, as the scene points into the looks file.
        world.content().AddFile("looks/Looks.json", kLooks);
        world.content().AddFile("scenes/House.json", kScene);
        auto loaded = world.content().LoadObjects("scenes/House.json", world.activeScene());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // pointers set below without checking them.
        ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
        for (engine::GameObject* go : loaded.value)
            if (go->name() == "Lamps") lamps = go;
        ASSERT_NE(lamps, nullptr);
        controller = engine::GameObject::Find("TimeController")->GetComponent<TimeController>();
        skyEvening =
            engine::Assets::Load<engine::MaterialAsset>("looks/Looks.json#skyEvening").get();
        windowDay = engine::Assets::Load<engine::MaterialAsset>("looks/Looks.json#windowDay").get();
        windowNight =
            engine::Assets::Load<engine::MaterialAsset>("looks/Looks.json#windowNight").get();
    }
    // Nothing is checked for null here: the name must belong to an active object with a
    // MeshRenderer.
    std::shared_ptr<engine::Material> MaterialOf(const char* object) {
        return engine::GameObject::Find(object)
            ->GetComponent<engine::MeshRenderer>()
            ->sharedMaterial();
    }
};

TEST_F(TimeFixture, SceneKeepsItsLookUntilATimeIsApplied) {
    // Loading the scene applies no time by itself; that takes a call to UpdateTime or Init.
    EXPECT_FALSE(controller->HasAppliedTime());
    EXPECT_EQ(MaterialOf("Glass1"), nullptr);
    EXPECT_EQ(engine::RenderSettings::skybox(), nullptr);
}

TEST_F(TimeFixture, EveningSetsSkyAndEnabledAdaptersOnly) {
    std::vector<TimeOfDay> heard;
    EventGlobalManager::Instance()->onTimeUpdated.Add(this,
                                                      [&](TimeOfDay t) { heard.push_back(t); });
    controller->UpdateTime(TimeOfDay::Evening);
    EXPECT_EQ(controller->CurrentTimeOfDay(), TimeOfDay::Evening);
    EXPECT_EQ(engine::RenderSettings::skybox(), skyEvening->material());
    // Comparing the whole list also proves that one update is announced exactly once.
    EXPECT_EQ(heard, std::vector<TimeOfDay>{TimeOfDay::Evening});
    EXPECT_EQ(MaterialOf("Glass1"), windowNight->material());
    // Both panes change because a single adapter drives the whole Renderers group.
    EXPECT_EQ(MaterialOf("Glass2"), windowNight->material());
    EXPECT_EQ(MaterialOf("Lamp"), nullptr);  // its adapter is disabled: it keeps its look

    // Enabled later, it catches up with the time of day.
    lamps->SetActive(true);
    // No further UpdateTime and no frame is needed: activating the object applies Evening at once.
    EXPECT_EQ(MaterialOf("Lamp"), windowNight->material());
}

TEST_F(TimeFixture, InitAppliesTheLevelsTimeOfDay) {
    LevelConfig level;
    level.timeOfDay = TimeOfDay::Evening;
    controller->Init(&level);
    EXPECT_EQ(controller->CurrentTimeOfDay(), TimeOfDay::Evening);
    EXPECT_EQ(engine::RenderSettings::skybox(), skyEvening->material());
    controller->Init(nullptr);  // no level: nothing changes
    EXPECT_EQ(controller->CurrentTimeOfDay(), TimeOfDay::Evening);
}

TEST_F(TimeFixture, AdapterWithoutTheTimeClearsItsGroup) {
    lamps->SetActive(true);
    controller->UpdateTime(TimeOfDay::Evening);
    EXPECT_EQ(MaterialOf("Lamp"), windowNight->material());
    // The Lamps map has only Evening, so Morning sets its renderer to null instead of leaving the
    // night material on. The windows have both entries and simply change over.
    controller->UpdateTime(TimeOfDay::Morning);
    EXPECT_EQ(MaterialOf("Lamp"), nullptr);
    EXPECT_EQ(MaterialOf("Glass1"), windowDay->material());
}

TEST_F(TimeFixture, MissingSkyKeepsTheCurrentOne) {
    // Evening comes first so that there is a sky to keep.
    controller->UpdateTime(TimeOfDay::Evening);
    // Makes sure that the warning found below comes from the Afternoon update.
    engine::Log::ClearRecent();
    controller->UpdateTime(TimeOfDay::Afternoon);
    EXPECT_EQ(engine::RenderSettings::skybox(), skyEvening->material());
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning, "no sky for Afternoon"));
    // The adapters still hear of it (the windows have no afternoon look: cleared).
    EXPECT_EQ(MaterialOf("Glass1"), nullptr);
}

TEST_F(TimeFixture, TheSunTakesTheLookOfTheTimeOfDay) {
    engine::GameObject* sun = engine::GameObject::Find("Sun");
    auto* light = sun->GetComponent<engine::Light>();
    // Evening's values all differ from the scene's rotation of 50, 0, 0 and from Morning's, so
    // each check shows which look was applied.
    controller->UpdateTime(TimeOfDay::Evening);
    EXPECT_FLOAT_EQ(light->intensity, 0.4f);
    EXPECT_FLOAT_EQ(light->color.g, 0.5f);
    EXPECT_NEAR(sun->transform()->localEulerAngles().y, 110.0f, 1e-3f);
    EXPECT_NEAR(sun->transform()->localEulerAngles().x, 8.0f, 1e-3f);
    // A time without a look leaves the sun as it was.
    controller->UpdateTime(TimeOfDay::Afternoon);
    // Still Evening's intensity: unlike a renderer group, the light is not reset when its map
    // lacks the time.
    EXPECT_FLOAT_EQ(light->intensity, 0.4f);
    controller->UpdateTime(TimeOfDay::Morning);
    EXPECT_FLOAT_EQ(light->intensity, 0.9f);
    EXPECT_NEAR(sun->transform()->localEulerAngles().x, 20.0f, 1e-3f);
}

TEST_F(TimeFixture, DisabledAdapterStopsListening) {
    auto* adapter = engine::GameObject::Find("Windows")->GetComponent<RenderersTimeAdapter>();
    // Gives the windows a known material first, so that missing the Evening update shows as the
    // day material staying on.
    controller->UpdateTime(TimeOfDay::Morning);
    adapter->SetEnabled(false);
    controller->UpdateTime(TimeOfDay::Evening);
    EXPECT_EQ(MaterialOf("Glass1"), windowDay->material());
    adapter->SetEnabled(true);
    // Enabling the component reads the controller's current time, so the missed Evening is made up
    // without another update.
    EXPECT_EQ(MaterialOf("Glass1"), windowNight->material());
}

}  // namespace
}  // namespace game
