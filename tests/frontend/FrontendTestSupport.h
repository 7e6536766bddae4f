// Scenes and helpers for the window tests: a camera, boxes of plain colour, a canvas with a
// button, and a window open on the world (skipped when no display is available at all).
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/Frontend.h"

namespace frontend::testing {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 480;

inline bool HasDisplay() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

inline WindowOptions TestOptions() {
    WindowOptions o;
    o.title = "frontend test";
    o.width = kWidth;
    o.height = kHeight;
    o.vsync = false;
    o.audio = false;
    o.openUrls = false;
    return o;
}

inline engine::Camera* MakeCamera(engine::Vector3 position, engine::Color background) {
    auto* go = engine::GameObject::Create("Main Camera");
    go->SetTag(engine::Camera::kMainCameraTag);
    go->transform()->SetPosition(position);
    auto* cam = go->AddComponent<engine::Camera>();
    cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(background);
    return cam;
}

inline engine::MeshRenderer* MakeBox(const std::string& name, engine::Vector3 position,
                                     engine::Vector3 size, engine::Color color,
                                     const std::string& shader = "Unlit/Color") {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(size);
    go->AddComponent<engine::MeshFilter>()->SetPrimitive(engine::PrimitiveType::Cube);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    auto m = std::make_shared<engine::Material>(shader);
    m->SetColor(color);
    r->SetSharedMaterial(m);
    return r;
}

inline engine::Canvas* MakeCanvas(int sortingOrder = 0) {
    auto* go = engine::GameObject::Create("Canvas");
    go->AddComponent<engine::RectTransform>();
    auto* c = go->AddComponent<engine::Canvas>();
    c->SetSortingOrder(sortingOrder);
    return c;
}

// An image of `color`, `size` big, its centre `fromCentre` away from the canvas's centre.
inline engine::Image* MakeImage(engine::Canvas* canvas, const std::string& name,
                                engine::Vector2 fromCentre, engine::Vector2 size,
                                engine::Color color, engine::RectTransform* parent = nullptr) {
    auto* rt = engine::RectTransform::Create(name, parent ? parent : canvas->rectTransform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(fromCentre);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

// Window points of a screen pixel (origin bottom-left), for pushed mouse events.
inline SDL_Point WindowPoint(engine::Vector2 screen) {
    return {static_cast<int>(screen.x), static_cast<int>(kHeight - screen.y)};
}

inline void PushMouse(Uint32 type, engine::Vector2 screen, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e;
    SDL_zero(e);
    const SDL_Point p = WindowPoint(screen);
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = p.x;
        e.motion.y = p.y;
        e.motion.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    } else {
        e.button.x = p.x;
        e.button.y = p.y;
        e.button.button = button;
        e.button.clicks = 1;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    }
    SDL_PushEvent(&e);
}

// Close to a colour, channel by channel (drawing is compared for content, not exact values).
inline bool Near(const engine::Color& a, const engine::Color& b, float tolerance = 0.08f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(const engine::Color& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

// A test world with a window on it. Without any display the test is skipped; with one, failing
// to open the window fails the test.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HasDisplay()) GTEST_SKIP() << "no display (scripts/test runs these under Xvfb)";
    }
    void Open(WindowOptions options = TestOptions()) {
        std::string error;
        window = Frontend::Open(world, std::move(options), &error);
        ASSERT_NE(window, nullptr) << error;
    }
    void TearDown() override { window.reset(); }

    // Runs frames and keeps a picture of the last.
    const FrameImage& Frames(int n) {
        for (int i = 0; i < n; ++i) {
            if (i == n - 1) window->CaptureNextFrame();
            window->RunFrame();
        }
        static const FrameImage kNone;
        return window->lastCapture() ? *window->lastCapture() : kNone;
    }

    engine::testing::TestWorld world;
    std::unique_ptr<Frontend> window;
};

}  // namespace frontend::testing
