/*
 * Saves a camera's picture to a PNG through a component and checks the returned status together
 * with the file on disk. The fixture gives the tool a camera, an 8 by 4 size and a target folder
 * under the system's temporary directory. A test that needs an image first plugs in a backend that
 * paints the target; without one, saving fails with a message.
 */
#include "game/gameplay/misc/RenderTextureToPng.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/RenderBackend.h"
#include "engine/rendering/RenderWorld.h"

namespace game {
namespace {

// Stands in for a renderer: fills the target with opaque white, four bytes a pixel, so 8 by 4
// takes 128 bytes.
struct FillBackend : engine::RenderBackend {
    engine::RenderStatus RenderCamera(engine::Camera&, engine::RenderTexture& target) override {
        target.SetPixels(std::vector<std::uint8_t>(
            static_cast<std::size_t>(target.width) * target.height * 4, 255));
        return engine::RenderStatus::Ok();
    }
};

struct PngFixture : ::testing::Test {
    engine::testing::TestWorld world;
    RenderTextureToPng* tool = nullptr;
    std::filesystem::path dir;
    void SetUp() override {
        // The test's name is part of the path, so tests do not see each other's files, and
        // leftovers of an earlier run are removed before a test looks for its output.
        dir = std::filesystem::temp_directory_path() / "lumora_png_tool" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir);
        engine::GameObject* go = engine::GameObject::Create("Capture");
        tool = go->AddComponent<RenderTextureToPng>();
        tool->currentCamera = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
        tool->imageResolution = {8, 4};
        tool->saveName = "thumb";
        tool->savePath = (dir / "icons").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(PngFixture, HeadlessReportsAndWritesNothing) {
    const engine::RenderStatus s = tool->SaveToPng();
    EXPECT_FALSE(s.ok);
    EXPECT_NE(s.message.find("no renderer"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "icons" / "thumb.png"));
    EXPECT_EQ(tool->currentCamera->targetTexture(), nullptr);  // the camera is left as it was
}

TEST_F(PngFixture, WritesIntoAFolderItMakes) {
    FillBackend backend;
    engine::RenderWorld::Of(world).SetBackend(&backend);
    ASSERT_TRUE(tool->SaveToPng().ok);
    EXPECT_TRUE(std::filesystem::exists(dir / "icons" / "thumb.png"));
    // A zero width has no pixels to save, so the call must fail even with a backend present.
    tool->imageResolution = {0, 4};
    EXPECT_FALSE(tool->SaveToPng().ok);
    // The backend is a local and dies before the fixture's world, so the world must let go of it
    // here.
    engine::RenderWorld::Of(world).SetBackend(nullptr);
}

TEST_F(PngFixture, SurvivesSceneLoads) {
    EXPECT_EQ(tool->gameObject()->scene(), world.persistentScene());
}

}  // namespace
}  // namespace game
