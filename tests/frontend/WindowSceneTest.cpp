// The window on a small scene: a box in front of the camera and a UI button over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Platform.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UISystem.h"
#include "frontend/ui/AtlasFontMetrics.h"
#include "tests/frontend/FrontendTestSupport.h"

namespace frontend::testing {
namespace {

// Runs a small scene through the window and checks the outcome from pixels read back, from clicks
// counted after mouse events, and from the state a run leaves behind. Most tests open the window,
// build the scene into the fixture's world and then run frames, because drawing and input take
// effect only as frames pass. The fixture keeps pointers to what it built, so a test can change an
// object between two frames. The last tests deal with run results, the one-window rule and the
// window outliving its world.
const engine::Color kBackground{0.10f, 0.12f, 0.15f, 1};
const engine::Color kRed{0.90f, 0.10f, 0.10f, 1};
const engine::Color kBlue{0.10f, 0.20f, 0.90f, 1};
// The button's centre on the screen: 220 right of and 180 below the middle.
const engine::Vector2 kButtonCentre{kWidth / 2 + 220, kHeight / 2 - 180};

class WindowSceneTest : public WindowTest {
protected:
    // Fills the pointers below, which stay null in a test that does not call it.
    void Build() {
        camera = MakeCamera({0, 0, -5}, kBackground);
        box = MakeBox("Box", {0, 0, 0}, {2, 2, 2}, kRed);
        canvas = MakeCanvas();
        engine::EventSystem::GetOrCreate();
        buttonImage = MakeImage(canvas, "Button", {220, -180}, {120, 60}, kBlue);
        button = buttonImage->gameObject()->AddComponent<engine::Button>();
        // The slot captures the fixture and counts on it, so a test can tell one click from two.
        button->onClick().AddListener(this, [this] { ++clicks; });
    }

