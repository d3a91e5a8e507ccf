#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/input.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"

namespace brinehold {

class Scheduler;

/// A scene-wide service that takes part in the frame, made on first use by `Scene::system<T>()` with a constructor
/// that takes the scene. Systems outlive the scene's objects.
class System {
public:
    virtual ~System() = default;
    /// Before the frame's first physics step, even if there is none.
    virtual void begin_frame() {}
    /// After the components' `on_physics_step`; fires triggers and collisions.
    virtual void step_physics(float /*dt*/) {}
    /// After the frame's last physics step, even if there was none. `blend` is how far, 0..1, the frame's time has
    /// run towards the next step.
    virtual void end_physics(float /*blend*/) {}
    virtual void dispatch_pointers() {}
    virtual void update_cameras() {}
    virtual void update_visibility() {}
    virtual void end_frame() {}
};

/// A scene that is being added to the running one.
struct SceneLoad {
    /// Stays at 0.9 while the scene is held back.
    float progress = 0;
    bool allow_activation = true;
    bool done = false;
};

/// The objects of one running game, and its frame loop.
class Scene {
public:
    static constexpr float physics_step_seconds = 0.02f;
    /// Game time moves by no more than this in a frame, however long the stall.
    static constexpr float longest_frame_seconds = 0.1f;

    explicit Scene(Platform platform);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene that was made, or ran a frame, most recently.
    static Scene& current();

    const Platform& platform() const { return platform_; }
    Resources& resources() { return resources_; }

    /// A new, shown object at the top of the scene.
    Object& add_object(std::string name = {});
    const std::vector<Object*>& roots() const { return roots_; }

    /// Runs `builder` with the hooks of new components held back, so that it can wire them first. Then come all
    /// their `on_create` and all their `on_enable`. Builds may nest; the outermost one releases the hooks.
    /// Returns what the builder returns.
    template <class Builder>
    decltype(auto) build(Builder&& builder) {
        const Building building(*this);
        return builder();
    }

    /// Names a builder that `load_additive` can run. Its index is the number of those registered before it.
    void register_scene(std::string name, std::function<void(Scene&)> builder);
    /// Builds the scene at the start of the next frame in which it is not held back.
    std::shared_ptr<SceneLoad> load_additive(std::string_view name);
    std::shared_ptr<SceneLoad> load_additive(int index);
    /// Whether a build of `load_additive` failed. What it had made is left lifeless.
    bool load_failed() const { return load_failed_; }

    template <class T>
    T& system() {
        if (System* found = find_system(typeid(T))) return static_cast<T&>(*found);
        return static_cast<T&>(add_system(typeid(T), std::make_unique<T>(*this)));
    }

    /// The number, 0..31, of the layer of that name. A new name takes the next free number; "default" is 0.
    int layer(std::string_view name);
    std::uint32_t layer_mask(std::initializer_list<std::string_view> names);

    /// One frame: physics steps with their triggers and routines; pointer events; update; timed routines; animation;
    /// late update; cameras; visibility events; `draw`; end-of-frame routines; then the frame's saves are committed.
    void run_frame(float real_seconds, const std::function<void()>& draw = {});

    /// Game time since the previous frame; in a physics step, the step's length.
    float frame_time() const { return in_physics_step_ ? physics_step_seconds : frame_time_; }
    float unscaled_frame_time() const { return unscaled_frame_time_; }
    /// Seconds since the scene began: of game time, and of real time.
    float game_time() const { return float(game_time_); }
    float real_time() const { return float(real_time_); }
    int frame_count() const { return frame_count_; }
    /// 0 pauses game time.
    float time_scale = 1;

private:
    friend class Component;
    friend class Object;
    friend class Scheduler;

    class Building {
    public:
        explicit Building(Scene& scene) : scene_(scene) { ++scene.builds_; }
        ~Building() { scene_.end_build(); }

    private:
        Scene& scene_;
    };
    struct PendingLoad {
        std::function<void(Scene&)> builder;
        std::shared_ptr<SceneLoad> state;
    };
    struct Listener {
        std::uint32_t order;
        Component* component;
    };

    void make_current();
    System* find_system(std::type_index type) const;
    System& add_system(std::type_index type, std::unique_ptr<System> system);
    template <class... Args>
    void run_systems(void (System::*stage)(Args...), Args... args);
    void admit(Component& component);
    void end_build();
    void set_listening(Component& component, bool listening);
    void advance_loads();
    void start_components();
    void run_physics();
    void run_phase(Phase phase, void (Component::*hook)());
    void bury_the_dead();

    Platform platform_;
    Resources resources_;
    std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<Object*> roots_, graveyard_;
    Refs<Component> uncreated_, unstarted_;
    std::array<std::vector<Listener>, std::size_t(Phase::count)> listeners_;
    OrderedMap<std::function<void(Scene&)>> scene_builders_;
    std::vector<PendingLoad> loads_;
    std::vector<std::string> layers_{"default"};
    double game_time_ = 0, real_time_ = 0;
    float frame_time_ = 0, unscaled_frame_time_ = 0, physics_debt_ = 0;
    std::uint32_t components_made_ = 0;
    int frame_count_ = 0, builds_ = 0;
    bool load_failed_ = false;
    bool in_physics_step_ = false;
};

// The current scene's services, for code that has no component at hand.

inline const Platform& current_platform() { return Scene::current().platform(); }
inline Resources& resources() { return Scene::current().resources(); }
inline RandomSource& rng() { return *current_platform().random; }
inline const Input& input() { return *current_platform().input; }
inline float frame_time() { return Scene::current().frame_time(); }
/// The local wall clock.
DateTime now();

}  // namespace brinehold
