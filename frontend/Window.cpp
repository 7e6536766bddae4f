/*
 * Opens an SDL window with an OpenGL 3.3 core context, reports its sizes and closes both again.
 * Open works in the order SDL needs: hints, video subsystem, context attributes, window, context,
 * then the swap interval. A failure at any of its checked steps returns null with a reason, and
 * the half-built Window frees what it already holds.
 */
#include "frontend/Window.h"

#include "frontend/gl/Gl.h"

namespace frontend {

std::unique_ptr<Window> Window::Open(const WindowSpec& spec, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<Window> {
        if (error) *error = why;
        return nullptr;
    };
    // Touches arrive as touches; the mouse is the mouse. Neither pretends to be the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail(std::string("no display: ") + SDL_GetError());
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<Window> w(new Window());
    // These attributes must be set before SDL_CreateWindow, which chooses the window's pixel
    // format by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= spec.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // A width or height of zero or less falls back to the default, each on its own: 0 x 600 opens
    // as 1280 x 600.
    const int width = spec.width > 0 ? spec.width : 1280,
              height = spec.height > 0 ? spec.height : 720;
    w->window_ = SDL_CreateWindow(spec.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, width, height, flags);
    // The SDL error text is copied into the message before w is destroyed, so the clean-up cannot
    // replace it.
    if (!w->window_) return fail(std::string("the window cannot be opened: ") + SDL_GetError());
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) return fail(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // The swap interval belongs to the current context, hence the call after MakeCurrent. vsync_
    // is true only when it was asked for and the driver accepted it.
    w->vsync_ = spec.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!spec.vsync) SDL_GL_SetSwapInterval(0);
    SDL_SetWindowMinimumSize(w->window_, 320, 240);
    return w;
}

Window::~Window() {
    // The context goes before the window it was made for. Either may be null after a failed Open.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    // The video subsystem stays up until the process ends: closing the display would unload
    // the graphics driver, and a window opened later would load it all over again.
}

engine::Vector2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {float(w), float(h)};
}

engine::Vector2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {float(w), float(h)};
}

std::string Window::glDescription() const {
    // glGetString gives null on an error, and building a string from null is undefined, hence the
    // question marks.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(renderer ? renderer : "?") + ", OpenGL " + (version ? version : "?");
}

}  // namespace frontend
