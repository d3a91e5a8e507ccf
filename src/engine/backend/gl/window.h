#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/backend/display.h"

struct SDL_Window;
union SDL_Event;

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
    /// It has been uncovered, resized or the like since `present`.
    bool needs_redrawing() const { return needs_redrawing_; }
    /// No finger, mouse or key has stirred for a second.
    bool left_alone() const;

private:
    [[noreturn]] void fail(const std::string& what);
    void close();
    static int watch(void* window, SDL_Event* event);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    /// Its video driver shows nothing.
    bool blind_ = false;
    /// The system may report events on a thread of its own.
    std::atomic<bool> needs_redrawing_ = true;
    std::atomic<std::uint64_t> last_event_milliseconds_ = 0;
};

}  // namespace brinehold::gl
