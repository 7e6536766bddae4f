// What else the window draws and hears: textures from files, camera canvases, the first-person
// layer over the scene (held items in front of walls), the sun's shadows, the crosshair,
// outlines, window resizes, its own keys and typed text.
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "engine/core/Content.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Platform.h"
#include "engine/input/InputSystem.h"
#include "engine/rendering/CameraBrain.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Outline.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/rendering/VirtualCamera.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/frontend/FrontendTestSupport.h"

namespace frontend::testing {
namespace {

const engine::Color kBackground{0.10f, 0.12f, 0.15f, 1};

// A 4 x 2 picture: the left half yellow, the right half cyan.
std::filesystem::path WritePicture(const std::filesystem::path& folder) {
    engine::RenderTexture picture(4, 2);
    std::vector<std::uint8_t> px;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool left = x < 2;
            px.insert(px.end(),
                      {std::uint8_t(left ? 250 : 0), 250, std::uint8_t(left ? 0 : 250), 255});
        }
    EXPECT_TRUE(picture.SetPixels(px));
    std::filesystem::create_directories(folder / "textures");
    const std::filesystem::path file = folder / "textures" / "halves.png";
    EXPECT_TRUE(picture.ReadPixelsToPng(file.string()));
    return file;
}

class WindowFeaturesTest : public WindowTest {
protected:
    void TearDown() override {
        WindowTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lumora-frontend-" + std::to_string(::getpid()));
};

TEST_F(WindowFeaturesTest, ImagesAndSpritesShowTheirTextureFile) {
    WritePicture(folder);
    world.content().SetRoot(folder);
    Open();
    MakeCamera({0, 0, -5}, kBackground);
    auto texture = std::make_shared<engine::Texture>("textures/halves.png", 4, 2);
    texture->filterMode = engine::FilterMode::Point;
    // A sprite in the scene, 4 x 2 units, at the centre.
    auto* go = engine::GameObject::Create("Sign");
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::Create(texture, {0, 0, 4, 2}, {0.5f, 0.5f}, 1);
    // A UI image of the right half only, in the top-left corner.
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* image = MakeImage(canvas, "Icon", {-220, 160}, {80, 80}, {1, 1, 1, 1});
    image->SetSprite(engine::Sprite::Create(texture, {2, 0, 2, 2}));
    const FrameImage& shot = Frames(2);
    const engine::Color yellow{0.98f, 0.98f, 0, 1}, cyan{0, 0.98f, 0.98f, 1};
    EXPECT_TRUE(Near(shot.At(kWidth / 2 - 60, kHeight / 2), yellow))
        << Describe(shot.At(kWidth / 2 - 60, kHeight / 2));
    EXPECT_TRUE(Near(shot.At(kWidth / 2 + 60, kHeight / 2), cyan))
        << Describe(shot.At(kWidth / 2 + 60, kHeight / 2));
    EXPECT_TRUE(Near(shot.At(kWidth / 2 - 220, kHeight / 2 + 160), cyan));
}

TEST_F(WindowFeaturesTest, AMissingTextureFileDrawsWhiteAndSaysSo) {
    world.content().SetRoot(folder);
    Open();
    MakeCamera({0, 0, -5}, kBackground);
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* image = MakeImage(canvas, "Icon", {0, 0}, {80, 80}, {1, 0.5f, 0.5f, 1});
    image->SetSprite(
        engine::Sprite::Create(std::make_shared<engine::Texture>("textures/none.png", 8, 8), {}));
    const engine::Color c = Frames(1).At(kWidth / 2, kHeight / 2);
    EXPECT_TRUE(Near(c, {1, 0.5f, 0.5f, 1})) << Describe(c);
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning, "textures/none.png"));
}