    engine::Camera* camera = nullptr;
    engine::MeshRenderer* box = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Image* buttonImage = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(WindowSceneTest, TheScreenIsTheWindowsDrawableSize) {
    Open();
    Build();
    Frames(1);
    EXPECT_EQ(engine::Screen::width(), kWidth);
    EXPECT_EQ(engine::Screen::height(), kHeight);
    EXPECT_FALSE(engine::Screen::fullScreen());
}

TEST_F(WindowSceneTest, ShowsTheBoxWhereTheCameraSeesItAndTheButtonOverIt) {
    Open();
    Build();
    const FrameImage& shot = Frames(3);
    // These stop the test on a mismatch, because the sample points below are computed from kWidth
    // and kHeight and would land elsewhere in an image of another size.
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);
    // The box fills the middle of the view; the corners show the camera's background.
    const engine::Color middle = shot.At(kWidth / 2, kHeight / 2);
    EXPECT_TRUE(Near(middle, kRed)) << Describe(middle);
    EXPECT_TRUE(Near(shot.At(8, 8), kBackground)) << Describe(shot.At(8, 8));
    EXPECT_TRUE(Near(shot.At(kWidth - 8, kHeight - 8), kBackground));
    // Where the box ends: 2 units wide at 5 units with a 60 degree view is about 222 pixels.
    EXPECT_TRUE(Near(shot.At(kWidth / 2 + 95, kHeight / 2), kRed));
    // Half of 222 is 111 pixels from the middle, so 95 is inside the box by 16 pixels and 130 is
    // outside by 19.
    EXPECT_TRUE(Near(shot.At(kWidth / 2 + 130, kHeight / 2), kBackground));
    // The button's pixels, and the background just outside it.
    const engine::Color onButton = shot.At(int(kButtonCentre.x), int(kButtonCentre.y));
    EXPECT_TRUE(Near(onButton, kBlue)) << Describe(onButton);
    // The button is 120 by 60, reaching 60 pixels sideways and 30 up and down. The offset (-55,
    // 25) is 5 pixels inside both edges; -70 on the next line is 10 pixels past the left one.
    EXPECT_TRUE(Near(shot.At(int(kButtonCentre.x) - 55, int(kButtonCentre.y) + 25), kBlue));
    EXPECT_TRUE(Near(shot.At(int(kButtonCentre.x) - 70, int(kButtonCentre.y)), kBackground));
}

TEST_F(WindowSceneTest, AClickOnTheButtonCallsItsSlot) {
    Open();
    Build();
    Frames(2);
    // The pointer is moved onto the button before it presses. The events are pushed first and take
    // effect in the frames run after them.
    PushMouse(SDL_MOUSEMOTION, kButtonCentre);
    PushMouse(SDL_MOUSEBUTTONDOWN, kButtonCentre);
    PushMouse(SDL_MOUSEBUTTONUP, kButtonCentre);
    Frames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowSceneTest, AClickBesideTheButtonDoesNot) {
    Open();
    Build();
    Frames(2);
    // The button's left edge is 60 pixels from its centre, so 80 to the left misses it by 20.
    const engine::Vector2 beside = kButtonCentre + engine::Vector2(-80, 0);
    PushMouse(SDL_MOUSEBUTTONDOWN, beside);
    PushMouse(SDL_MOUSEBUTTONUP, beside);
    Frames(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WindowSceneTest, ACanvasGroupFadesTheButtonOut) {
    Open();
    Build();
    // The group sits on the button's own object and scales the alpha of its image. At 0.5 the
    // expected pixel is halfway between the two colours: red 0.10, green 0.16, blue 0.525.
    auto* group = buttonImage->gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.5f);
    engine::Color half = Frames(2).At(int(kButtonCentre.x), int(kButtonCentre.y));
    // Half the blue over the background.
    EXPECT_TRUE(Near(half, engine::Color::Lerp(kBackground, kBlue, 0.5f))) << Describe(half);
    group->SetAlpha(0);
    engine::Color gone = Frames(1).At(int(kButtonCentre.x), int(kButtonCentre.y));
    EXPECT_TRUE(Near(gone, kBackground)) << Describe(gone);
}

TEST_F(WindowSceneTest, TheHigherSortingOrderDrawsOnTop) {
    Open();
    Build();
    engine::Canvas* top = MakeCanvas(5);
    // The cover shares the button's centre but reaches only 20 pixels from it. The centre must
    // therefore be green, while 40 pixels to the right the blue button, which reaches 60, still
    // shows.
    MakeImage(top, "Cover", {220, -180}, {40, 40}, {0.1f, 0.9f, 0.1f, 1});
    const FrameImage& shot = Frames(2);
    EXPECT_TRUE(Near(shot.At(int(kButtonCentre.x), int(kButtonCentre.y)), {0.1f, 0.9f, 0.1f, 1}));
    EXPECT_TRUE(Near(shot.At(int(kButtonCentre.x) + 40, int(kButtonCentre.y)), kBlue));
}

TEST_F(WindowSceneTest, LightFallsOnALitBox) {
    Open();
    // Build is not used here, as its red box would stand in the same place as the white one.
    camera = MakeCamera({0, 0, -5}, kBackground);
    MakeBox("Lit", {0, 0, 0}, {2, 2, 2}, {1, 1, 1, 1}, "Standard");
    const engine::Color middle = Frames(2).At(kWidth / 2, kHeight / 2);
    // Lit by the scene's ambient light and the stand-in light: neither black nor the full white.
    EXPECT_GT(middle.r, 0.25f) << Describe(middle);
    EXPECT_LT(middle.r, 0.99f) << Describe(middle);
    // A white box has equal channels, so red and green may differ only by what the light tints.
    EXPECT_NEAR(middle.r, middle.g, 0.02f);
}

TEST_F(WindowSceneTest, ACameraDrawsIntoItsRenderTextureOnDemand) {
    Open();
    Build();
    Frames(1);
    auto target = std::make_shared<engine::RenderTexture>(64, 48);
    auto* go = engine::GameObject::Create("Capture");
    go->transform()->SetPosition({0, 0, -5});
    auto* capture = go->AddComponent<engine::Camera>();
    capture->SetClearFlags(engine::CameraClearFlags::SolidColor);
    // Black differs from the window camera's background, whose red of 0.10 is about 25 in bytes
    // and would fail the corner check below 10.
    capture->SetBackgroundColor({0, 0, 0, 1});
    capture->SetTargetTexture(target);
    capture->SetEnabled(false);  // drawn only when asked
    const engine::RenderStatus status = capture->Render();
    ASSERT_TRUE(status) << status.message;
    ASSERT_TRUE(target->hasPixels());
    const auto& px = target->pixels();
    // Four bytes per pixel, red first: row 24, column 32 of the 64 wide image starts at byte (24 *
    // 64 + 32) * 4 = 6272. The box's red of 0.90 is about 229 there and its blue of 0.10 about 25.
    const size_t middle = (size_t(24) * 64 + 32) * 4;
    EXPECT_GT(px[middle], 200);     // red
    EXPECT_LT(px[middle + 2], 60);  // not blue
    EXPECT_LT(px[0 + 0], 10);       // the black background in the corner
    const std::filesystem::path png =
        std::filesystem::temp_directory_path() / "lumora-frontend-capture.png";
    ASSERT_TRUE(target->ReadPixelsToPng(png.string()));
    EXPECT_GT(std::filesystem::file_size(png), 100u);
    std::filesystem::remove(png);
}

TEST_F(WindowSceneTest, TheUiMeasuresTextWithTheFontsItDraws) {
    Open();
    auto* ui = engine::UISystem::Of(&world);
    ASSERT_NE(ui, nullptr);
    // The cast yields null for any other kind of metrics, so it tells which implementation the UI
    // system currently uses.
    const auto* metrics = dynamic_cast<const AtlasFontMetrics*>(&ui->fontMetrics());
    ASSERT_NE(metrics, nullptr);
    // A proportional font: an "i" is narrower than an "M".
    EXPECT_LT(metrics->Advance(U'i', 20, engine::FontStyle::Normal),
              metrics->Advance(U'M', 20, engine::FontStyle::Normal));
    window.reset();
    // Once the window is gone the world measures with its own fixed metrics again.
    EXPECT_EQ(dynamic_cast<const AtlasFontMetrics*>(&ui->fontMetrics()), nullptr);
}

TEST_F(WindowSceneTest, ABoundedRunWritesItsScreenshotAndQuits) {
    const std::filesystem::path png =
        std::filesystem::temp_directory_path() / "lumora-frontend-run.png";
    // A file left by an earlier run would satisfy the exists check below. Removing a missing file
    // is no error.
    std::filesystem::remove(png);
    WindowOptions o = TestOptions();
    o.frames = 3;
    o.screenshot = png;
    Open(o);
    Build();
    EXPECT_EQ(window->Run(), 0);
    EXPECT_EQ(window->framesRun(), 3);
    EXPECT_TRUE(world.platform().isQuitting);
    ASSERT_TRUE(std::filesystem::exists(png));
    EXPECT_GT(std::filesystem::file_size(png), 100u);
    std::filesystem::remove(png);
}

TEST_F(WindowSceneTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    WindowOptions o = TestOptions();
    o.frames = 1;
    o.screenshot = "/nonexistent-folder/shot.png";
    Open(o);
    Build();
    // The run's result is 1 here and 0 when the screenshot is written.
    EXPECT_EQ(window->Run(), 1);
}

TEST_F(WindowSceneTest, OneWindowAtATime) {
    Open();
    engine::testing::TestWorld other;
    std::string error;
    EXPECT_EQ(Frontend::Open(other, TestOptions(), &error), nullptr);
    EXPECT_EQ(error, "a window is already open");
    // Another world was constructed in between, so the fixture's own is made current again before
    // its window runs. The refused second window must leave the first one working.
    world.MakeCurrent();
    EXPECT_TRUE(window->RunFrame());
}

TEST_F(WindowSceneTest, TheWorldMayGoFirst) {
    // Held by pointer so that the world can be destroyed while the window lives. The fixture's own
    // window stays closed in this test, since only one may be open.
    auto inner = std::make_unique<engine::testing::TestWorld>();
    std::string error;
    auto w = Frontend::Open(*inner, TestOptions(), &error);
    ASSERT_NE(w, nullptr) << error;
    w->RunFrame();
    inner.reset();
    // The window must notice the world's end: it reports no world and refuses the frame.
    EXPECT_EQ(w->world(), nullptr);
    EXPECT_FALSE(w->RunFrame());
}

}  // namespace
}  // namespace frontend::testing
