#pragma once

#include <memory>

#include "engine/graphics/renderer.h"

namespace brinehold {

struct DisplayOptions {
    Vec2 size{1280, 720};
    bool fullscreen = false;
    /// Shows nothing and needs no display. It costs nothing until it first draws.
    bool offscreen = false;
};

/// The game's window and the OpenGL ES renderer that draws in it. Throws one clear line if either cannot be had.
class Display final : public Renderer {
public:
    explicit Display(const DisplayOptions& options);
    ~Display() override;

    /// In pixels, which on a dense screen are finer than the points that the size was asked for in.
    Vec2 size() const;
    bool minimised() const;
    /// How many calls of `draw` have had something new to show.
    long frames_shown() const { return frames_shown_; }

    /// A menu that has not changed is not drawn again. The time goes to getting the world behind it ready.
    void draw(Scene& scene) override;
    Bitmap capture(Scene& scene) override;
    Bitmap capture_view(Scene& scene, Camera& camera, int width, int height) override;

private:
    struct Parts;
    /// With their context current.
    Parts& parts();

    DisplayOptions options_;
    std::unique_ptr<Parts> parts_;
    long frames_shown_ = 0;
};

}  // namespace brinehold
