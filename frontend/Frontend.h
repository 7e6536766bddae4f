// The desktop front-end: a window that draws one engine world (its cameras and canvases), feeds
// it the keyboard, mouse and touches, plays its sounds and steps it frame by frame. It knows no
// game; the application makes the world, opens the front-end on it, makes its game, adds its
// inspector panels and runs:
//
//   engine::World world;
//   std::string error;
//   auto window = frontend::Frontend::Open(world, options, &error);  // null: error says why
//   ... make the game ...
//   window->AddInspectorPanel("Game", [](frontend::Inspector& in) { in.Field("Money", "120"); });
//   int code = window->Run();   // until closed (or options.frames), then the quit save point
//
// The world must outlive the front-end, or be destroyed first (the front-end then lets go).
// One front-end is open at a time (the UI toolkit has one context).
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/rendering/RenderBackend.h"
#include "frontend/FrameImage.h"
#include "frontend/input/DesktopBindings.h"
#include "frontend/input/DesktopInput.h"
#include "frontend/overlay/DebugOverlay.h"
#include "frontend/overlay/FrameStats.h"
#include "frontend/overlay/HelpOverlay.h"
#include "frontend/overlay/Inspector.h"

union SDL_Event;

namespace engine {
class World;
}

namespace frontend {

class FontSet;
class SceneRenderer;
class SdlAudioBackend;
class UiPainter;
class Window;

struct WindowOptions {
    std::string title = "Lumora Home";
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool hidden = false;
    bool audio = true;     // false: sounds stay with the engine's recording backend
    bool openUrls = true;  // Application::OpenURL opens http(s) links in the desktop's browser
    // Stop after this many frames (0: when the window is closed).
    int frames = 0;
    // Game time each frame steps; 0 steps real time (1/60 s a frame when `frames` is set, so a
    // bounded run is the same on every machine). Runs with a fixed step or a frame count go as
    // fast as they can; others keep to the application's target frame rate.
    float frameSeconds = 0;
    // The last frame drawn, written when the run ends.
    std::filesystem::path screenshot;
    // A first-person aiming mark at the middle of the screen while a camera shows the scene.
    bool crosshair = false;
    DesktopBindings bindings = DesktopBindings::Defaults();
};

class Frontend final : private engine::RenderBackend {
public:
    static std::unique_ptr<Frontend> Open(engine::World& world, WindowOptions options,
                                          std::string* error);
    ~Frontend() override;
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    // Runs frames until the window closes, the application quits, `frames` are done or
    // `afterFrame` (called after each frame) returns false; writes the screenshot; then raises
    // the application quit (the game's quit save point). 0, or 1 when the screenshot could not
    // be written.
    int Run(const std::function<bool()>& afterFrame = {});
    // One frame: window events, the world's step (which draws), the overlays, the swap. False
    // once the front-end should stop.
    bool RunFrame();

    void AddInspectorPanel(std::string title, InspectorPanel panel);

    // The next frame is kept as a picture (lastCapture) before it is shown.
    void CaptureNextFrame() { captureNext_ = true; }
    const std::optional<FrameImage>& lastCapture() const { return capture_; }

    engine::World* world() const { return world_; }
    int framesRun() const { return frames_; }
    // The screen the world's cameras and canvases draw on, in pixels.
    engine::Vector2 screenSize() const;
    const WindowOptions& options() const { return options_; }
    DesktopInput& input() { return input_; }
    DebugOverlay& debugOverlay() { return debug_; }
    HelpOverlay& helpOverlay() { return help_; }
    const FrameStats& frameStats() const { return stats_; }
    bool audioOpen() const { return audio_ != nullptr; }
    bool quitRequested() const { return quitRequested_; }

private:
    friend class FrontendStage;
    Frontend(engine::World& world, WindowOptions options);
    bool Init(std::string* error);
    void Attach();
    void Detach();
    void WorldGone();
    void HandleEvent(const SDL_Event& e);
    void UpdateScreen();
    void DrawWorld();
    float NextDeltaTime();
    void WaitForFrameRate(std::chrono::steady_clock::time_point frameStart);
    engine::RenderStatus RenderCamera(engine::Camera& camera,
                                      engine::RenderTexture& target) override;

    WindowOptions options_;
    engine::World* world_ = nullptr;
    std::unique_ptr<Window> window_;
    bool imgui_ = false;
    bool imguiPlatform_ = false;
    bool imguiRenderer_ = false;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::unique_ptr<UiPainter> ui_;
    std::unique_ptr<SdlAudioBackend> audio_;
    DesktopInput input_;
    DebugOverlay debug_;
    HelpOverlay help_;
    FrameStats stats_;
    int frames_ = 0;
    bool inFrame_ = false;
    bool drew_ = false;
    bool quitRequested_ = false;
    bool captureNext_ = false;
    std::optional<FrameImage> capture_;
    std::optional<std::chrono::steady_clock::time_point> lastFrame_;
};

}  // namespace frontend
