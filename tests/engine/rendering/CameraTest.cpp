/*
 * Checks the Camera component in a live world: its screen and viewport conversions, the pixel area
 * it covers, which camera counts as main, and how cameras are ordered and filtered for drawing.
 * The pixel area comes from the screen resolution or a target texture, scaled by the camera's
 * rect, and supplies the aspect unless one is set by hand. RenderWorld sorts the cameras, filters
 * renderers by layer and holds the backend that Render needs.
 */
#include "engine/rendering/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderBackend.h"
#include "engine/rendering/RenderWorld.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 2e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct CameraFixture : ::testing::Test {
    testing::TestWorld world;
    // The default tag keeps a camera out of Camera::main(), so a test has to ask for MainCamera by
    // name.
    Camera* MakeCamera(const char* name, const char* tag = "Untagged") {
        GameObject* go = GameObject::Create(name);
        go->SetTag(tag);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraFixture, WorldToScreenAndScreenPointToRayInvert) {
    Screen::SetResolution(1280, 720);
    Camera* cam = MakeCamera("Main", "MainCamera");
    cam->transform()->SetPosition({2, 1.6f, -4});
    cam->transform()->SetEulerAngles({15, 30, 0});
    EXPECT_FLOAT_EQ(cam->aspect(), 1280.0f / 720.0f);
    for (const Vector3& p : {Vector3(2, 1, 3), Vector3(5, 0, 1), Vector3(0, 2.5f, 10)}) {
        const Vector3 screen = cam->WorldToScreenPoint(p);
        // A point behind the camera has no ray that leads to it, so the round trip below makes
        // sense only for a positive depth.
        ASSERT_GT(screen.z, 0);
        const Ray ray = cam->ScreenPointToRay(screen);
        const Vector3 closest = ray.GetPoint(glm::dot(p - ray.origin, ray.direction));
        ExpectNear(closest, p);
        ExpectNear(cam->ScreenToWorldPoint(screen), p);
    }
    // The middle of the screen looks along the camera's forward.
    const Ray centre = cam->ScreenPointToRay({640, 360, 0});
    ExpectNear(centre.direction, cam->transform()->forward(), 1e-4f);
}

TEST_F(CameraFixture, ViewportRectAndTargetTexture) {
    Screen::SetResolution(1000, 500);
    Camera* cam = MakeCamera("Inset");
    cam->SetRect({0.5f, 0, 0.5f, 0.5f});
    // The rect is in fractions of the screen: 0.5 * 1000 gives both x and width 500, and 0.5 * 500
    // gives height 250. The aspect is then 500 / 250 = 2.
    EXPECT_EQ(cam->pixelRect(), FloatRect(500, 0, 500, 250));
    EXPECT_FLOAT_EQ(cam->aspect(), 2);
    // The centre of the inset viewport is the centre of its rect on the screen.
    const Vector3 s = cam->ViewportToScreenPoint({0.5f, 0.5f, 1});
    EXPECT_FLOAT_EQ(s.x, 750);
    EXPECT_FLOAT_EQ(s.y, 125);
    cam->SetTargetTexture(std::make_shared<RenderTexture>(64, 64));
    // The rect now applies to the texture instead of the screen: half of 64 is 32 each way, so the
    // aspect becomes 1.
    EXPECT_EQ(cam->pixelWidth(), 32);
    EXPECT_FLOAT_EQ(cam->aspect(), 1);
    // An aspect set by hand takes precedence over the one worked out from the pixels.
    cam->SetAspect(3);
    EXPECT_FLOAT_EQ(cam->aspect(), 3);
}

TEST_F(CameraFixture, MainIsTheEnabledTaggedCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = MakeCamera("Other");
    Camera* a = MakeCamera("A", "MainCamera");
    Camera* b = MakeCamera("B", "MainCamera");
    // Among several enabled cameras with the tag, the one made first is returned. Disabling the
    // component or deactivating its object takes a camera out of both this lookup and allCameras.
    EXPECT_EQ(Camera::main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
    EXPECT_EQ(Camera::allCameras()[0], other);
}

TEST_F(CameraFixture, OverlayCameraDrawsOnlyItsLayerAfterTheMain) {
    const int fpv = 8;
    world.SetLayerName(fpv, "FPV");
    Camera* main = MakeCamera("Main", "MainCamera");
    // The mask has one bit per layer, so this clears bit 8 and keeps the rest. The overlay's mask
    // is the exact complement, which is why the hands and the table each appear for one camera.
    main->SetCullingMask(~(1 << fpv));
    GameObject* overlayGo = GameObject::Create("FPVCamera", main->gameObject());
    Camera* overlay = overlayGo->AddComponent<Camera>();
    overlay->SetCullingMask(1 << fpv);
    // Clearing only depth keeps the colours the main camera has drawn, while the overlay's
    // geometry is not hidden by the depth of the main view.
    overlay->SetClearFlags(CameraClearFlags::Depth);
    // Lower depths draw first, so 0 for the main camera and 1 for the overlay put the overlay on
    // top.
    overlay->SetDepth(1);
    main->SetDepth(0);

    GameObject* hands = GameObject::Create("Hands");
    hands->SetLayer(fpv);
    auto* handsR = hands->AddComponent<MeshRenderer>();
    auto* tableR = GameObject::Create("Table")->AddComponent<MeshRenderer>();

    RenderWorld& rw = RenderWorld::Of(world);
    const auto order = rw.CamerasInDrawOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], main);
    EXPECT_EQ(order[1], overlay);
    EXPECT_EQ(rw.VisibleRenderers(*main), std::vector<Renderer*>{tableR});
    EXPECT_EQ(rw.VisibleRenderers(*overlay), std::vector<Renderer*>{handsR});
}

// Stands in for a real renderer: it counts the calls that reach it and fills the target with four
// bytes per pixel, so that hasPixels turns true.
struct FakeBackend : RenderBackend {
    int calls = 0;
    RenderStatus RenderCamera(Camera&, RenderTexture& target) override {
        ++calls;
        target.SetPixels(std::vector<std::uint8_t>(
            static_cast<std::size_t>(target.width) * target.height * 4, 200));
        return RenderStatus::Ok();
    }
};

TEST_F(CameraFixture, RenderHeadlessReportsNoRenderer) {
    Camera* cam = MakeCamera("Shot");
    auto target = std::make_shared<RenderTexture>(8, 8);
    cam->SetTargetTexture(target);
    RenderStatus s = cam->Render();
    EXPECT_FALSE(s.ok);
    EXPECT_NE(s.message.find("no renderer"), std::string::npos);

    FakeBackend backend;
    RenderWorld::Of(world).SetBackend(&backend);
    EXPECT_TRUE(cam->Render().ok);
    EXPECT_TRUE(target->hasPixels());
    cam->SetTargetTexture(nullptr);
    // With a backend but no target, Render fails before reaching the backend, so the call count
    // stays at 1.
    EXPECT_FALSE(cam->Render().ok);
    EXPECT_EQ(backend.calls, 1);
    // The backend is a local that dies before the fixture's world, so the pointer has to be taken
    // back first.
    RenderWorld::Of(world).SetBackend(nullptr);
}

}  // namespace
}  // namespace engine
