/*
 * Walks the scene once to queue small jobs that load or draw its things, then works through the
 * queue a few milliseconds at a time, call by call. Jobs run long after they were planned, so they
 * hold references that they test before use, and they take the view of the moment as an argument.
 * Losing the camera brings on a new plan.
 */
#include "engine/backend/gl/rehearsal.h"

#include <chrono>

#include "engine/backend/gl/effects.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/ocean.h"
#include "engine/graphics/preloaded.h"

namespace brinehold::gl {
namespace {

// About half of a frame at 60 per second. The clock is read between chores, so a single long one
// can overrun it.
constexpr std::chrono::milliseconds time_in_a_frame{8};
constexpr Size scrap_size{16};

View with_lamps(View view, std::size_t count) {
    view.lamps.assign(count, Lamp{.position = Vec3{0}, .range = 1, .color = Vec3{1}});
    return view;
}

}  // namespace

void Rehearsal::carry_on(Scene& scene, Surface screen, bool player_is_idle) {
    if (!camera_) plan(scene);
    std::deque<Chore>& chores = chores_.empty() && player_is_idle ? last_chores_ : chores_;
    if (!camera_ || chores.empty()) return;

    const Graphics& graphics = scene.system<Graphics>();
    const View view(graphics, *camera_, world_size(screen, graphics.settings.render_scale));
    passes_.frame_uniforms.load(view);
    screen_ = screen;
    const auto deadline = std::chrono::steady_clock::now() + time_in_a_frame;
    while (!chores.empty() && std::chrono::steady_clock::now() < deadline) {
        // Taken off the queue before it runs, because load() may append new chores to the queues
        // while it works.
        const Chore chore = std::move(chores.front());
        chores.pop_front();
        // Bound again for each chore, since the one before may have left another surface bound.
        scrap_.fit(scrap_size, Target::Depth::readable).surface().bind();
        chore(view);
    }
    glFlush();
}

void Rehearsal::plan(Scene& scene) {
    chores_.clear();
    last_chores_.clear();
    kinds_of_material_.clear();
    for (const Object* root : scene.roots()) plan_object(*root, false);
    for (const Material& material : effect_materials()) plan_material(material.copy());
}

void Rehearsal::plan_object(const Object& object, bool preloaded) {
    // The widgets are most of the scene, and there is nothing of the world among them.
    if (object.widget()) return;
    // Handed down to the children, so one Preloaded covers everything below it but widgets.
    preloaded = preloaded || object.find<Preloaded>();
    if (Camera* camera = object.find<Camera>(); camera && !camera->target) plan_camera(camera);
    if (Ocean* ocean = object.find<Ocean>()) plan_sea(ocean);
    if (Sky* sky = object.find<Sky>()) plan_sky(sky);
    if (const Ref<MeshRenderer> renderer = object.find<MeshRenderer>()) {
        for (const MaterialPtr& material : renderer->materials) plan_material(material);
        if (preloaded)
            chores_.push_back([this, renderer](const View&) {
                if (renderer) load(*renderer);
            });
    }
    for (const Object* child : object.children()) plan_object(*child, preloaded);
}

void Rehearsal::plan_camera(Ref<Camera> camera) {
    if (!camera_) camera_ = camera;
    // Drawn at the real size, so that the targets made here fit the frames to come. What the
    // world's picture holds doesn't matter; the draw is for the shaders that this camera's effects
    // select.
    chores_.push_back([this, camera](const View& view) {
        const Target& world = passes_.world.fit(view.size, Target::Depth::readable);
        if (camera) passes_.post.draw(View(view.graphics, *camera, view.size), world, screen_);
    });
}

void Rehearsal::plan_sea(Ref<Ocean> ocean) {
    chores_.push_back([this, ocean](View view) {
        view.ocean = ocean.get();
        if (view.ocean) passes_.sea.prepare(view);
    });
    plan_lit([this, ocean](View view) {
        view.ocean = ocean.get();
        if (view.ocean) passes_.sea.draw(view);
    });
}

void Rehearsal::plan_sky(Ref<Sky> sky) {
    chores_.push_back([this, sky](View view) {
        view.sky = sky.get();
        if (view.sky) passes_.sky.draw(view);
    });
}

// Draws one material of each kind, as the set turns away kinds already seen. The three vertices
// are equal, so the triangle has no area and fills no pixels.
void Rehearsal::plan_material(const MaterialPtr& material) {
    if (!material || !kinds_of_material_.insert(kind_of(*material)).second) return;
    plan_lit(
        [this, material](const View& view) { passes_.meshes.draw_loose(view, std::vector<Vertex>(3), *material); });
}

// Both lambdas keep their own copy of the chore, because the argument may be gone by the time they
// run.
void Rehearsal::plan_lit(const Chore& draw) {
    chores_.push_back([draw](const View& view) { draw(with_lamps(view, 0)); });
    last_chores_.push_back([draw](const View& view) { draw(with_lamps(view, 1)); });
}

void Rehearsal::load(MeshRenderer& renderer) {
    if (const MeshPtr mesh = renderer.mesh_to_draw(0)) store_.mesh(mesh);
    for (const MaterialPtr& material : renderer.materials) {
        if (!material) continue;
        store_.preload(material->texture);
        for (const Decal& decal : material->decals) store_.preload(decal.texture);
        // Lettering has no texture until now.
        plan_material(material);
    }
}

}  // namespace brinehold::gl
