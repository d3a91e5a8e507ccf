/*
 * Builds two pages of the upgrade screen: a viewer that shows one item of gear at a time with its
 * figures and purchase buttons, and an inventory list of owned gear. The model is not drawn here;
 * the gear stand supplies a texture that the viewer's frames display. All changing widgets are
 * stored in the `upgrade` object, to whose handlers the viewer's buttons are bound. Inventory rows
 * come from a pool, and each has a tile component that answers its own buttons.
 */
#include "engine/audio/audio.h"
#include "engine/scene/animator.h"
#include "game/career/inventory_tile.h"
#include "game/career/upgrade.h"
#include "game/core/gear_data.h"
#include "game/core/object_manager.h"
#include "game/ui/guage.h"
#include "stage/screens/career/career_screens.h"
#include "stage/world/gear_stand.h"

namespace brinehold {
namespace {

// Used both for the card and for the space kept free beside it, so that the two always agree.
constexpr float card_width = 350;

Panel add_model_frame(Panel area, const TexturePtr& view, float side) {
    const Panel frame = area.box("model frame").size(side, side).ground(theme::abyss, 6, theme::brass);
    // The picture is inset by 4 on every side, which leaves the frame's edge visible around it.
    frame.picture(view).stretch(4);
    return frame.hidden();
}

/// The viewed engine idles, and is gunned once.
void add_engine_sound(Panel viewer, upgrade& s) {
    Object& speaker = viewer.object().add_child("engine sound");
    auto& sound = speaker.add<AudioSource>();
    sound.loop = true;
    auto& animator = speaker.add<Animator>();
    // The channels refer to the audio source directly. That works after this function returns
    // because the source and the animator sit on the same object.
    const auto pitch = animator.channel([&sound](float value) { sound.pitch = value; }, 1);
    const auto volume = animator.channel([&sound](float value) { sound.volume = value; });
    // Key times are fractions of 3.5 seconds: pitch and volume peak at about 0.9 seconds, the
    // pitch is back near idle at 2.1, and the volume goes on falling to the end. The sound loops,
    // so the engine keeps idling afterwards.
    animator.state("rev", 3.5f)
        .keys(pitch, {{0, 0.8f}, {0.25f, 1.7f}, {0.6f, 0.9f}})
        .keys(volume, {{0, 0.2f}, {0.25f, 0.6f}, {1, 0.15f}});
    s.audio = sound;
    s.audio_anim = animator;
}

void add_stats(Panel card, upgrade& s) {
    // The index is looked up afresh on each call, so the figure follows the arrows without being
    // told. The empty test has to come first, because no index is valid in an empty list; the
    // answer is then 0.
    const auto space = [&s] { return s.gear_data.empty() ? 0 : s.gear_data.at(s.gear_index)->profile.storage_cost; };
    const Panel takes = card.column();
    live(takes.stat({}, "Gear space needed"), [space] { return std::to_string(space()); });
    // The row needs both a visible gauge and a cost above zero: gear that costs 3 shows "3", and
    // gear that costs nothing shows no row at all.
    show_while(takes, [&s, space] { return s.guage->shown() && space() > 0; });

    // Gear and engines have different figures, so each kind has a column of its own, stored
    // separately so that either can be shown without the other.
    const Panel gear = card.column();
    s.info_gear = gear;
    s.guage_max_yield = gear.gauge("Holds up to", theme::lagoon);
    s.guage_deterioration_rate = gear.gauge("Wear for each haul", theme::coral);

    const Panel engine = card.column();
    s.info_engine = engine;
    s.guage_speed = engine.gauge("Speed", theme::brass);
    s.guage_reliability = engine.gauge("Reliability", theme::lagoon);
    s.guage_efficiency = engine.gauge("Efficiency", theme::kelp);
}

void add_actions(Panel card, upgrade& s) {
    const Panel row = card.row().height(theme::touch);
    // The buttons share the row's spare width by their `grow` values, so cash gets 3 parts to
    // gold's 2.2. The prices start empty and are written later through the texts kept below.
    const auto cash = row.price_button("Buy", Currency::cash, "", BIND(s, toggle_buy_cash)).grow(3);
    s.button_buy_cash = cash;
    s.cash = cash.its_text();
    const auto gold = row.price_button("Buy", Currency::gold, "", BIND(s, toggle_buy_gold), Tone::secondary).grow(2.2f);
    s.button_buy_gold = gold;
    s.gold = gold.its_text();
    s.button_install = row.primary_button(icon::wrench, "Install", BIND(s, toggle_install)).grow();
    s.button_installed = row.button(icon::check, "Installed", BIND(s, toggle_uninstall)).grow();
    // The label is only a starting text, since `requirement_text` gives access to it. The button
    // itself is kept too, so that it can be shown or hidden.
    const auto requirement = row.button(icon::lock, "RIG REQUIRED", BIND(s, toggle_requirement), Tone::danger).grow();
    s.requirement = requirement;
    s.requirement_text = requirement.its_text();
}

Object& build_inventory_tile(Object& parent) {
    Object& object = parent.add_child("inventory tile");
    const Panel row = list_row(object, 52);
    // The handlers below are bound to this row's own tile and not to the `upgrade` object, so a
    // press needs no search for the row it came from.
    auto& tile = object.add<inventory_tile>();
    tile.rt = object.widget();
    const Panel names = row.column(2).pack(Pack::centre).grow();
    tile.title = names.label();
    tile.star_rating = names.row().stars(13);
    tile.health = row.text({}, theme::button).right().width(56);

    const auto repair = row.button(icon::wrench, "$", BIND(tile, toggle_repair));
    tile.button_repair = repair;
    // The repair button's label doubles as the price, so "$" stands there only until an amount is
    // written.
    tile.repair_amount = repair.its_text();
    tile.button_sell = row.button({}, "Sell", BIND(tile, toggle_sell)).width(96);
    tile.button_modify = row.button({}, "Modify", BIND(tile, toggle_modify)).width(96);
    tile.button_abandon = row.button(art::buoy(), "Abandon at sea", BIND(tile, toggle_abandon), Tone::danger);
    return object;
}

}  // namespace

void build_gear_viewer(Stage& stage, Panel page) {
    auto& s = stage.single<upgrade>();
    const Panel viewer = page.box("viewer").hidden();
    s.viewer = viewer;
    add_engine_sound(viewer, s);

    // The right margin is the card's width plus the usual gap, so the models and arrows centre
    // themselves in what the card leaves free.
    const Panel beside = viewer.box().stretch(0, 0, card_width + theme::margin, 0);
    // The stand is built once and its texture goes to both frames, so they show the same view at
    // different sizes and places. Both start hidden.
    const TexturePtr view = build_gear_stand(stage);
    s.prop_window_center = add_model_frame(beside, view, 320);
    s.prop_window_side = add_model_frame(beside, view, 270).at(Anchor::left);
    const Panel arrows = beside.row(28).keep_places().at(Anchor::bottom);
    s.button_left = arrows.hud_button(icon::chevron_left, "Previous", BIND(s, toggle_gear_left)).keys({Key::left});
    s.button_right = arrows.hud_button(icon::chevron_right, "Next", BIND(s, toggle_gear_right)).keys({Key::right});

    const Panel card = viewer.card().width(card_width).at(Anchor::bottom_right).gap(10);
    s.gear_title = card.title();
    s.gear_rating = card.row().height(18).stars();
    s.gear_description = card.paragraph({}, {Font::regular, 16, theme::foam}).fit();
    s.gear_perks = card.caption().height(1);
    s.gear_price = card.number();
    add_stats(card, s);
    add_actions(card, s);
}

void build_gear_inventory(Stage& stage, Panel page) {
    auto& s = stage.single<upgrade>();
    const Panel card = page.card(Anchor::right, {540, 0}, "Gear inventory").hidden();
    s.inventory = card;
    s.inventory_content = card.list();
    // The notice belongs to the card and not to the list, so it never counts as one of the rows
    // and can be centred on the whole card.
    s.inventory_empty = card.label("No gear on board or at sea.").color(theme::mist).centred().at(Anchor::centre);

    auto& pools = stage.single<ObjectManager>();
    // The page itself makes no rows; it only leaves their builder with the pool.
    pools.inventory_tile = pools.add_pool(0, build_inventory_tile);
}

}  // namespace brinehold
