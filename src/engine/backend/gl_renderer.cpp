/*
 * Draws a scene's frame with OpenGL: first the cameras that fill textures, then the screen's
 * camera with its effects, then the widgets on top. GlRenderer does this in a given window's
 * context, for the screen or for a target that can be read back, and its passes for meshes and
 * widgets share one Store. OffscreenRenderer wraps a GlRenderer with a small offscreen window of
 * its own, made at first use.
 */
#include "engine/backend/gl_renderer.h"

#include <optional>

#include "engine/backend/gl/effects.h"
#include "engine/backend/gl/mesh_pass.h"
#include "engine/backend/gl/post_pass.h"
#include "engine/backend/gl/sea_pass.h"
#include "engine/backend/gl/sky_pass.h"
#include "engine/backend/gl/widget_pass.h"
#include "engine/backend/window.h"

namespace brinehold {
namespace {

using namespace gl;

class GlRenderer final : public Renderer {
public:
    explicit GlRenderer(Window& window) : window_(window) {}

    void draw(Scene& scene) override {
        if (window_.offscreen()) {
            draw_frame(scene, capture_target(scene));
            glFinish();
        } else {
            draw_frame(scene, {0, screen_size(scene)});
            window_.present();
        }
    }

    Bitmap capture(Scene& scene) override {
        const Surface surface = capture_target(scene);
        draw_frame(scene, surface);
        Bitmap picture(surface.size.x, surface.size.y);
        // Reads whatever framebuffer is bound. That is `surface`, because the widget pass binds it
        // at the end of the frame even when it has nothing to draw.
        glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
        for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
        return picture;
    }

private:
    // At least one pixel each way, since later steps divide by the size.
    static Size screen_size(const Scene& scene) { return glm::max(Size{scene.platform().input->screen_size()}, 1); }

    Surface capture_target(const Scene& scene) { return captured_.fit(screen_size(scene)).surface(); }

    void draw_frame(Scene& scene, Surface screen) {
        const Graphics& graphics = scene.system<Graphics>();
        const DrawList& widgets = paint_widgets(scene);
        // Textures come before the screen, so that whatever shows them there has this frame's
        // picture.
        for (const Camera* camera : graphics.all<Camera>())
            if (camera->target) draw_into_texture(graphics, *camera);

        const Camera* camera = graphics.screen_camera();
        // Widgets that cover the screen spare the whole world pass, though the cameras above have
        // still filled their textures.
        if (camera && !widgets.covers_screen)
            draw_to_screen(graphics, *camera, screen);
        else
            screen.clear(Color::black);
        widgets_.draw(widgets, screen);
        // Last, when all that this frame needs has been asked for.
        store_.sweep();
    }

    void draw_into_texture(const Graphics& graphics, const Camera& camera) {
        const Surface surface = store_.target_of(camera.target).surface();
        draw_world(View(graphics, camera, surface.size), surface);
    }

    void draw_to_screen(const Graphics& graphics, const Camera& camera, Surface screen) {
        // At a scale of 0.5 a 1920 by 1080 screen has its world drawn at 960 by 540, and the post
        // pass takes it to `screen`.
        const Size size = glm::max(Size{Vec2{screen.size} * graphics.settings.render_scale}, 1);
        const View view(graphics, camera, size);
        // Needed with multisampling too: the samples are resolved into it, and the post pass reads
        // it in both cases.
        world_.fit(size, Target::Depth::readable);
        if (camera.allow_msaa) {
            draw_world(view, multisampled_.fit(size, Target::Depth::multisampled).surface());
            multisampled_.resolve_into(world_, enabled_effect<AmbientOcclusion>(camera) != nullptr);
        } else {
            draw_world(view, world_.surface());
        }
        post_.draw(view, world_, screen);
    }

    /// The sea comes after what is solid, so that it shows a little of what lies under it, and the sky fills the rest.
    void draw_world(const View& view, Surface surface) {
        frame_uniforms_.load(view);
        if (view.ocean) sea_.prepare(view);
        surface.clear(view.background());
        meshes_.collect(view);
        meshes_.draw_solid(view);
        if (view.ocean) sea_.draw(view);
        // From under water the cleared background stays instead, in the same colour as the murk.
        if (view.sky && !view.underwater) sky_.draw(view);
        meshes_.draw_see_through(view);
        draw_effects(view, meshes_);
    }

    Window& window_;
    Store store_;
    FrameUniforms frame_uniforms_;
    Target world_, multisampled_, captured_;
    // `store_` must be declared above the passes that are given it, so that it is built before
    // them and destroyed after.
    MeshPass meshes_{store_};
    SeaPass sea_;
    SkyPass sky_;
    PostPass post_;
    WidgetPass widgets_{store_};
};

class OffscreenRenderer final : public Renderer {
public:
    ~OffscreenRenderer() override {
        // Runs before the members are destroyed, so that the renderer's OpenGL objects are deleted
        // in their own context and not in another window's.
        if (window_) window_->make_current();
    }

    void draw(Scene& scene) override { ready().draw(scene); }
    Bitmap capture(Scene& scene) override { return ready().capture(scene); }

private:
    Renderer& ready() {
        if (!window_) renderer_.emplace(window_.emplace(Window::Options{.width = 16, .height = 16, .offscreen = true}));
        // Done at each use, because another renderer may have made its context current in between.
        window_->make_current();
        return *renderer_;
    }

    // Declared before the renderer that refers to it, and so destroyed after it.
    std::optional<Window> window_;
    std::optional<GlRenderer> renderer_;
};

}  // namespace

std::unique_ptr<Renderer> make_renderer(Window& window) { return std::make_unique<GlRenderer>(window); }

std::unique_ptr<Renderer> make_offscreen_renderer() { return std::make_unique<OffscreenRenderer>(); }

}  // namespace brinehold
