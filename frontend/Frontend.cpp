/*
 * Ties one engine world to a desktop window. Open builds the window, the UI toolkit, the renderer
 * and the sound, then hooks them into the world. Each RunFrame passes window events to the input,
 * steps the world, and is called back through FrontendStage to draw the scene and canvases in the
 * middle of that step; the overlays, an optional capture and the swap follow. world_ is the shared
 * link: it turns null when the world dies first or after Detach, so code that may run later checks
 * it again.
 */
#include "frontend/Frontend.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui/backends/imgui_impl_opengl3.h>
#include <imgui/backends/imgui_impl_sdl.h>

#include <algorithm>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Content.h"
#include "engine/core/Platform.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderWorld.h"
#include "engine/ui/UISystem.h"
#include "frontend/Window.h"
#include "frontend/audio/SdlAudioBackend.h"
#include "frontend/gl/Gl.h"
#include "frontend/render/SceneRenderer.h"
#include "frontend/ui/Crosshair.h"
#include "frontend/ui/FontSet.h"
#include "frontend/ui/UiPainter.h"

namespace frontend {

// Runs the front-end's drawing at the world's render stage, and tells the front-end when the
// world is destroyed before it.
class FrontendStage final : public engine::System {
public:
    // Attach sets this and Detach clears it, so a stage left in a living world does not call a
    // front-end that is gone. While it is null the stage does nothing.
    Frontend* owner = nullptr;
    ~FrontendStage() override {
        if (owner) owner->WorldGone();
    }
    static constexpr engine::SystemSlot kSlot = engine::SystemSlot::Render;
    void OnStage(engine::FrameStage stage, engine::World&) override {
        // The other stages of the step pass by without effect.
        if (stage == engine::FrameStage::Render && owner) owner->DrawWorld();
    }
};

namespace {

// The step of the first frame, which has no earlier one to measure from, and of runs bounded by a
// frame count.
constexpr float kDefaultStep = 1.0f / 60.0f;
// A frame longer than this (a breakpoint, a dragged window) steps only this much game time.
constexpr float kLongestStep = 0.25f;

bool IsWebLink(const std::string& url) {
    // rfind with position 0 tests the start of the text only. The match is case-sensitive, and
    // other schemes, such as file:, fail it.
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// Whether a camera draws the scene onto the screen (a loading screen of canvases alone does
// not).
bool ShowsScene(engine::World& world) {
    for (const engine::Camera* c : engine::RenderWorld::Of(world).cameras())
        if (!c->targetTexture()) return true;
    return false;
}

}  // namespace

std::unique_ptr<Frontend> Frontend::Open(engine::World& world, WindowOptions options,
                                         std::string* error) {
    std::unique_ptr<Frontend> f(new Frontend(world, std::move(options)));
    if (!f->Init(error)) return nullptr;
    // Comes after Init because it uses the renderer, the fonts and, if it opened, the audio that
    // Init makes.
    f->Attach();
    return f;
}

// input_ reads the bindings from options_, not from the parameter, which has been moved from by
// then. This relies on options_ being declared before input_ in the class.
Frontend::Frontend(engine::World& world, WindowOptions options)
    : options_(std::move(options)), world_(&world), input_(options_.bindings) {}

bool Frontend::Init(std::string* error) {
    // The toolkit's current context doubles as the mark of an open front-end. Leaving before
    // CreateContext keeps imgui_ false, so this object's destructor does not destroy the context
    // of the other one.
    if (ImGui::GetCurrentContext()) {
        if (error) *error = "a window is already open";
        return false;
    }
    WindowSpec spec;
    spec.title = options_.title;
    spec.width = options_.width;
    spec.height = options_.height;
    spec.vsync = options_.vsync;
    spec.hidden = options_.hidden;
    window_ = Window::Open(spec, error);
    if (!window_) return false;
    engine::Log::Info("frontend: " + window_->glDescription());

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // This flag and the two below record how far the setup came, so that the destructor shuts down
    // just the parts that were started.
    imgui_ = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing is written outside the data folder
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    fonts_ = std::make_unique<FontSet>();
    fonts_->Load();
    imguiPlatform_ = ImGui_ImplSDL2_InitForOpenGL(window_->sdl(), window_->context());
    // The GLSL version goes with the OpenGL 3.3 core context that Window asks for. The && skips
    // the renderer part when the platform part failed.
    imguiRenderer_ = imguiPlatform_ && ImGui_ImplOpenGL3_Init("#version 330");
    if (!imguiRenderer_) {
        if (error) *error = "the UI toolkit cannot draw on this OpenGL context";
        return false;
    }
    renderer_ = std::make_unique<SceneRenderer>();
    std::string why;
    if (!renderer_->Init(&why)) {
        if (error) *error = "the scene shaders do not build: " + why;
        return false;
    }
    // The painter is given the renderer's textures and the fonts, so both must exist before it and
    // be freed after it.
    ui_ = std::make_unique<UiPainter>(renderer_->textures(), *fonts_);
    if (options_.audio) {
        std::string audioError;
        audio_ = SdlAudioBackend::Open(&audioError);
        // Missing sound is not a failure: audio_ stays null, and Attach then leaves the world's
        // audio backend as it is.
        if (!audio_) engine::Log::Warning("frontend: no sound (" + audioError + ")");
    }
    return true;
}

Frontend::~Frontend() {
    // The world lets go first, while the objects it was given still exist. The rest goes in
    // reverse order of use: the painter before the renderer and fonts it draws with, the toolkit's
    // renderer before its context, and the window last because the OpenGL work needs its context.
    Detach();
    audio_.reset();
    ui_.reset();
    renderer_.reset();
    if (imguiRenderer_) ImGui_ImplOpenGL3_Shutdown();
    if (imguiPlatform_) ImGui_ImplSDL2_Shutdown();
    if (imgui_) ImGui::DestroyContext();
    fonts_.reset();
    window_.reset();
}

void Frontend::Attach() {
    engine::World& world = *world_;
    renderer_->Forget();
    // Made in this order so the camera blend runs before canvases are fitted to cameras.
    engine::RenderWorld& render = engine::RenderWorld::Of(world);
    engine::UISystem* ui = engine::UISystem::Of(&world);
    ui->SetFontMetrics(fonts_->metrics());
    engine::AudioSystem& audio = engine::AudioSystem::Of(world);
    if (audio_) {
        audio_->SetContentRoot(world.content().root());
        audio.SetBackend(audio_.get());
    }
    world.GetSystem<engine::InputSystem>();
    world.GetSystem<FrontendStage>().owner = this;
    render.SetBackend(this);
    input_.Attach(&world);
    // Registered under this, the key by which Detach removes it again.
    if (options_.openUrls)
        world.platform().urlOpened.Add(this, [](const std::string& url) {
            if (!IsWebLink(url)) {
                engine::Log::Warning("frontend: only web links are opened, not '" + url + "'");
                return;
            }
            if (SDL_OpenURL(url.c_str()) != 0)
                engine::Log::Warning(std::string("frontend: the link cannot be opened: ") +
                                     SDL_GetError());
        });
    // The window is opened without a full-screen flag, so the world's state starts out matching
    // it.
    world.platform().fullScreen = false;
    UpdateScreen();
}

void Frontend::Detach() {
    // Null after WorldGone or an earlier Detach; there is nothing left to unhook.
    if (!world_) return;
    engine::World& world = *world_;
    input_.Attach(nullptr);
    if (auto* stage = world.FindSystem<FrontendStage>()) stage->owner = nullptr;
    // Another backend may have been set since Attach; that one is left in place.
    if (auto* render = world.FindSystem<engine::RenderWorld>(); render && render->backend() == this)
        render->SetBackend(nullptr);
    if (auto* audio = world.FindSystem<engine::AudioSystem>(); audio && audio_)
        audio->SetBackend(nullptr);
    // The metrics come from fonts_, which the destructor frees later.
    if (auto* ui = world.FindSystem<engine::UISystem>()) ui->SetFontMetrics(nullptr);
    world.platform().urlOpened.Remove(this);
    world_ = nullptr;
}

void Frontend::WorldGone() {
    // The world is being destroyed: its systems and objects are no longer ours to touch.
    input_.Attach(nullptr);
    // Makes the later Detach in the destructor return at once and RunFrame return false.
    world_ = nullptr;
}

void Frontend::AddInspectorPanel(std::string title, InspectorPanel panel) {
    debug_.AddPanel(std::move(title), std::move(panel));
}

engine::Vector2 Frontend::screenSize() const {
    return window_ ? window_->drawableSize() : engine::Vector2(0, 0);
}

void Frontend::UpdateScreen() {
    if (!world_) return;
    const engine::Vector2 size = window_->drawableSize();
    engine::PlatformState& p = world_->platform();
    // A drawable of 0 x 0 is reported to the world as 1 x 1, so its screen size is never zero.
    const int w = std::max(1, int(size.x)), h = std::max(1, int(size.y));
    if (p.screenWidth != w || p.screenHeight != h) {
        p.screenWidth = w;
        p.screenHeight = h;
    }
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_->sdl());
    // When the display or its density is unknown, the world keeps the dpi it had.
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0)
        p.dpi = dpi;
}

