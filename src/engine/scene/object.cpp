/*
 * Keeps the tree of objects: who owns whom, which are active and where they stand in the world.
 * Activity is pushed down at once, flags first and hooks second, while moved() just marks world
 * poses stale, to be worked out again from the parent's. A change of parent goes through relink()
 * and then refreshes the activity. Destroying cuts a subtree loose and leaves its memory to the
 * scene's graveyard.
 */
#include "engine/scene/object.h"

#include <boost/core/demangle.hpp>

#include <algorithm>
#include <utility>

#include "engine/scene/hook.h"
#include "engine/scene/scene.h"

namespace brinehold {

namespace {
/// A parent that is squashed flat cannot be undone; the child then keeps its own value on that axis.
Vec3 divide_by_scale(Vec3 value, Vec3 scale) {
    for (int i = 0; i < 3; ++i)
        if (scale[i] != 0) value[i] /= scale[i];
    return value;
}
}  // namespace

Object::Object(Scene& scene, std::string object_name) : name(std::move(object_name)), scene_(&scene) {}

Object::~Object() {
    for (Object* child : children_) delete child;
    while (!components_.empty()) components_.pop_back();
}

// ---- Activity

void Object::set_shown(bool shown) {
    shown_ = shown;
    refresh_activity();
}

void Object::refresh_activity() {
    // Every flag is settled before any hook runs, since a hook may look at, or switch, any other object.
    std::vector<Component*> affected;
    spread_activity(affected);
    for (Component* component : affected) component->refresh();
}

void Object::spread_activity(std::vector<Component*>& affected) {
    const bool should_be_active = shown_ && !dying_ && (!parent_ || parent_->active_);
    // Unchanged here means unchanged below, since a child looks no further than its parent.
    if (should_be_active == active_) return;
    active_ = should_be_active;
    for (const auto& component : components_) {
        // Done here and not in refresh(), which passes over a disabled component, whose routines
        // must stop too.
        if (!active_) component->stop_routines();
        affected.push_back(component.get());
    }
    for (Object* child : children_) child->spread_activity(affected);
}

void Object::destroy() {
    if (dying_ || destroyed()) return;
    dying_ = true;
    // Dying counts as hidden, so an active object gets on_disable() before on_destroy(), both
    // while the tree is still linked.
    refresh_activity();
    for (Component* component : find_all<Component>(true))
        if (component->created_) run_hook(*component, &Component::on_destroy);
    // siblings() goes by `parent_`, so this must come before that is cleared.
    std::erase(siblings(), this);
    parent_ = nullptr;
    expire_tree();
    // Not deleted here, since the caller may be a method of this object or of its components.
    scene_->graveyard_.push_back(this);
}

void Object::expire_tree() {
    expire();
    for (const auto& component : components_) component->expire();
    for (Object* child : children_) child->expire_tree();
}

// ---- The tree

Object& Object::add_child(std::string child_name, Vec3 local_position) {
    Object* child = children_.emplace_back(new Object(*scene_, std::move(child_name)));
    child->parent_ = this;
    child->layer = layer;
    child->active_ = active_;
    child->local_position_ = local_position;
    return *child;
}

std::vector<Object*>& Object::siblings() const { return parent_ ? parent_->children_ : scene_->roots_; }

void Object::relink(Object* parent) {
    // is_within() counts the object itself. Testing before any change leaves the tree as it was
    // when the move is refused.
    if (parent && parent->is_within(*this)) throw std::logic_error(path() + " cannot be its own ancestor");
    // From the back: what is being moved has most often just been made.
    auto& old_siblings = siblings();
    old_siblings.erase(std::find(old_siblings.rbegin(), old_siblings.rend(), this).base() - 1);
    parent_ = parent;
    siblings().push_back(this);
    moved();
}

void Object::set_parent(Ref<Object> parent) {
    if (destroyed()) return;
    const Pose before = world();
    const bool same_parent = parent.get() == parent_;
    relink(parent.get());
    // A widget, or an object that stays with its parent, keeps its local values. Others keep their
    // place in the world: a world scale of 4 under a parent of scale 2 becomes a local 2.
    if (!widget_ && !same_parent) {
        set_position(before.position);
        set_rotation(before.rotation);
        set_local_scale(parent_ ? divide_by_scale(before.scale, parent_->world_scale()) : before.scale);
    }
    // Last, so that the hooks find the object in its final place.
    refresh_activity();
}

void Object::attach_to(Object& parent) {
    if (destroyed()) return;
    relink(&parent);
    // Written directly, as relink() has already marked the world pose stale. The local scale is
    // kept.
    local_position_ = Vec3{0};
    local_rotation_ = Quat{1, 0, 0, 0};
    refresh_activity();
}

int Object::sibling_index() const { return int(std::ranges::find(siblings(), this) - siblings().begin()); }

void Object::set_sibling_index(int index) {
    auto& row = siblings();
    // The index applies once the object is taken out: moving A in A B C to 2 gives B C A. A
    // destroyed object is in no row and is not put back.
    if (std::erase(row, this)) row.insert(row.begin() + std::clamp(index, 0, int(row.size())), this);
}

Object* Object::find_child(std::string_view child_name) const {
    // Depth first: a match below the first child is found before the second child.
    for (Object* child : children_) {
        if (child->name == child_name) return child;
        if (Object* found = child->find_child(child_name)) return found;
    }
    return nullptr;
}

bool Object::is_within(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->is_within(ancestor));
}

