/*
 * Shows the player's catches as a column of tiles and presents the chosen one as a swimming model
 * with its details. Choosing a tile, directly or through step, passes its record to load_window,
 * which sends the old fish away, fills the panels and brings in the new one. load_metadata puts
 * the screen back to its opening view and must clear the current fish and tile, because later
 * choices are compared with them. Two virtual cameras take turns, one for the whole tank and one
 * for the fish.
 */
#include "game/fishing/aquarium.h"

#include "engine/base/format.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/widgets/widgets.h"
#include "game/core/data_manager.h"
#include "game/core/metadata.h"
#include "game/core/object_manager.h"
#include "game/fishing/aquarium_fish.h"
#include "game/fishing/fish.h"
#include "game/fishing/fishing_context.h"
#include "game/ui/row_stack.h"

namespace brinehold {

using namespace angling;

namespace {

constexpr float first_tile_y = -37.5f, tile_step = 73;
/// The length of a species' model at scale 1, in inches.
constexpr float model_length = 36;
/// The camera's distance for each unit of the model's scale vector.
constexpr float framing_distance = 0.618f;

metadata* species_of(std::string_view id) { return DataManager::instance->fish_dictionary.get(id); }

std::string or_dash(const std::string& text) { return text.empty() ? "-" : text; }

}  // namespace

void aquarium::load_data() {
    RowStack rows(*content, first_tile_y, tile_step);
    // A record whose species is unknown gets no tile.
    for (const auto& [id, record] : manager().aquarium_dictionary)
        if (species_of(id)) rows.add(*ObjectManager::instance->tile_aquarium, aquarium_tiles).load_metadata(record);
    rows.finish();
    hide();
}

void aquarium::load_metadata() {
    show();
    if (current_fish_prop) {
        current_fish_prop->hide();
        if (current_fish_prop->fish) current_fish_prop->fish->hide();
    }
    current_fish_prop = nullptr;
    // Without this, choosing the same record after reopening would be ignored by load_window.
    current_fish = nullptr;
    vcam->show();
    vcam_fish->hide();
    for (const Ref<Object>& part : {trophy, legend, fish_data, window, instructions}) part->hide();
    for (const Ref<aquarium_tile>& tile : aquarium_tiles) tile->refresh();
    // -1 means that nothing is chosen yet, so the first step lands on tile 0.
    aquarium_tile_index = -1;
    current_aquarium_tile = nullptr;

    const Vec2 framed = center->screen_position() / input().screen_size();
    // The fish is framed where the center widget lies, as a fraction of the screen with y turned
    // over: 0.25 becomes 0.75.
    vcam_fish->screen_position = {framed.x, 1 - framed.y};
}

void aquarium::load_window(const aquarium_data* record) {
    // Choosing the fish already on show must not bring in a second model.
    if (record == current_fish) return;
    if (current_fish_prop) current_fish_prop->set_target(*away_target, true);
    current_fish_prop = nullptr;
    // Bubbles mark a change from one fish to another, so the first choice is silent.
    if (current_fish) {
        ps_bubble->play();
        play("fx_bubble", rng().range(0.8f, 1.1f));
    }

    current_fish = record;
    // A null record hides the window and all its panels, and nothing is presented.
    window->set_shown(record);
    trophy->set_shown(record && record->trophy);
    legend->set_shown(record && record->legend);
    fish_data->set_shown(record && record->discovered);
    instructions->set_shown(record && !record->discovered);
    if (!record) return;

    if (const metadata* species = species_of(record->fish_id)) present_species(*species, *record);
    load_catch(*record);
}

void aquarium::present_species(const metadata& species, const aquarium_data& record) {
    title->text = species.name;
    description->text = species.description;
    star_rating->sprite = ui_hud::instance->get_star(species.star_rating);

    auto& carrier = ObjectManager::instance->aquarium_fish->take<aquarium_fish>();
    current_fish_prop = carrier;
    carrier.object().attach_to(*GameManager::instance->aquarium_scene);
    carrier.object().set_position(start_target->position());

    fish& model = *manager().get_fish(record.fish_id);
    model.show();
    model.object().attach_to(carrier.object());
    // A discovered fish is shown at its caught size, so 54 inches gives a scale of 1.5. An
    // undiscovered one is a black silhouette at scale 1.
    model.object().set_local_scale(record.discovered ? record.length / model_length : 1);
    model.set_tint(record.discovered ? Color::white : Color::black);
    carrier.fish = model;
    carrier.set_target(*center_target, false);

    // Aims at where the middle of the body will be on arrival: the bone's offset from the start is
    // added to the centre. With start 0, bone 2 and centre 10 that is 12. The model must be
    // attached and scaled first, since both move the bone.
    camera_target->set_position(center_target->position() + model.center_bone->position() - start_target->position());
    vcam_fish->distance = framing_distance * glm::length(model.object().local_scale());
}

void aquarium::load_catch(const aquarium_data& record) {
    const std::optional<DateTime> day = DateTime::parse(record.date);
    // A date that cannot be parsed leaves the label empty.
    date->text = day ? day->short_date() : "";
    weight->text = format_fixed(record.weight, 3) + " lbs";
    length->text = format_fixed(record.length, 3) + " inches";
    reel->text = or_dash(record.reel_id);
    rod->text = or_dash(record.rod_id);
    lure->text = or_dash(record.lure_id);
    line->text = or_dash(record.line_id);
}

void aquarium::step(int direction) {
    const int count = int(aquarium_tiles.size());
    if (count == 0) return;
    // Adding count keeps the remainder from going negative: with 5 tiles, a step of -1 from tile 0
    // gives 4, and a step of 1 from tile 4 gives 0.
    aquarium_tile_index = aquarium_tile_index < 0 ? 0 : (aquarium_tile_index + direction + count) % count;
    aquarium_tiles[aquarium_tile_index]->toggle();
}

void aquarium::toggle_fishing_guide() {
    // Does nothing while no fish is chosen or its species is unknown.
    if (metadata* species = current_fish ? species_of(current_fish->fish_id) : nullptr) species->show_info();
}

void aquarium_tile::load_metadata(const aquarium_data& record) {
    // Only a pointer is kept, so the record must outlive the tile.
    data = &record;
    const metadata* species = species_of(record.fish_id);
    locked->set_shown(!species || !record.discovered);
    if (!species) return;
    icon->sprite = species->sprite;
    title->text = species->name;
}

void aquarium_tile::refresh() {
    // The fish may have been discovered since the tile was made, so the lock is worked out again
    // from the record.
    locked->set_shown(!data->discovered);
    untoggle();
}

void aquarium_tile::toggle() {
    aquarium& screen = *ui_hud::instance->aquarium;
    screen.load_window(data);
    screen.vcam->hide();
    screen.vcam_fish->show();
    title->color = Color::black;
    bg->show();
    if (screen.current_aquarium_tile) screen.current_aquarium_tile->untoggle();
    screen.current_aquarium_tile = this;
}

void aquarium_tile::untoggle() {
    title->color = Color::white;
    bg->hide();
}

}  // namespace brinehold