void Frontend::HandleEvent(const SDL_Event& e) {
    // The toolkit sees each event first, including those the switch below consumes.
    ImGui_ImplSDL2_ProcessEvent(&e);
    switch (e.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            return;
        case SDL_WINDOWEVENT:
            // Events of other windows of the process must not pause this world or close this
            // window.
            if (e.window.windowID != SDL_GetWindowID(window_->sdl())) return;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    quitRequested_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Releases that happen while another window has the focus may not arrive here,
                    // so whatever is held is let go before the world hears of the change.
                    input_.ReleaseAll();
                    if (world_) world_->SetFocus(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (world_) world_->SetFocus(true);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (world_) world_->SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    if (world_) world_->SetPaused(false);
                    break;
                default:
                    break;
            }
            return;
        case SDL_KEYDOWN:
            if (!e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F1) {
                help_.Toggle();
                return;
            }
            if (!e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F3) {
                debug_.Toggle();
                return;
            }
            break;
        case SDL_KEYUP:
            // The press was taken by the overlay toggle, so the game does not get a release
            // without its press.
            if (e.key.keysym.scancode == SDL_SCANCODE_F1 ||
                e.key.keysym.scancode == SDL_SCANCODE_F3)
                return;
            break;
        default:
            break;
    }
    // Taken anew for each event, since the window can be resized or moved to a screen of another
    // density between two events.
    PointerMapping mapping;
    mapping.windowSize = window_->size();
    mapping.framebufferSize = window_->drawableSize();
    // The toolkit's claim on the mouse counts only while an overlay is showing; otherwise the
    // pointer belongs to the world.
    const bool overOverlay =
        (help_.visible() || debug_.visible()) && ImGui::GetIO().WantCaptureMouse;
    input_.Handle(e, mapping, overOverlay);
}

