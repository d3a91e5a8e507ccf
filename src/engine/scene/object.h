#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace brinehold {

/// The per-frame hooks, in the order in which a frame runs them.
enum class Phase { physics, update, animate, late_update, count };

/// A thing in the scene: a place in the tree, a transform and some components.
class Object final : public Referable {
public:
    std::string name;
    std::string tag;
    /// 0..31; see `Scene::layer`.
    int layer = 0;

    Scene& scene() const { return *scene_; }
    /// So that `x->object()` reads the same for an object as for a component.
    Object& object() { return *this; }

    // ---- Activity

    void show() { set_shown(true); }
    void hide() { set_shown(false); }
    void set_shown(bool shown);
    /// Its own flag.
    bool shown() const { return shown_; }
    /// Shown, and all its ancestors too.
    bool active() const { return active_; }
    /// Deactivates it and its descendants, after which references to them read as none. Code that is running on
    /// them may finish: the memory is kept until the end of the frame.
    void destroy();

    // ---- The tree

    /// A new, shown child at this object's place and on its layer.
    Object& add_child(std::string child_name = {}, Vec3 local_position = Vec3{0});
    /// None at the top of the scene.
    Object* parent() const { return parent_; }
    /// Becomes the last child, keeping its place, rotation and scale in the world. A widget keeps its anchored
    /// rectangle instead.
    void set_parent(Ref<Object> parent);
    /// Becomes the last child and takes the parent's place and rotation, keeping its own local scale.
    void attach_to(Object& parent);
    /// Copy the list before re-parenting or destroying children in a loop.
    const std::vector<Object*>& children() const { return children_; }
    int sibling_index() const;
    /// Clamped, so a large index makes it the last.
    void set_sibling_index(int index);
    /// The first descendant of that name, depth first, or none.
    Object* find_child(std::string_view child_name) const;
    /// Itself counts.
    bool is_within(const Object& ancestor) const;
    /// "world/gullhaven/berth 1", for messages.
    std::string path() const;

    // ---- Components

    /// Inside `Scene::build` its hooks wait for the end of the build; otherwise they run before this returns.
    template <class T, class... Args>
    T& add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        adopt(component, phases_of<T>());
        return *component;
    }
    template <class T>
    T* find() const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    /// Throws if there is none.
    template <class T>
    T& get() const {
        if (T* component = find<T>()) return *component;
        throw_missing(typeid(T));
    }
    /// On itself or the nearest ancestor.
    template <class T>
    T* find_in_parents() const {
        T* component = find<T>();
        return component || !parent_ ? component : parent_->find_in_parents<T>();
    }
    /// On itself and its descendants, depth first; those on inactive objects only if asked.
    template <class T>
    std::vector<T*> find_all(bool include_inactive = false) const {
        std::vector<T*> found;
        visit(include_inactive, [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) found.push_back(match);
        });
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Calls a hook on each enabled component, logging failures: `send(&Component::on_trigger_enter, other)`.
    void send(void (Component::*hook)());
    void send(void (Component::*hook)(Collider&), Collider& other);

    // ---- The transform, relative to the parent

    Vec3 local_position() const { return local_position_; }
    Quat local_rotation() const { return local_rotation_; }
    Vec3 local_euler() const { return to_euler(local_rotation_); }
    Vec3 local_scale() const { return local_scale_; }
    void set_local_position(Vec3 position);
    void set_local_rotation(Quat rotation);
    void set_local_euler(Vec3 angles) { set_local_rotation(from_euler(angles)); }
    void set_local_scale(Vec3 scale);
    void set_local_scale(float scale) { set_local_scale(Vec3{scale}); }

    // ---- The transform in the world

    Vec3 position() const { return world().position; }
    Quat rotation() const { return world().rotation; }
    Vec3 euler() const { return to_euler(rotation()); }
    /// The product of the scales down to here; there is no shear.
    Vec3 world_scale() const { return world().scale; }
    Mat4 world_matrix() const;
    void set_position(Vec3 position);
    void set_rotation(Quat rotation);
    void set_euler(Vec3 angles) { set_rotation(from_euler(angles)); }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    Vec3 forward() const { return rotation() * axis::forward; }
    void look_at(Vec3 target, Vec3 up = axis::up);
    /// About one of its own axes.
    void rotate(Vec3 local_axis, float angle) { set_local_rotation(local_rotation_ * angle_axis(angle, local_axis)); }
    Vec3 to_world(Vec3 local_point) const;
    Vec3 to_local(Vec3 world_point) const;
    /// Changes whenever the world transform may have changed, also through an ancestor. A cheap way to cache.
    std::uint32_t pose_version() const { return world().version; }

    /// The widget rectangle on this object, if it has one.
    Rect* widget() const { return widget_; }

private:
    friend class Component;
    friend class Rect;
    friend class Scene;

    struct Pose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        std::uint32_t version = 0;
    };

    template <class T>
    static constexpr std::uint8_t phases_of() {
        using Inherited = void (Component::*)();
        return !std::is_same_v<decltype(&T::on_physics_step), Inherited> << int(Phase::physics) |
               !std::is_same_v<decltype(&T::on_update), Inherited> << int(Phase::update) |
               !std::is_same_v<decltype(&T::on_animate), Inherited> << int(Phase::animate) |
               !std::is_same_v<decltype(&T::on_late_update), Inherited> << int(Phase::late_update);
    }

    Object(Scene& scene, std::string object_name);
    ~Object();
    void adopt(Component* component, std::uint8_t phases);
    [[noreturn]] void throw_missing(const std::type_info& type) const;
    void visit(bool include_inactive, const std::function<void(Component&)>& visitor) const;
    std::vector<Object*>& siblings() const;
    void relink(Object* parent);
    void refresh_activity();
    void spread_activity(std::vector<Component*>& affected);
    void expire_tree();
    void moved();
    void update_world() const;
    const Pose& world() const {
        if (world_stale_) update_world();
        return world_;
    }

    Scene* scene_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Rect* widget_ = nullptr;
    Vec3 local_position_{0};
    Quat local_rotation_{1, 0, 0, 0};
    Vec3 local_scale_{1};
    mutable Pose world_;
    mutable bool world_stale_ = true;
    bool shown_ = true, active_ = true, dying_ = false;
};

}  // namespace brinehold
