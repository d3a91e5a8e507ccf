/*
 * Builds the settings page: a header with links and two extra buttons, above three groups of
 * tiles. A tap on a tile calls a `settings` method, and the label for the tile's value is kept in
 * a `settings` field. No value is written here, so the labels stay blank until other code fills
 * them.
 */
#include "game/ui/settings.h"

#include "game/online/mobile_services_manager.h"
#include "game/ui/ui_hud.h"
#include "stage/screens/hud/hud.h"

namespace brinehold {
namespace {

// The name goes in first, so tiles added to the returned card come below it.
Panel add_group(Panel groups, std::string name) {
    const Panel card = groups.card().padding(theme::margin, theme::margin);
    card.overline(std::move(name)).color(theme::brass);
    return card;
}

/// A tile that steps a setting on. Gives the label of its value.
Ref<Text> add_setting(Panel group, const Sprite& symbol, std::string name, Action<> step) {
    // The row as a whole takes the tap, and the chevron is only a sign of it. The tile grows, so
    // the tiles of a group share the height of their card.
    const Panel tile = group.row(10).grow().padding(theme::margin, 0).ground(theme::hull);
    tile.icon(symbol, 26).color(theme::lagoon);
    const Panel words = tile.column(0).pack(Pack::centre);
    words.caption(std::move(name));
    tile.icon(icon::chevron_right, 20).color(theme::mist);
    tile.tappable(std::move(step));
    // The value lands under the name, since both are in `words`; that the chevron was added to the
    // tile in between makes no difference.
    return words.text({}, theme::button);
}

void add_links(Panel row, MobileServicesManager& services) {
    // The check holds a reference to the address, not a copy, so a link appears once its address
    // is filled in and goes if it is emptied. It must therefore be given a string that outlives
    // the button, as the fields of `services` do, and never a temporary. The address decides only
    // whether the button shows; opening is up to the bound method.
    const auto add_link = [&](const char* name, const std::string& address, Action<> open) {
        show_while(row.button({}, name, std::move(open), Tone::quiet), [&address] { return !address.empty(); });
    };
    add_link("Community", services.social_app_page, BIND(services, social_link));
    add_link("Support", services.support_page, BIND(services, hyperlink_support));
    add_link("Terms", services.terms_page, BIND(services, hyperlink_terms));
    add_link("Privacy", services.privacy_page, BIND(services, hyperlink_privacy));
}

}  // namespace

void build_settings(Stage& stage) {
    auto& options = stage.single<settings>();
    // The page is built on the object that `options` already belongs to, so no separate object has
    // to be stored for it.
    const Panel page = menu_page(stage, options.object());
    const Panel header = page.row();
    header.title("Settings");
    add_links(header, stage.single<MobileServicesManager>());
    header.button(icon::cloud_upload, "Cloud save", BIND(options, toggle_cloud_save), Tone::quiet);
    // This is the one button on the page that is bound to the `ui_hud`.
    header.button(icon::gift, "Beta gift", BIND(stage.single<ui_hud>(), toggle_free_money), Tone::quiet);
    const Panel groups = page.row(theme::margin).grow();

    // Each of the three groups has five tiles, which keeps their rows level across the page. A
    // sixth in one group would make its tiles lower than those beside it.
    const Panel play = add_group(groups, "Playing");
    options.controls = add_setting(play, art::ship_wheel(), "Steering", BIND(options, toggle_controls));
    options.measurements = add_setting(play, icon::ruler, "Units", BIND(options, toggle_measurements));
    options.gender = add_setting(play, icon::account, "Captain", BIND(options, toggle_gender));
    options.vibrate = add_setting(play, icon::vibrate, "Vibration", BIND(options, toggle_vibrate));
    options.screenshot_mode = add_setting(play, icon::camera, "Screenshot mode", BIND(options, toggle_screenshot_mode));

    const Panel world = add_group(groups, "Sea and sound");
    // For a new setting, add a field for its label and a method that steps it on, and make the
    // tile in the group where it belongs.
    options.time_of_day = add_setting(world, icon::weather_sunset, "Time of day", BIND(options, toggle_time_of_day));
    options.waves_mode = add_setting(world, art::waves(), "Waves", BIND(options, toggle_wave_mode));
    options.seagulls = add_setting(world, art::gull(), "Seagulls", BIND(options, toggle_seagulls));
    options.sound = add_setting(world, icon::volume_high, "Sound", BIND(options, toggle_sound));
    options.music_mode = add_setting(world, icon::music_note, "Harbour music", BIND(options, toggle_music));

    const Panel looks = add_group(groups, "Graphics");
    options.quality = add_setting(looks, icon::monitor, "Quality", BIND(options, toggle_quality));
    options.draw_distance = add_setting(looks, icon::binoculars, "Draw distance", BIND(options, toggle_draw_distance));
    options.light_settings = add_setting(looks, icon::flashlight, "Boat lights", BIND(options, toggle_light_settings));
    options.aa_mode = add_setting(looks, icon::blur, "Anti-aliasing", BIND(options, toggle_aa));
    options.ao_mode = add_setting(looks, icon::box_shadow, "Ambient occlusion", BIND(options, toggle_ao));
}

}  // namespace brinehold
