#include "engine/backend/gl/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>
#include <string_view>

/// Read by LeakSanitizer. The GL driver is unloaded with the window and leaves its own tables behind; none of our code
/// ever lies in a module that has been unloaded.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:<unknown module>\n";
}

namespace brinehold::gl {
namespace {

constexpr int smallest_side = 200;
constexpr const char* no_display = "no display to open a window on";

/// Asked first, because the Wayland library would add a complaint of its own to our one line.
bool nothing_to_connect_to() {
    return std::string_view(SDL_GetPlatform()) == "Linux" && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY");
}

/// SDL falls back on these when it finds no display.
bool is_blind(std::string_view video_driver) { return video_driver == "offscreen" || video_driver == "dummy"; }

}  // namespace

Window::Window(const DisplayOptions& options) {
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool driver_was_chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!driver_was_chosen && nothing_to_connect_to()) throw std::runtime_error(no_display);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (options.offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    blind_ = is_blind(SDL_GetCurrentVideoDriver());
    if (!driver_was_chosen && blind_) {
        close();
        throw std::runtime_error(no_display);
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The world has a depth buffer of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow("Brinehold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(options.size.x),
                               int(options.size.y), flags);
    if (!window_) fail("cannot open a window for OpenGL ES 3");
    SDL_SetWindowMinimumSize(window_, smallest_side, smallest_side);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("OpenGL ES 3 is not available");
    if (!options.offscreen) SDL_GL_SetSwapInterval(1);
    SDL_AddEventWatch(watch, this);
}

Window::~Window() { close(); }

void Window::fail(const std::string& what) {
    const std::string reason = SDL_GetError();
    close();
    throw std::runtime_error(what + ": " + reason);
}

int Window::watch(void* window, SDL_Event* event) {
    auto& self = *static_cast<Window*>(window);
    switch (event->type) {
        case SDL_WINDOWEVENT: self.needs_redrawing_ = true; break;
        case SDL_FINGERDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_KEYDOWN: self.last_event_milliseconds_ = SDL_GetTicks64(); break;
        default: break;
    }
    return 0;
}

void Window::close() {
    SDL_DelEventWatch(watch, this);
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::pixel_size() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

bool Window::minimised() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

bool Window::left_alone() const { return SDL_GetTicks64() - last_event_milliseconds_ > 1000; }

void Window::make_current() { SDL_GL_MakeCurrent(window_, context_); }

void Window::present() {
    needs_redrawing_ = false;
    // With no display behind it, a swap neither flushes nor waits, and the software renderer would gather frame
    // after frame, with all their triangles: 70 MB at worst. A window on a display has its frame finished to show it.
    if (blind_)
        glFinish();
    else
        SDL_GL_SwapWindow(window_);
}

}  // namespace brinehold::gl
