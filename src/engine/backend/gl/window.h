#pragma once

#include <string>

#include "engine/backend/display.h"

struct SDL_Window;

namespace brinehold::gl {

/// An SDL window with a current OpenGL ES 3 context.
class Window {
public:
    explicit Window(const DisplayOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Vec2 pixel_size() const;
    bool minimised() const;

    void make_current();
    /// Shows what has been drawn, at the display's pace where that can be had.
    void present();

private:
    [[noreturn]] void fail(const std::string& what);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace brinehold::gl