TEST_F(WindowFeaturesTest, ACameraCanvasSitsInFrontOfItsCamera) {
    Open();
    engine::Camera* cam = MakeCamera({0, 0, -5}, kBackground);
    MakeBox("Box", {0, 0, 5}, {20, 20, 1}, {0.9f, 0.1f, 0.1f, 1});
    engine::Canvas* canvas = MakeCanvas();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    canvas->SetPlaneDistance(2);
    MakeImage(canvas, "Badge", {100, 0}, {60, 60}, {0.1f, 0.9f, 0.1f, 1});
    const FrameImage& shot = Frames(2);
    EXPECT_TRUE(Near(shot.At(kWidth / 2 + 100, kHeight / 2), {0.1f, 0.9f, 0.1f, 1}))
        << Describe(shot.At(kWidth / 2 + 100, kHeight / 2));
    EXPECT_TRUE(Near(shot.At(kWidth / 2, kHeight / 2), {0.9f, 0.1f, 0.1f, 1}));
}

TEST_F(WindowFeaturesTest, TheFirstPersonLayerIsDrawnOverTheScene) {
    Open();
    constexpr int kFpv = 6;
    engine::Camera* scene = MakeCamera({0, 0, -5}, kBackground);
    scene->SetCullingMask(~(1 << kFpv));
    auto* fpvGo = engine::GameObject::Create("FPV Camera");
    fpvGo->transform()->SetPosition({0, 0, -5});
    auto* fpv = fpvGo->AddComponent<engine::Camera>();
    fpv->SetClearFlags(engine::CameraClearFlags::Depth);
    fpv->SetCullingMask(1 << kFpv);
    fpv->SetDepth(1);
    // A wall in front, and the held item behind it, drawn by the overlay camera only.
    MakeBox("Wall", {0, 0, -3}, {10, 10, 0.2f}, {0.9f, 0.1f, 0.1f, 1});
    engine::MeshRenderer* held = MakeBox("Held", {0, 0, 2}, {1, 1, 1}, {0.1f, 0.9f, 0.1f, 1});
    held->gameObject()->SetLayer(kFpv);
    const FrameImage& shot = Frames(2);
    EXPECT_TRUE(Near(shot.At(kWidth / 2, kHeight / 2), {0.1f, 0.9f, 0.1f, 1}))
        << Describe(shot.At(kWidth / 2, kHeight / 2));
    EXPECT_TRUE(Near(shot.At(kWidth / 2 + 150, kHeight / 2), {0.9f, 0.1f, 0.1f, 1}));
}

TEST_F(WindowFeaturesTest, AHeldItemPokingIntoAWallIsDrawnWholeInFrontOfIt) {
    Open();
    constexpr int kFpv = 6;
    const engine::Color wallColour{0.9f, 0.1f, 0.1f, 1}, heldColour{0.1f, 0.9f, 0.1f, 1};
    // The player's pair of cameras: the scene without the hands' layer, then the hands' layer
    // alone over it on a cleared depth buffer.
    engine::Camera* scene = MakeCamera({0, 0, -5}, kBackground);
    scene->SetCullingMask(~(1 << kFpv));
    auto* fpvGo = engine::GameObject::Create("FPV Camera", scene->gameObject());
    auto* fpv = fpvGo->AddComponent<engine::Camera>();
    fpv->SetClearFlags(engine::CameraClearFlags::Depth);
    fpv->SetCullingMask(1 << kFpv);
    fpv->SetDepth(1);
    fpv->SetNearClipPlane(0.01f);
    // A wall 1 thick; the held item's front face is inside it and its back sticks out behind.
    MakeBox("Wall", {0, 0, 0}, {10, 10, 1}, wallColour);
    engine::MeshRenderer* held = MakeBox("Held", {0, 0, 0.2f}, {1, 1, 1}, heldColour);
    held->gameObject()->SetLayer(kFpv);
    const FrameImage& shot = Frames(2);
    EXPECT_TRUE(Near(shot.At(kWidth / 2, kHeight / 2), heldColour))
        << Describe(shot.At(kWidth / 2, kHeight / 2));
    // Its whole face: about 88 pixels across at 4.7 units.
    EXPECT_TRUE(Near(shot.At(kWidth / 2 + 40, kHeight / 2 + 40), heldColour));
    EXPECT_TRUE(Near(shot.At(kWidth / 2 + 80, kHeight / 2), wallColour));

    // The scene camera alone never draws the layer, even in front of the wall.
    held->transform()->SetPosition({0, 0, -2});
    fpv->SetEnabled(false);
    const engine::Color hidden = Frames(1).At(kWidth / 2, kHeight / 2);
    EXPECT_TRUE(Near(hidden, wallColour)) << Describe(hidden);
}

