/*
 * Drives the frame and the life of components. A new component waits in `uncreated_` until the
 * outermost build ends, is created and refreshed, and gets its start hook from `start_components`
 * before a phase may call it. Each phase then walks its own listener list, sorted by order of
 * creation, with the systems and the scheduler's routines run in between. Destroyed objects stay
 * in the graveyard until the frame is nearly over, so hooks still on the stack keep their memory.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"
#include "engine/scene/hook.h"
#include "engine/scene/scheduler.h"
#include "engine/storage/file_system.h"

namespace brinehold {

namespace {
/// The current one last.
std::vector<Scene*> scenes;

constexpr float held_load_progress = 0.9f;
}  // namespace

DateTime now() { return current_platform().clock->now(); }

Scene::Scene(Platform platform) : platform_(std::move(platform)), scheduler_(std::make_unique<Scheduler>(*this)) {
    scenes.push_back(this);
}

// The order matters: references expire first, then the scheduler goes with its suspended routines,
// then the objects, and last the systems, newest first. Becoming current puts this scene at the
// back of the list, so the final pop removes its own entry.
Scene::~Scene() {
    make_current();
    for (Object* root : roots_) root->expire_tree();
    scheduler_.reset();
    bury_the_dead();
    for (Object* root : roots_) delete root;
    while (!systems_.empty()) systems_.pop_back();
    scenes.pop_back();
}

Scene& Scene::current() {
    if (scenes.empty()) throw std::logic_error("there is no scene");
    return *scenes.back();
}

void Scene::make_current() {
    std::erase(scenes, this);
    scenes.push_back(this);
}

Object& Scene::add_object(std::string name) { return *roots_.emplace_back(new Object(*this, std::move(name))); }

int Scene::layer(std::string_view name) {
    const auto found = std::ranges::find(layers_, name);
    if (found != layers_.end()) return int(found - layers_.begin());
    // A layer's number is a bit position in the 32-bit `layer_mask`, so number 31 is the last that
    // fits.
    if (layers_.size() == 32) throw std::length_error("no room for the layer '" + std::string(name) + "'");
    layers_.emplace_back(name);
    return int(layers_.size()) - 1;
}

std::uint32_t Scene::layer_mask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (const std::string_view name : names) mask |= 1u << layer(name);
    return mask;
}

// ---- Systems

System* Scene::find_system(std::type_index type) const {
    for (const auto& [system_type, system] : systems_)
        if (system_type.name() == type.name()) return system.get();
    return nullptr;
}

System& Scene::add_system(std::type_index type, std::unique_ptr<System> system) {
    return *systems_.emplace_back(type, std::move(system)).second;
}

template <class... Args>
void Scene::run_systems(void (System::*stage)(Args...), Args... args) {
    // Goes by index and reads the size anew, because a stage may add a system and so move the
    // vector's storage. A system added that way still gets this stage.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        guarded(systems_[i].first.name(), [&] { (*systems_[i].second.*stage)(args...); });
}

// ---- The life of components

void Scene::admit(Component& component) {
    component.order_ = ++components_made_;
    // Outside any build this guard is the outermost one, so its destructor releases the component
    // at once; inside a build it only raises and lowers the count.
    const Building building(*this);
    uncreated_.push_back(component);
}

void Scene::end_build() {
    if (--builds_ > 0) return;
    // The list is taken out first, since a create hook may add components, which then go through a
    // release of their own. Refs are tested in both passes because a hook may destroy a component
    // later in the list.
    const Refs<Component> made = std::exchange(uncreated_, {});
    for (const Ref<Component> component : made)
        if (component) run_hook(*component, &Component::on_create);
    for (const Ref<Component> component : made) {
        if (!component) continue;
        component->created_ = true;
        component->refresh();
    }
}

void Scene::set_listening(Component& component, bool listening) {
    // Each set bit of `phases_` names one list: 0b0101 means physics (0) and animate (2).
    // Inserting at the lower bound keeps each list sorted by order, which `run_phase` relies on.
    for (std::size_t phase = 0; component.phases_ >> phase; ++phase) {
        if (!(component.phases_ >> phase & 1)) continue;
        auto& list = listeners_[phase];
        const auto at = std::ranges::lower_bound(list, component.order_, {}, &Listener::order);
        if (listening)
            list.insert(at, {component.order_, &component});
        else
            list.erase(at);
    }
}

void Scene::start_components() {
    // A start hook may make more components live.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].get();
        // The flag is set before the hook runs, so a component listed twice starts only once. One
        // that is not live now is dropped from the list unstarted.
        if (component && component->live_ && !std::exchange(component->started_, true))
            run_hook(*component, &Component::on_start);
    }
    unstarted_.clear();
}

void Scene::bury_the_dead() {
    for (Object* object : std::exchange(graveyard_, {})) delete object;
}

// ---- Additive loading

void Scene::register_scene(std::string name, std::function<void(Scene&)> builder) {
    scene_builders_.add(std::move(name), std::move(builder));
}

std::shared_ptr<SceneLoad> Scene::load_additive(std::string_view name) {
    return loads_.emplace_back(scene_builders_.at(name), std::make_shared<SceneLoad>()).state;
}

std::shared_ptr<SceneLoad> Scene::load_additive(int index) { return load_additive(scene_builders_.entry(index).first); }

void Scene::advance_loads() {
    // Loads that are held back or requested by a builder land in the fresh `loads_` and wait for
    // the next frame.
    for (PendingLoad& load : std::exchange(loads_, {})) {
        load.state->progress = held_load_progress;
        if (!load.state->allow_activation) {
            loads_.push_back(std::move(load));
            continue;
        }
        // The clearing has to happen inside the build: the guard's end would otherwise release the
        // components of the failed builder. The load counts as done either way, and only
        // `load_failed_` tells the difference.
        build([&] {
            bool built = false;
            guarded("loading a scene", [&] {
                load.builder(*this);
                built = true;
            });
            if (built) return;
            // A build cut short leaves its parts half wired, and they would misbehave: none comes to life.
            uncreated_.clear();
            load_failed_ = true;
        });
        *load.state = {.progress = 1, .done = true};
    }
}

// ---- The frame

void Scene::run_frame(float real_seconds, const std::function<void()>& draw) {
    make_current();
    ++frame_count_;
    unscaled_frame_time_ = real_seconds;
    // After a stall of 0.5 s at time scale 1, game time moves by 0.1 s while real time gets the
    // full 0.5 s.
    frame_time_ = std::min(real_seconds, longest_frame_seconds) * time_scale;
    real_time_ += double(real_seconds);
    game_time_ += double(frame_time_);
    if (platform_.input) platform_.input->begin_frame();

    advance_loads();
    start_components();
    run_physics();
    run_systems(&System::dispatch_pointers);
    run_phase(Phase::update, &Component::on_update);
    scheduler_->resume_timed();
    run_phase(Phase::animate, &Component::on_animate);
    run_phase(Phase::late_update, &Component::on_late_update);
    run_systems(&System::update_cameras);
    run_systems(&System::update_visibility);
    if (draw) guarded("drawing", draw);
    scheduler_->resume_at_end_of_frame();
    run_systems(&System::end_frame);
    bury_the_dead();
    // Whatever one action saved lands together, and so does all else that was saved in this frame.
    if (platform_.files) platform_.files->commit();
}

void Scene::run_physics() {
    run_systems(&System::begin_frame);
    // Time short of a whole step carries over: a debt of 0.05 s gives two steps and leaves about
    // 0.01 s, a blend of about 0.5.
    for (physics_debt_ += frame_time_; physics_debt_ >= physics_step_seconds; physics_debt_ -= physics_step_seconds) {
        in_physics_step_ = true;
        run_phase(Phase::physics, &Component::on_physics_step);
        run_systems(&System::step_physics, physics_step_seconds);
        scheduler_->resume_after_physics_step();
        in_physics_step_ = false;
    }
    run_systems(&System::end_physics, physics_debt_ / physics_step_seconds);
}

void Scene::run_phase(Phase phase, void (Component::*hook)()) {
    // Lets components that went live in an earlier phase start before their first hook here.
    start_components();
    // Hooks add and remove listeners, so the place in the list is found again whenever it has slipped.
    const auto& list = listeners_[std::size_t(phase)];
    for (std::size_t i = 0; i < list.size();) {
        const Listener listener = list[i];
        if (listener.component->started_) run_hook(*listener.component, hook);
        const bool in_place = i < list.size() && list[i].order == listener.order;
        // If the hook of order 3 at index 1 removes order 1, order 3 slips to index 0; the upper
        // bound then gives index 1, the next higher order, so nobody is skipped or run twice.
        i = in_place ? i + 1 : std::ranges::upper_bound(list, listener.order, {}, &Listener::order) - list.begin();
    }
}

}  // namespace brinehold
