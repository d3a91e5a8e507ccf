/*
 * Draws a scene into the window, or into an unseen target for offscreen play and captures, from
 * which pixels can be read back. The public methods reach the GL objects through `parts`, which
 * creates them when first needed and makes their context current. A frame goes from the cameras
 * that fill textures to the screen's camera and then to the widgets. `draw` skips that work when
 * the result would be the same picture again.
 */
#include "engine/backend/display.h"

#include <algorithm>

#include "engine/backend/gl/rehearsal.h"
#include "engine/backend/gl/widget_pass.h"
#include "engine/backend/gl/window.h"

namespace brinehold {
namespace {

using namespace gl;

// At least one pixel each way, so a window of no size still gives a valid surface.
Size screen_size(const Scene& scene) { return glm::max(Size{scene.platform().input->screen_size()}, 1); }

/// Whether it draws into a texture that may be in sight.
bool feeds_the_screen(const Camera& camera, const DrawList& list) {
    // If widgets cover the whole screen, a camera's texture matters only when one of their batches
    // shows it; otherwise the world might show it too.
    return camera.target &&
           (!list.covers_screen || std::ranges::count(list.batches, camera.target, &DrawList::Batch::texture) > 0);
}

Bitmap read_back(Surface surface) {
    Bitmap picture(surface.size.x, surface.size.y);
    surface.bind();
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    // Makes the picture opaque, since blending can leave other alpha values in the target.
    for (std::size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4) picture.bytes[alpha] = 255;
    return picture;
}

}  // namespace

struct Display::Parts {
    explicit Parts(const DisplayOptions& options) : window(options) {}
    // The members free their GL objects after this body runs, so the context must be current by
    // then.
    ~Parts() { window.make_current(); }

    void draw_frame(const Graphics& graphics, const DrawList& list, Surface screen, WidgetPass::Patience patience) {
        // Textures are filled first, because the screen's camera and the widgets may sample them
        // in this same frame.
        for (const Camera* camera : graphics.all<Camera>()) {
            if (!feeds_the_screen(*camera, list)) continue;
            const Surface surface = store.target_of(camera->target).surface();
            passes.draw_view(View(graphics, *camera, surface.size), surface);
        }
        if (const Camera* camera = graphics.screen_camera(); camera && !list.covers_screen)
            passes.draw_camera(graphics, *camera, screen, graphics.settings.render_scale);
        else
            screen.clear(Color::black);
        widgets.draw(list, screen, patience);
        store.sweep();
    }

    /// Whether the frame would be the last one over again.
    bool stands_still(const Graphics& graphics, const DrawList& list, Surface screen) const {
        return list.covers_screen && widgets.last_drew(list, screen) &&
               std::ranges::none_of(graphics.all<Camera>(),
                                    [&](const Camera* camera) { return feeds_the_screen(*camera, list); });
    }

    // Order matters: members are destroyed from the last to the first, so the window outlives the
    // GL objects, and the store outlives the passes that refer to it.
    Window window;
    Store store;
    Target unseen;
    WorldPasses passes{store};
    WidgetPass widgets{store};
    Rehearsal rehearsal{store, passes};
};

Display::Display(const DisplayOptions& options) : options_(options) {
    // A visible window opens at once, which is why `size` can use `parts_` unchecked when not
    // offscreen.
    if (!options.offscreen) parts();
}

Display::~Display() = default;

Display::Parts& Display::parts() {
    if (!parts_) parts_ = std::make_unique<Parts>(options_);
    parts_->window.make_current();
    return *parts_;
}

Vec2 Display::size() const { return options_.offscreen ? options_.size : parts_->window.pixel_size(); }

bool Display::minimised() const { return parts_ && parts_->window.minimised(); }

void Display::draw(Scene& scene) {
    Parts& gl = parts();
    const Graphics& graphics = scene.system<Graphics>();
    const DrawList& list = paint_widgets(scene);
    const Surface screen =
        options_.offscreen ? gl.unseen.fit(screen_size(scene)).surface() : Surface{0, screen_size(scene)};
    // On this path nothing is presented and `frames_shown_` stays as it is; the time goes to the
    // rehearsal instead.
    if (!gl.window.needs_redrawing() && gl.stands_still(graphics, list, screen)) {
        gl.rehearsal.carry_on(scene, screen, gl.window.left_alone());
        return;
    }
    gl.draw_frame(graphics, list, screen, WidgetPass::Patience::one_frame);
    gl.window.present();
    ++frames_shown_;
}

Bitmap Display::capture(Scene& scene) {
    Parts& gl = parts();
    const Surface surface = gl.unseen.fit(screen_size(scene)).surface();
    gl.draw_frame(scene.system<Graphics>(), paint_widgets(scene), surface, WidgetPass::Patience::endless);
    return read_back(surface);
}

Bitmap Display::capture_view(Scene& scene, Camera& camera, int width, int height) {
    Parts& gl = parts();
    const Surface surface = gl.unseen.fit({width, height}).surface();
    // The camera takes the picture's size for this one drawing and then gets its former value
    // back, so the game's own view keeps its shape.
    const std::optional<Vec2> usual_size = std::exchange(camera.shown_size, Vec2{width, height});
    gl.passes.draw_camera(scene.system<Graphics>(), camera, surface, 1);
    camera.shown_size = usual_size;
    return read_back(surface);
}

}  // namespace brinehold
