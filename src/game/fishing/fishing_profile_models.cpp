/*
 * Puts a spot's tackle models on show and takes them off again. A model is taken by name from a
 * pool, painted from its gear profile and hung on a mount; handing it back clears the field that
 * held it, so a null field means that nothing is shown. A change of gear enters through
 * load_prop_temp, which replaces the part and, for a reel, rod or line, threads the line afresh.
 * The parts lean on each other: the reel sits on the handle, baits hang from the lures, and the
 * line follows the guides of reel and pole.
 */
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/body.h"
#include "engine/scene/animator.h"
#include "game/boat/boat.h"
#include "game/core/object_manager.h"
#include "game/fishing/fishing_context.h"
#include "game/fishing/lure_trolling.h"
#include "game/fishing/pole.h"
#include "game/zones/rope_controller.h"

namespace brinehold {

using namespace angling;

namespace {

constexpr float degrees_per_crank = 90;

/// A model from its pool; none if it has no pool.
template <class Prop>
Ref<Prop> take_model(const std::string& name) {
    const Ref<Object> model = manager().get_prop(name);
    return model ? model->find<Prop>() : nullptr;
}

/// The same, painted as `item` and placed on `mount`.
template <class Prop>
Ref<Prop> place_model(const std::string& name, const fishing_gear_data& item, Object& mount) {
    const Ref<Prop> model = take_model<Prop>(name);
    if (!model) return nullptr;
    model->load(*item.profile);
    model->object().attach_to(mount);
    // The scale is local, so the size on screen also depends on the scale of the mount.
    model->object().set_local_scale(item.profile->scale);
    return model;
}

/// Hands a model back. It leaves its mount, which may be on a boat that is about to be sold.
template <class Model>
void put_back(Ref<Model>& model) {
    // The field is passed by reference and ends up null, so handing the same field back twice does
    // nothing the second time.
    if (model) {
        model->hide();
        model->object().set_parent(nullptr);
    }
    model = nullptr;
}

Ref<fishing_prop> place_bait(const metadata_fishing_gear& bait, int tier, Ref<fishing_prop> hook) {
    if (!hook || !hook->bait_hook_point) return nullptr;
    const Ref<fishing_prop> model = take_model<fishing_prop>(bait.name);
    if (!model) return nullptr;
    // Bait is coloured straight from its tier, not through load(). Group 0 must already own a
    // local_material, and a tier outside tier_list throws.
    model->material_groups.at(0).set_color(bait.tier_list.at(tier).colors.at(0));
    model->object().attach_to(*hook->bait_hook_point);
    model->object().set_local_scale(1);
    return model;
}

}  // namespace

void fishing_profile::load() {
    // Unloading first records where the old towed lure was, so that the new one can be put at the
    // same offset at the end.
    unload();
    lure_trolling = ObjectManager::instance->lure_trolling->take<brinehold::lure_trolling>();
    lure_trolling->line_renderer->hide();
    // A spot that returns here still holds a towed lure, but with its line hidden that lure does
    // nothing.
    if (!trolling || isEmpty) return;

    // The models must be in place before load_metadata, which threads the towed line through the
    // guides of the reel and pole.
    load_props();
    lure_trolling->load_metadata(*this);
    lure_trolling->line_renderer->show();
    update_trolling_position();
}

void fishing_profile::unload() {
    // This must come before put_back clears lure_trolling, since the offset is read from that
    // lure. Without a lure the last offset stays.
    calculate_trolling_position();
    put_back(lure_trolling);
    if (rod_holder) rod_holder->hide();
    free_models();
}

void fishing_profile::update_trolling_position() {
    // The offset is kept in world axes and does not turn with the boat. A lure at x = 80 behind a
    // boat at x = 100 gives -20; if the boat is next at 300, the lure goes to 280.
    if (lure_trolling) lure_trolling->object().set_position(parent_boat->object().position() + local_trolling_position);
}

void fishing_profile::calculate_trolling_position() {
    if (lure_trolling) local_trolling_position = lure_trolling->object().position() - parent_boat->object().position();
}

void fishing_profile::free_models() {
    free_lures();
    put_back(reel);
    put_back(handle);
    put_back(pole);
}

void fishing_profile::free_props() {
    // A trolling spot keeps its rod and reel, because its towed line still runs through them.
    if (trolling)
        free_lures();
    else
        free_models();
}

void fishing_profile::free_lures() {
    free_baits();
    // The rig is shared by the spots, so its references are cleared only when this spot has a lure
    // of its own. The test reads lure_active, so it has to precede put_back.
    if (lure_active) rod_rig().lure_prop_active = rod_rig().lure_prop_static = nullptr;
    put_back(lure_active);
    put_back(lure_static);
}

void fishing_profile::free_baits() {
    put_back(bait_active);
    put_back(bait_static);
}

Object& fishing_profile::rod_mount() const {
    return trolling && fishing_stand ? *fishing_stand : *rod_rig().fishing_pole_root;
}

void fishing_profile::assign_reel(const fishing_gear_data& item) {
    put_back(reel);
    reel = place_model<brinehold::reel>(item.metadata_id, item, rod_mount());
    // Kept because mount_reel also runs when only the rod changes, and it then needs the
    // sub-category of the reel on show.
    shown_reel_ = item.metadata;
    mount_reel();
}

void fishing_profile::assign_rod(const fishing_gear_data& item) {
    // The reel may hang from the old handle's seat, so it moves to the mount before that handle is
    // hidden and handed back.
    if (reel) reel->object().attach_to(rod_mount());
    put_back(handle);
    put_back(pole);
    handle = place_model<brinehold::handle>(item.metadata_id, item, rod_mount());
    pole = place_model<brinehold::pole>(item.profile->secondary_prop_id, item, rod_mount());
    mount_reel();
    if (pole) {
        // A pooled pole may still be bent from its last use; a zero delta lays its joints
        // straight.
        pole->rod_delta = Vec3{0};
        pole->bend();
    }
}

void fishing_profile::mount_reel() {
    if (!reel || !handle) return;
    // A casting reel sits on top of the rod, so the guides must turn up to meet its line.
    const bool on_top = shown_reel_->sub_category == "casting";
    if (pole) pole->object().set_local_euler({0, on_top ? 180 : 0, 0});
    // A handle without a seat for this kind of reel gets no reel. As the field is then null, a
    // later assign_rod alone does not bring the reel back.
    if (const Ref<Object> seat = on_top ? handle->reel_casting : handle->reel_spinning)
        reel->object().attach_to(*seat);
    else
        put_back(reel);
}

void fishing_profile::assign_lure(const fishing_gear_data& item) {
    // Baits hang from the lures and go with them, so a new hook starts bare until assign_bait runs
    // again.
    free_lures();
    if (!is_current()) return;

    rig_fishing& rig = rod_rig();
    lure_active = place_model<fishing_prop>(item.metadata_id, item, rig.rb_lure_active->object());
    lure_static = place_model<fishing_prop>(item.metadata_id, item, rig.rb_lure_static->object());
    if (!lure_active || !lure_static) return;
    rig.lure_prop_active = lure_active->object();
    rig.lure_prop_static = lure_static->object();
    // Without a line to hang from, it shows only where the tacklebox holds it.
    rig.rb_lure_static->set_shown(!isEmpty || rig.rb_lure_static->kinematic);
}

// Runs from the reel to the rod's tip, an order that lure_trolling relies on when it takes the
// last point as the tip. If either model is missing the list is empty.
Refs<Object> fishing_profile::guide_points() const {
    if (!reel || !pole) return {};
    Refs<Object> points = reel->line_pts;
    points.insert(points.end(), pole->line_pts.begin(), pole->line_pts.end());
    return points;
}

void fishing_profile::assign_line() {
    rig_fishing& rig = rod_rig();
    // The rope serves the current spot while it is cast by hand; a trolled line is drawn by
    // lure_trolling instead.
    if (isEmpty || trolling || !is_current() || !reel || !pole) return rig.disable_rope();

    const Color color = data_line->profile->colors.at(0);
    rig.bezier_line->color = rig.fishing_line->color = color;
    if (reel->line_spool_renderer) reel->line_spool_renderer->own_material().color = color;
    GameManager::instance->rope_fishing->setColor(color.r, color.g, color.b, color.a);
    rig.thread_line(guide_points());
    rig.fishing_line->show();
    rig.reset_rope();
}

void fishing_profile::assign_bait(const metadata_fishing_gear& bait, int tier) {
    if (!data_lure->holds(fishing_gear_type::hook)) return;
    free_baits();
    // Only the address is kept, so the metadata must outlive this spot's use of it. The bait is
    // recorded even if no model can be placed.
    bait_metadata = &bait;
    bait_index = tier;
    bait_key = tackle_key(bait.name, tier);
    bait_active = place_bait(bait, tier, lure_active);
    bait_static = place_bait(bait, tier, lure_static);
    load_bait_chances();
}

void fishing_profile::load_prop_temp(const fishing_gear_data& item) {
    switch (item.metadata->type) {
        case fishing_gear_type::reel:
            assign_reel(item);
            assign_line();
            break;
        case fishing_gear_type::rod:
            assign_rod(item);
            assign_line();
            break;
        case fishing_gear_type::line: assign_line(); break;
        case fishing_gear_type::lure:
        case fishing_gear_type::hook:
        case fishing_gear_type::floater: assign_lure(item); break;
        case fishing_gear_type::bait: assign_bait(*item.metadata, item.tier_index); break;
        default: break;
    }
    // Whatever was changed, the line guide is left at rest; update_reel sets it moving again.
    stop_reel();
}

void fishing_profile::stop_reel() {
    if (reel) reel->guide->speed = 0;
}

void fishing_profile::update_reel(float delta) {
    if (!reel || delta <= 0) return;
    // For delta at half of meter_per_crank, cranks is 0.5: the handle turns 45 degrees, the rotor
    // 45 times the gear ratio, and the guide runs at 5.25. A delta of 0 returns earlier and leaves
    // the guide's speed alone, so stopping it is up to stop_reel.
    const float cranks = delta / meter_per_crank;
    reel->handle->rotate(axis::right, -degrees_per_crank * cranks);
    reel->spinner->rotate(axis::up, degrees_per_crank * data_reel->profile->gear_ratio * cranks);
    reel->guide->speed = 10 * cranks + 0.25f;
}

void fishing_profile::pop_reel() {
    if (!reel) return;
    reel->arc->play("popped");
    if (!reel->cast_spin_line_pt || !pole) return;
    reel->cast_spin->show();
    // With the bail open the line skips the reel's own guides and runs from cast_spin_line_pt
    // straight to the pole. push_reel restores the full path.
    Refs<Object> points = pole->line_pts;
    points.insert(points.begin(), reel->cast_spin_line_pt);
    rod_rig().thread_line(std::move(points));
}

void fishing_profile::push_reel() {
    if (!reel) return;
    reel->arc->play("lock");
    if (!reel->cast_spin_line_pt || !pole) return;
    reel->cast_spin->hide();
    rod_rig().thread_line(guide_points());
}

}  // namespace brinehold
