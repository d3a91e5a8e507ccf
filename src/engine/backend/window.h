#pragma once

#include <string>

#include "engine/base/maths.h"

struct SDL_Window;

namespace brinehold {

/// An SDL window with a current OpenGL ES 3 context. Throws, with one clear line, if either cannot be had.
class Window {
public:
    struct Options {
        std::string title;
        int width = 1280, height = 720;
        bool fullscreen = false;
        /// Shows nothing and needs no display; only good for captures.
        bool offscreen = false;
    };

    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels, which on a dense display are finer than the points that mouse events count in.
    Vec2 pixel_size() const;
    Vec2 point_size() const;
    bool offscreen() const { return offscreen_; }
    bool minimised() const;
    /// Whether `present` waits for the display; if not, the caller must pace its frames.
    bool waits_for_display() const { return waits_for_display_; }

    void make_current();
    /// Shows what has been drawn.
    void present();

private:
    [[noreturn]] void fail(const std::string& what);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_, waits_for_display_ = false;
};

}  // namespace brinehold