TEST_F(WindowFeaturesTest, TheSunsShadowFallsUnderARoofButNotUnderGlass) {
    Open();
    engine::Camera* cam = MakeCamera({0, 1.5f, -5}, kBackground);
    cam->transform()->SetEulerAngles({25, 0, 0});
    auto* sun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
    sun->type = engine::LightType::Directional;
    sun->transform()->SetEulerAngles({90, 0, 0});  // straight down
    sun->shadows = engine::LightShadows::Hard;
    MakeBox("Floor", {0, -0.05f, 0}, {20, 0.1f, 20}, {1, 1, 1, 1}, "Standard");
    // Over the floor, out of the camera's sight: glass on the left, a roof on the right.
    MakeBox("Glass", {-5, 4, 0}, {10, 0.1f, 20}, {0.8f, 0.9f, 1, 0.3f}, "Transparent/Diffuse");
    MakeBox("Roof", {5, 4, 0}, {10, 0.1f, 20}, {0.5f, 0.5f, 0.5f, 1}, "Standard");
    const int y = kHeight / 2 - 60;
    const FrameImage& shot = Frames(2);
    const engine::Color open = shot.At(kWidth / 2 - 120, y), roofed = shot.At(kWidth / 2 + 120, y);
    EXPECT_GT(open.r, roofed.r + 0.3f) << Describe(open) << " " << Describe(roofed);
    // A sun that casts no shadows lights both alike.
    sun->shadows = engine::LightShadows::None;
    const FrameImage& flat = Frames(1);
    EXPECT_NEAR(flat.At(kWidth / 2 - 120, y).r, flat.At(kWidth / 2 + 120, y).r, 0.02f);
    EXPECT_NEAR(flat.At(kWidth / 2 + 120, y).r, open.r, 0.02f);
}

