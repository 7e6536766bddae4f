// The SDL window with its OpenGL 3.3 core context (double-buffered, depth and stencil, resizable,
// high-DPI aware, vsync when the display offers it).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/base/Math.h"

namespace frontend {

struct WindowSpec {
    std::string title = "Lumora Home";
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool hidden = false;
};

class Window {
public:
    // Null, with the reason, when there is no display or no 3.3 core context.
    static std::unique_ptr<Window> Open(const WindowSpec& spec, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_; }
    SDL_GLContext context() const { return context_; }
    // In window points, and in pixels of the framebuffer (larger on high-DPI screens).
    engine::Vector2 size() const;
    engine::Vector2 drawableSize() const;
    bool vsync() const { return vsync_; }
    void Swap() { SDL_GL_SwapWindow(window_); }
    // The renderer's name and version, for the log.
    std::string glDescription() const;

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool vsync_ = false;
};

}  // namespace frontend
