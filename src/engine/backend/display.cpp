#include "engine/backend/display.h"

#include "engine/backend/gl/effects.h"
#include "engine/backend/gl/mesh_pass.h"
#include "engine/backend/gl/post_pass.h"
#include "engine/backend/gl/sea_pass.h"
#include "engine/backend/gl/sky_pass.h"
#include "engine/backend/gl/widget_pass.h"
#include "engine/backend/gl/window.h"

namespace brinehold {
namespace {

using namespace gl;

Size screen_size(const Scene& scene) { return glm::max(Size{scene.platform().input->screen_size()}, 1); }

Bitmap read_back(Surface surface) {
    Bitmap picture(surface.size.x, surface.size.y);
    surface.bind();
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
    return picture;
}

}  // namespace

struct Display::Parts {
    explicit Parts(const DisplayOptions& options) : window(options) {}
    ~Parts() { window.make_current(); }

    void draw_frame(Scene& scene, Surface screen) {
        const Graphics& graphics = scene.system<Graphics>();
        const DrawList& list = paint_widgets(scene);
        for (const Camera* camera : graphics.all<Camera>()) {
            if (!camera->target) continue;
            const Surface surface = store.target_of(camera->target).surface();
            draw_world(View(graphics, *camera, surface.size), surface);
        }
        const Camera* camera = graphics.screen_camera();
        if (camera && !list.covers_screen)
            draw_camera(graphics, *camera, screen, graphics.settings.render_scale);
        else
            screen.clear(Color::black);
        widgets.draw(list, screen);
        store.sweep();
    }

    void draw_camera(const Graphics& graphics, const Camera& camera, Surface screen, float scale) {
        const View view(graphics, camera, glm::max(Size{Vec2{screen.size} * scale}, 1));
        world.fit(view.size, Target::Depth::readable);
        if (camera.allow_msaa) {
            draw_world(view, multisampled.fit(view.size, Target::Depth::multisampled).surface());
            multisampled.copy_into(world, enabled_effect<AmbientOcclusion>(camera) != nullptr);
        } else {
            draw_world(view, world.surface());
        }
        post.draw(view, world, screen);
    }

    /// The sea comes after what is solid, so that it shows a little of what lies under it, and the sky fills the rest.
    void draw_world(const View& view, Surface surface) {
        frame_uniforms.load(view);
        if (view.ocean) sea.prepare(view);
        surface.clear(view.background());
        meshes.collect(view);
        meshes.draw_solid(view);
        if (view.ocean) sea.draw(view);
        if (view.sky && !view.underwater) sky.draw(view);
        meshes.draw_see_through(view);
        draw_effects(view, meshes);
    }

    Window window;
    Store store;
    FrameUniforms frame_uniforms;
    Target world, multisampled, unseen;
    MeshPass meshes{store};
    SeaPass sea;
    SkyPass sky;
    PostPass post;
    WidgetPass widgets{store};
};

Display::Display(const DisplayOptions& options) : options_(options) {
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
    if (options_.offscreen) {
        gl.draw_frame(scene, gl.unseen.fit(screen_size(scene)).surface());
        glFinish();
    } else {
        gl.draw_frame(scene, {0, screen_size(scene)});
        gl.window.present();
    }
}

Bitmap Display::capture(Scene& scene) {
    Parts& gl = parts();
    const Surface surface = gl.unseen.fit(screen_size(scene)).surface();
    gl.draw_frame(scene, surface);
    return read_back(surface);
}

Bitmap Display::capture_view(Scene& scene, Camera& camera, int width, int height) {
    Parts& gl = parts();
    const Surface surface = gl.unseen.fit({width, height}).surface();
    const std::optional<Vec2> usual_size = std::exchange(camera.shown_size, Vec2{width, height});
    gl.draw_camera(scene.system<Graphics>(), camera, surface, 1);
    camera.shown_size = usual_size;
    return read_back(surface);
}

}  // namespace brinehold