TEST_F(WindowFeaturesTest, ABoxsShadowFallsOnTheFloorAwayFromTheSunWithASoftEdge) {
    Open();
    engine::Camera* cam = MakeCamera({0, 3, -5}, kBackground);
    cam->transform()->SetEulerAngles({30, 0, 0});
    auto* sun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
    sun->type = engine::LightType::Directional;
    // Low from +X: the light travels towards -X and down at 45 degrees.
    sun->transform()->SetEulerAngles({45, -90, 0});
    sun->shadows = engine::LightShadows::Soft;
    MakeBox("Floor", {0, -0.05f, 0}, {20, 0.1f, 20}, {1, 1, 1, 1}, "Standard");
    MakeBox("Box", {0, 0.5f, 0}, {1, 1, 1}, {0.9f, 0.3f, 0.2f, 1}, "Standard");
    const FrameImage& shot = Frames(2);
    auto floorAt = [&](float x) {
        const engine::Vector3 p = cam->WorldToScreenPoint({x, 0, 0});
        return shot.At(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // The box's 1 m height throws its shadow 1 m along the floor on the side away from the sun.
    const engine::Color shadowed = floorAt(-1.0f), lit = floorAt(1.0f), beyond = floorAt(-2.0f);
    EXPECT_LT(shadowed.r, lit.r - 0.2f) << Describe(shadowed) << " " << Describe(lit);
    EXPECT_NEAR(beyond.r, lit.r, 0.03f) << Describe(beyond) << " " << Describe(lit);
    // At its far edge (x = -1.5) the shadow fades over a few pixels rather than cutting off.
    int between = 0;
    for (float x = -1.6f; x <= -1.4f; x += 0.005f) {
        const float r = floorAt(x).r;
        if (r > shadowed.r + 0.05f && r < lit.r - 0.05f) ++between;
    }
    EXPECT_GE(between, 2);
}

TEST_F(WindowFeaturesTest, TheCrosshairMarksTheMiddleOverTheSceneAndUnderTheUi) {
    WindowOptions o = TestOptions();
    o.crosshair = true;
    Open(o);
    const engine::Color red{0.9f, 0.1f, 0.1f, 1};
    engine::Camera* cam = MakeCamera({0, 0, -5}, kBackground);
    MakeBox("Wall", {0, 0, 0}, {20, 20, 1}, red);
    const FrameImage& shot = Frames(2);
    // A light dot in a dark ring, a few pixels across, and the scene around it.
    const engine::Color dot = shot.At(kWidth / 2, kHeight / 2);
    EXPECT_GT(dot.r, 0.8f) << Describe(dot);
    EXPECT_GT(dot.g, 0.8f) << Describe(dot);
    const engine::Color ring = shot.At(kWidth / 2 + 3, kHeight / 2);
    EXPECT_LT(ring.r, 0.7f) << Describe(ring);
    EXPECT_TRUE(Near(shot.At(kWidth / 2 + 8, kHeight / 2), red));
    EXPECT_TRUE(Near(shot.At(kWidth / 2, kHeight / 2 - 8), red));

    // The UI covers it.
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* panel = MakeImage(canvas, "Panel", {0, 0}, {60, 60}, {0.1f, 0.2f, 0.9f, 1});
    const engine::Color covered = Frames(1).At(kWidth / 2, kHeight / 2);
    EXPECT_TRUE(Near(covered, {0.1f, 0.2f, 0.9f, 1})) << Describe(covered);

    // Without a camera on the screen (a loading screen) there is nothing to aim at.
    panel->gameObject()->SetActive(false);
    cam->SetEnabled(false);
    const engine::Color empty = Frames(1).At(kWidth / 2, kHeight / 2);
    EXPECT_TRUE(Near(empty, {0, 0, 0, 1})) << Describe(empty);
}

TEST_F(WindowFeaturesTest, TheMainCameraIsDrawnWhereTheLiveVirtualCameraPutsIt) {
    Open();
    engine::Camera* cam = MakeCamera({0, 0, -5}, kBackground);
    cam->gameObject()->AddComponent<engine::CameraBrain>()->defaultBlend = 0;
    MakeBox("Ahead", {0, 0, 0}, {2, 2, 2}, {0.9f, 0.1f, 0.1f, 1});
    MakeBox("Aside", {10, 0, 0}, {2, 2, 2}, {0.1f, 0.9f, 0.1f, 1});
    EXPECT_TRUE(Near(Frames(2).At(kWidth / 2, kHeight / 2), {0.9f, 0.1f, 0.1f, 1}));
    // A virtual camera in front of the other box takes over.
    auto* shot = engine::GameObject::Create("Close-up");
    shot->transform()->SetPosition({10, 0, -5});
    shot->AddComponent<engine::VirtualCamera>();
    const engine::Color c = Frames(2).At(kWidth / 2, kHeight / 2);
    EXPECT_TRUE(Near(c, {0.1f, 0.9f, 0.1f, 1})) << Describe(c);
}

TEST_F(WindowFeaturesTest, AWorldCanvasIsSeenThroughTheMainCamera) {
    Open();
    MakeCamera({0, 0, -5}, kBackground);
    engine::Canvas* canvas = MakeCanvas();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    // A board of 200 x 200 canvas units scaled to 2 x 2 world units, 5 units ahead.
    canvas->rectTransform()->SetSizeDelta({200, 200});
    canvas->transform()->SetPosition({0, 0, 0});
    canvas->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    MakeImage(canvas, "Sign", {0, 0}, {200, 200}, {0.1f, 0.9f, 0.1f, 1});
    const FrameImage& shot = Frames(2);
    // 1 unit at 5 units away is about 83 pixels.
    EXPECT_TRUE(Near(shot.At(kWidth / 2 + 70, kHeight / 2), {0.1f, 0.9f, 0.1f, 1}))
        << Describe(shot.At(kWidth / 2 + 70, kHeight / 2));
    EXPECT_TRUE(Near(shot.At(kWidth / 2 + 100, kHeight / 2), kBackground));
}

TEST_F(WindowFeaturesTest, AnOutlineRingsItsObject) {
    Open();
    MakeCamera({0, 0, -5}, kBackground);
    engine::MeshRenderer* box = MakeBox("Box", {0, 0, 0}, {2, 2, 2}, {0.9f, 0.1f, 0.1f, 1});
    // The front face, 4 units away, ends about 104 pixels from the middle; the ring lies just
    // outside it.
    const int edge = kWidth / 2 + 104;
    EXPECT_TRUE(Near(Frames(2).At(edge + 3, kHeight / 2), kBackground));
    auto* outline = box->gameObject()->AddComponent<engine::Outline>();
    outline->outlineColor = {1, 1, 0, 1};
    outline->outlineWidth = 6;
    const FrameImage& shot = Frames(1);
    EXPECT_TRUE(Near(shot.At(edge + 3, kHeight / 2), {1, 1, 0, 1}))
        << Describe(shot.At(edge + 3, kHeight / 2));
    EXPECT_TRUE(Near(shot.At(kWidth / 2, kHeight / 2), {0.9f, 0.1f, 0.1f, 1}));
    EXPECT_TRUE(Near(shot.At(edge + 20, kHeight / 2), kBackground));
}

TEST_F(WindowFeaturesTest, AResizedWindowResizesTheScreen) {
    Open();
    MakeCamera({0, 0, -5}, kBackground);
    Frames(1);
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 500, 400);
    // The window system may take a moment to apply it.
    for (int i = 0; i < 50 && engine::Screen::width() != 500; ++i) {
        SDL_Delay(10);
        Frames(1);
    }
    EXPECT_EQ(engine::Screen::width(), 500);
    EXPECT_EQ(engine::Screen::height(), 400);
    EXPECT_EQ(Frames(1).width, 500);
}

TEST_F(WindowFeaturesTest, F1AndF3ShowTheOverlaysAndStayOutOfTheGame) {
    Open();
    MakeCamera({0, 0, -5}, kBackground);
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_F3;
    SDL_PushEvent(&e);
    e.key.keysym.scancode = SDL_SCANCODE_F1;
    SDL_PushEvent(&e);
    Frames(2);
    EXPECT_TRUE(window->debugOverlay().visible());
    EXPECT_TRUE(window->helpOverlay().visible());
    engine::Keyboard* keyboard = engine::InputSystem::Get()->keyboard();
    EXPECT_TRUE(keyboard == nullptr || !keyboard->IsPressed(engine::Key::F3));
}

TEST_F(WindowFeaturesTest, TypedTextGoesIntoTheSelectedField) {
    Open();
    MakeCamera({0, 0, -5}, kBackground);
    engine::Canvas* canvas = MakeCanvas();
    engine::EventSystem::GetOrCreate();
    engine::Image* box = MakeImage(canvas, "Field", {0, 0}, {200, 40}, {1, 1, 1, 1});
    auto* label = engine::RectTransform::Create("Text", box->rectTransform());
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    field->SetTextComponent(text);
    Frames(1);
    const engine::Vector2 centre{kWidth / 2, kHeight / 2};
    PushMouse(SDL_MOUSEBUTTONDOWN, centre);
    PushMouse(SDL_MOUSEBUTTONUP, centre);
    Frames(1);
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "hi");
    SDL_PushEvent(&e);
    Frames(2);
    EXPECT_EQ(field->text(), "hi");
}

}  // namespace
}  // namespace frontend::testing