// Picks the game time of the next frame. A fixed frameSeconds wins, then 1/60 s for a run with a
// frame count, then the measured time since the last call. A measured 2 s pause steps 0.25 s,
// while a frameSeconds of 0.5 is used unclamped.
float Frontend::NextDeltaTime() {
    const auto now = std::chrono::steady_clock::now();
    float dt = kDefaultStep;
    if (options_.frameSeconds > 0) {
        dt = options_.frameSeconds;
    } else if (options_.frames > 0) {
        dt = kDefaultStep;
    } else if (lastFrame_) {
        dt = std::chrono::duration<float>(now - *lastFrame_).count();
        dt = std::clamp(dt, 0.0f, kLongestStep);
    }
    lastFrame_ = now;
    return dt;
}

void Frontend::WaitForFrameRate(std::chrono::steady_clock::time_point frameStart) {
    // A bounded run goes as fast as it can; otherwise keep to the application's frame rate
    // (vsync may already do it).
    if (options_.frames > 0 || options_.frameSeconds > 0 || !world_) return;
    const int target = world_->platform().targetFrameRate;
    if (target <= 0) return;
    const auto frame = std::chrono::duration<double>(1.0 / target);
    // Counted from the start of the frame, so the work already done is part of the wait: at a
    // target of 50 a frame that took 5 ms sleeps about 15 ms. If the moment has passed, the sleep
    // returns at once.
    const auto until =
        frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
    std::this_thread::sleep_until(until);
}