std::string Object::path() const {
    const std::string above = parent_ ? parent_->path() : "";
    return above.empty() || name.empty() ? above + name : above + "/" + name;
}

// ---- Components

void Object::adopt(Component* component, std::uint8_t phases) {
    components_.emplace_back(component);
    component->object_ = this;
    component->phases_ = phases;
    scene_->admit(*component);
}

void Object::throw_missing(const std::type_info& type) const {
    throw std::logic_error(path() + " has no " + boost::core::demangle(type.name()));
}

void Object::visit(bool include_inactive, const std::function<void(Component&)>& visitor) const {
    // Cuts off the whole branch. A visitor must not add components or children to what is being
    // walked, as that could invalidate the loops.
    if (!active_ && !include_inactive) return;
    for (const auto& component : components_) visitor(*component);
    for (const Object* child : children_) child->visit(include_inactive, visitor);
}

void Object::send(void (Component::*hook)()) {
    // By index, since a hook may add components and so move the list; those get the hook too. The
    // object's activity is not looked at, but its destruction ends the sending.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component& component = *components_[i]; component.enabled_ && !destroyed()) run_hook(component, hook);
}

void Object::send(void (Component::*hook)(Collider&), Collider& other) {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (Component& component = *components_[i]; component.enabled_ && !destroyed())
            run_hook(component, hook, other);
}

// ---- The transform

void Object::moved() {
    // A stale object's descendants are all stale already.
    if (std::exchange(world_stale_, true)) return;
    for (Object* child : children_) child->moved();
}

void Object::update_world() const {
    if (parent_) {
        // Bringing the parent up to date first keeps the rule that moved() relies on: a fresh
        // object has fresh ancestors.
        const Pose& above = parent_->world();
        // Under an unturned parent at x = 10 with scale 2, local x = 1 lands at 12.
        world_.position = above.position + above.rotation * (above.scale * local_position_);
        world_.rotation = above.rotation * local_rotation_;
        world_.scale = above.scale * local_scale_;
    } else {
        world_.position = local_position_;
        world_.rotation = local_rotation_;
        world_.scale = local_scale_;
    }
    ++world_.version;
    world_stale_ = false;
}

void Object::set_local_position(Vec3 position) {
    local_position_ = position;
    moved();
}

void Object::set_local_rotation(Quat rotation) {
    // Kept at unit length because set_rotation() and to_local() use the conjugate as the inverse.
    local_rotation_ = glm::normalize(rotation);
    moved();
}

void Object::set_local_scale(Vec3 scale) {
    local_scale_ = scale;
    moved();
}

void Object::set_position(Vec3 position) { set_local_position(parent_ ? parent_->to_local(position) : position); }

void Object::set_rotation(Quat rotation) {
    set_local_rotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::look_at(Vec3 target, Vec3 up) {
    if (const Vec3 direction = normalized(target - position()); direction != Vec3{0})
        set_rotation(look_rotation(direction, up));
}

Mat4 Object::world_matrix() const {
    const Pose& pose = world();
    Mat4 matrix = glm::mat4_cast(pose.rotation);
    for (int i = 0; i < 3; ++i) matrix[i] *= pose.scale[i];
    matrix[3] = Vec4{pose.position, 1};
    return matrix;
}

Vec3 Object::to_world(Vec3 local_point) const { return position() + rotation() * (world_scale() * local_point); }

Vec3 Object::to_local(Vec3 world_point) const {
    // Undoes to_world() in reverse order, except along axes of zero scale.
    return divide_by_scale(glm::conjugate(rotation()) * (world_point - position()), world_scale());
}

}  // namespace brinehold
