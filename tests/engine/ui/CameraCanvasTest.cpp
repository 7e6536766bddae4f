/*
 * Checks canvases that are seen through a camera, by projecting known world points to screen
 * pixels and then asking the event system or a text what lies there. The fixture supplies an 800
 * by 600 UI world and one camera, and each test sets up its canvas's render mode, camera and size
 * before it looks anything up. World-space canvases are scaled by 0.01, so 100 canvas units make
 * one world unit. Layout has to be brought up to date before corners are read, which is why some
 * steps force a canvas update.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using uitest::UiWorld;

struct CameraCanvasTest : ::testing::Test {
    UiWorld ui{{800, 600}};
    Camera* camera = nullptr;
    // The UI world is a member, so it already exists when the camera's object is created here.
    void SetUp() override {
        auto* go = GameObject::Create("Camera");
        camera = go->AddComponent<Camera>();
        camera->SetFieldOfView(60);
    }
    // Keeps the order in which the raycast reports its hits, so a test can check what lies in
    // front as well as what is hit.
    std::vector<std::string> HitsAt(Vector2 p) {
        std::vector<RaycastResult> hits;
        ui.events->RaycastAll(p, hits);
        std::vector<std::string> names;
        for (const auto& h : hits)
            names.push_back(h.gameObject->name());
        return names;
    }
};

TEST_F(CameraCanvasTest, AWorldSpaceCanvasIsHitThroughItsCamera) {
    Canvas* canvas = ui.MakeCanvas("Sign");
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->SetWorldCamera(camera);
    RectTransform* root = canvas->rectTransform();
    root->SetSizeDelta({400, 300});
    root->transform()->SetPosition({0, 0, 10});
    root->transform()->SetLocalScale(Vector3(0.01f));
    // The centre lies at 100 * 0.01 = 1 to the right of the canvas's middle. Its left edge at 0.5
    // stays clear of the view's centre, so the point {400, 300} finds nothing.
    Graphic* button = UiWorld::Box(root, "Button", {100, 0}, {100, 100});  // x 0.5..1.5 m

    Vector2 centre = RectTransformUtility::WorldToScreenPoint(camera, Vector3(1, 0, 10));
    EXPECT_NEAR(centre.y, 300, 1e-2f);
    EXPECT_GT(centre.x, 400);
    EXPECT_EQ(HitsAt(centre), (std::vector<std::string>{"Button"}));
    EXPECT_TRUE(HitsAt({400, 300}).empty());
    std::vector<RaycastResult> hits;
    ui.events->RaycastAll(centre, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].eventCamera, camera);
    EXPECT_NEAR(hits[0].worldPosition.z, 10, 1e-3f);
    EXPECT_GT(hits[0].distance, 9);  // from the near plane

    // Turned away from the camera it is still hit from the front only where the ray meets it.
    root->transform()->SetPosition({0, 0, -10});
    // The canvas now lies behind the camera, while the ray through the same pixel still runs
    // forward and never meets its plane.
    EXPECT_TRUE(HitsAt(centre).empty());
    (void)button;
}

TEST_F(CameraCanvasTest, AScreenSpaceCameraCanvasFillsTheView) {
    Canvas* canvas = ui.MakeCanvas("Hud");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(5);
    // Sizes and places the canvas for its new mode and plane distance now, without waiting for a
    // frame; the size and corners below depend on it.
    Canvas::ForceUpdateCanvases();
    RectTransform* root = canvas->rectTransform();
    EXPECT_EQ(root->rect().size(), Vector2(800, 600));
    auto corners = root->GetWorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right. Projected back through the camera
    // they must land on the screen's own corners, within a small rounding margin.
    Vector2 bl = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    Vector2 tr = RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    EXPECT_NEAR(bl.x, 0, 0.05f);
    EXPECT_NEAR(bl.y, 0, 0.05f);
    EXPECT_NEAR(tr.x, 800, 0.05f);
    EXPECT_NEAR(tr.y, 600, 0.05f);

    auto* badge = RectTransform::Create("Badge", root);
    // Anchor and pivot both at the top right put the badge at x 700..800 and y 550..600, so x 750
    // hits it and x 650 misses.
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetPivot({1, 1});
    badge->SetSizeDelta({100, 50});
    badge->SetAnchoredPosition({0, 0});
    badge->gameObject()->AddComponent<Graphic>();
    EXPECT_EQ(HitsAt({750, 580}), (std::vector<std::string>{"Badge"}));
    EXPECT_TRUE(HitsAt({650, 580}).empty());

    // Overlays sort above it whatever their order.
    Canvas* overlay = ui.MakeCanvas("Overlay", -5);
    UiWorld::Box(overlay->rectTransform(), "Cover", {0, 0}, {800, 600});
    EXPECT_EQ(HitsAt({750, 580}), (std::vector<std::string>{"Cover", "Badge"}));

    // Without its camera it behaves as an overlay.
    canvas->SetWorldCamera(nullptr);
    // Needed for the lost camera to take effect on the transform; the corners are then plain
    // screen pixels at z 0.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(root->GetWorldCorners()[2], Vector3(800, 600, 0));
}

TEST_F(CameraCanvasTest, TheLinkUnderAPointThroughACamera) {
    Canvas* canvas = ui.MakeCanvas("Board");
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->SetWorldCamera(camera);
    RectTransform* root = canvas->rectTransform();
    root->SetSizeDelta({400, 100});
    root->transform()->SetPosition({0, 0, 10});
    root->transform()->SetLocalScale(Vector3(0.01f));
    auto* text =
        UiWorld::Rect(root, "Text", {0, 0}, {400, 100})->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    // The tags take up no width: "aaaa" covers -200..-160, ten spaces reach -60, and "bbbb"
    // follows. World x -0.4 is -40 in the text and -1.8 is -180. The screen centre is 0, past the
    // last character.
    text->SetText("<link=\"a\">aaaa</link>          <link=\"b\">bbbb</link>");
    // Characters are 10 wide from the left edge at -200: "bbbb" spans -60..-20 (-0.6..-0.2 m).
    Vector2 onB = RectTransformUtility::WorldToScreenPoint(camera, Vector3(-0.4f, 0.4f, 10));
    Vector2 onA = RectTransformUtility::WorldToScreenPoint(camera, Vector3(-1.8f, 0.4f, 10));
    EXPECT_EQ(text->FindLinkAt(onB, camera), std::optional<std::string>("b"));
    EXPECT_EQ(text->FindLinkAt(onA, camera), std::optional<std::string>("a"));
    EXPECT_EQ(text->FindLinkAt({400, 300}, camera), std::nullopt);
}

}  // namespace
}  // namespace engine