void Frontend::DrawWorld() {
    // A world step made outside RunFrame draws nothing, because the toolkit's draw lists used
    // below need the frame that RunFrame has begun.
    if (!world_ || !inFrame_) return;
    drew_ = true;
    const engine::Vector2 screen = window_->drawableSize();
    renderer_->textures().SetContentRoot(world_->content().root());
    renderer_->DrawFrame(engine::RenderWorld::Of(*world_), screen);
    ScreenMapping mapping;
    mapping.screenHeight = screen.y;
    const engine::Vector2 points = window_->size();
    // Framebuffer pixels per window point: 2560 pixels over 1280 points gives 2. A window without
    // size falls back to 1 instead of dividing by zero.
    mapping.framebufferScale = {points.x > 0 ? screen.x / points.x : 1,
                                points.y > 0 ? screen.y / points.y : 1};
    // Goes into the same draw list before the canvases, so they are painted over the mark.
    if (options_.crosshair && ShowsScene(*world_))
        DrawCrosshair(*ImGui::GetBackgroundDrawList(), screen, mapping);
    if (engine::UISystem* ui = engine::UISystem::Of(world_))
        ui_->Draw(*ui, *ImGui::GetBackgroundDrawList(), mapping);
}

// Draws a single camera into a texture at the engine's request, through the RenderBackend
// interface; it does not depend on a frame being under way.
engine::RenderStatus Frontend::RenderCamera(engine::Camera& camera, engine::RenderTexture& target) {
    if (!world_) return engine::RenderStatus::Error("the window has no world");
    return renderer_->RenderToTexture(engine::RenderWorld::Of(*world_), camera, target);
}

bool Frontend::RunFrame() {
    if (!world_) return false;
    const auto frameStart = std::chrono::steady_clock::now();
    SDL_Event e;
    while (SDL_PollEvent(&e))
        HandleEvent(e);
    // Focus and pause changes run world code during the events, so the world is checked again
    // before it is used.
    if (!world_) return false;
    if (quitRequested_ || world_->platform().isQuitting) return false;
    UpdateScreen();
    // Runs after all waiting events are handled and before the step that uses the input.
    input_.Flush();

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    const float dt = NextDeltaTime();
    inFrame_ = true;
    // DrawWorld sets this during the step; if it is still false afterwards, the window is cleared
    // to black below.
    drew_ = false;
    world_->Step(dt);
    inFrame_ = false;
    if (!drew_) {
        // The step was refused (a step from inside a frame): still show something.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    help_.Draw(input_.bindings());
    debug_.Draw(stats_, renderer_->counters(), ui_->lastItemCount());
    ImGui::Render();
    const engine::Vector2 screen = window_->drawableSize();
    // Drawing the scene may leave another framebuffer bound. This binding also makes the window
    // the source that ReadFramebuffer reads from.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // The screenshot shows the last frame: the last of a bounded run, else whichever frame
    // turns out to be the last one.
    const bool mayBeLast = options_.frames <= 0 || frames_ + 1 >= options_.frames;
    // Must come before Swap, after which the content of the back buffer is undefined. With a
    // screenshot path and no frame count, every frame is read back, since any of them may be the
    // last.
    if (captureNext_ || (!options_.screenshot.empty() && mayBeLast)) {
        glFinish();
        capture_ = FrameImage::ReadFramebuffer(int(screen.x), int(screen.y));
        captureNext_ = false;
    }
    window_->Swap();
    ++frames_;
    WaitForFrameRate(frameStart);
    // Measured after the wait, so the statistics show the full length of the frame, sleep
    // included.
    stats_.Add(std::chrono::duration<float>(std::chrono::steady_clock::now() - frameStart).count());
    if (!world_) return false;
    return !quitRequested_ && !world_->platform().isQuitting;
}

int Frontend::Run(const std::function<bool()>& afterFrame) {
    while (RunFrame()) {
        if (afterFrame && !afterFrame()) break;
        // frames_ counts from the opening of the front-end, not from this call.
        if (options_.frames > 0 && frames_ >= options_.frames) break;
    }
    int code = 0;
    if (!options_.screenshot.empty()) {
        const engine::RenderStatus saved =
            capture_ ? capture_->SavePng(options_.screenshot)
                     : engine::RenderStatus::Error("no frame was drawn before the window closed");
        if (saved) {
            engine::Log::Info("frontend: screenshot written to " + options_.screenshot.string());
        } else {
            engine::Log::Error("frontend: the screenshot " + options_.screenshot.string() +
                               " was not written: " + saved.message);
            code = 1;
        }
    }
    // Comes after the screenshot is written, and is skipped when the world was destroyed during
    // the run.
    if (world_) world_->Quit();
    return code;
}

}  // namespace frontend
