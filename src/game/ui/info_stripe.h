#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/boat/dock_navigation.h"
#include "game/ui/message_packet.h"
#include "game/ui/payment.h"

namespace brinehold {

class boat;
class fishing_gear_tile;
class guage;
class guage_fish_size;
class marina;
class objectPooler;
class order_tile;
class pin;
struct fish_data;
struct RewardCard;
class fishing_gear_data;
class fishing_profile;
struct metadata;

/// The message strip. Messages queue, and each stays until it is tapped. A dialog is not queued: it takes the place
/// of whatever is showing, and a message that it covered comes back afterwards.
class info_stripe : public Component {
public:
    // Fixed prices, which the windows print.
    static constexpr int drone_gold = 100, fishing_spot_gold = 50, downrigger_gold = 25, loadout_gold = 25;
    static constexpr int restock_blue_chips = 10;

    // ---- Messages

    /// With `post_event`, the callback runs once the card has closed; otherwise as it is tapped.
    void send_message(std::string str, Action<> on_tap = {});
    void send_message(Sprite sprite, std::string str, Action<> on_tap = {}, bool post_event = false);
    /// Shown as a flag.
    void send_message(TexturePtr texture, std::string str, Action<> on_tap = {}, bool post_event = false);
    void send_message(const metadata_achievement& data, Action<> on_tap = {}, bool post_event = false);
    /// Shown as completed.
    void send_message(std::shared_ptr<contract> completed, Action<> on_tap = {}, bool post_event = false);
    void send_yes_no(std::string str, Action<> callback_yes, Action<> callback_no = {});
    /// A card that pays when it is tapped. It lands on the disk with the rest of the frame's saves, and the payment
    /// and its removal land together, so that a card that has not paid is shown again at the next start.
    void send_reward(RewardCard card);
    /// Shows again the cards that had not paid when the game last stopped. A list that cannot be read is dropped, and
    /// the player told.
    void restore_unpaid();
    /// The cards still to pay, in the order in which they show.
    std::vector<RewardCard> unpaid() const;
    /// Those of a restored game in place of the running game's, which are gone with it. The card on screen closes as
    /// it would, but pays nothing.
    void replace_unpaid(const std::vector<RewardCard>& cards);
    /// The preference that keeps them.
    static constexpr const char* unpaid_key = "unpaid_messages";

    /// Shows the first message in the queue, or closes the strip if there is none.
    void queue_next();
    /// Closes the strip, which takes no input meanwhile.
    void toggle_stripe();
    /// Hides every window and opens the empty strip.
    void reset_windows();
    /// The card or its yes button was tapped.
    void callback();
    /// The no button was tapped.
    void callback_alt();
    /// The strip has closed.
    void finish_message();

    /// With the states "open" and "close".
    Ref<Animator> anim;
    /// Lies behind the windows that can be closed by tapping beside them.
    Ref<Button> guard;
    /// The tap area of a message card.
    Ref<Object> button;
    /// Every window, and the parts of them that only some openers show.
    Refs<Object> windows, optional_parts;
    std::deque<message_packet> queue;

    Ref<Object> text, picture, flag, yes_no;
    Ref<Text> text_message, picture_message, flag_message, yes_no_message;
    Ref<Image> picture_sprite, flag_texture;
    Ref<Object> achievement, achievement_completed, achievement_prompt;
    Ref<Image> achievement_stars;
    Ref<Text> achievement_title, achievement_description;
    Ref<Text> achievement_reward_gold, achievement_reward_cash, achievement_reward_exp;

    // ---- The boat and the dock

    void open_sell_dialog();
    void toggle_sell_yes();
    void toggle_sell_no();
    void open_mod_dialog();
    void toggle_mods_yes();
    void toggle_mods_no();
    void open_radio_menu();
    void toggle_tow();
    void toggle_time_machine();
    void toggle_find_contract();
    void open_tow_dialog();
    void toggle_tow_yes();
    void toggle_tow_no();
    void toggle_refuel();
    void toggle_save();
    /// Only for another boat that is at sea.
    void open_switch_boat(brinehold::boat& other);
    void toggle_switch_boat();
    void open_dump_fish(std::shared_ptr<brinehold::fish_data> stack);
    void toggle_dump_fish();
    void open_drone_purchase();
    void toggle_buy_drone();

    Ref<Object> sell, mod, tow, radio_menu, switch_boat, fish_dump, drone_purchase;
    /// Written by the maintenance screen.
    Ref<Text> sell_dialog;
    Ref<Text> tow_cash_value, tow_blue_chip_value;
    Ref<Text> radio_menu_contracts_slots, radio_menu_timemachine_blue_chip_value;
    Ref<Text> switch_boat_text, fish_dump_dialog;
    Ref<Image> fish_dump_icon;
    /// The boat on offer.
    Ref<brinehold::boat> boat;
    /// The stack to be dumped.
    std::shared_ptr<brinehold::fish_data> fish_data;

    // ---- The map and the species

    void open_port_dialog(brinehold::pin& location);
    void toggle_port_unlock();
    void toggle_port_go_here();
    void toggle_port_info();
    void open_landmark_dialog(Sprite icon, const std::string& title, const std::string& description);
    void open_fish_population_dialog();
    void toggle_fish_population_yes();
    void toggle_fish_population_no();
    void open_surge_dialog(brinehold::metadata& species);
    void toggle_fish_surge_yes();
    void open_super_soak_dialog();
    void toggle_super_soak_yes();
    void toggle_super_soak_no();
    void open_cancel_soak_dialog();
    void toggle_cancel_soak_yes();
    void open_fish_info(brinehold::metadata& species);
    /// Turns to the card's second page, and from there closes it.
    void toggle_fish_info();

    Ref<Object> port, port_prices, port_hud;
    Ref<Text> port_header, port_name, port_city, port_description, port_price_gold, port_price_cash;
    Ref<Image> port_logo, port_icon, port_flag_country, port_flag_state;
    Ref<Object> port_button_unlock, port_button_go_here, port_button_info;
    /// One for each berth.
    Ref<Image> port_circle_hud_general, port_circle_hud_A, port_circle_hud_B, port_circle_hud_C, port_circle_hud_D,
        port_circle_hud_E, port_circle_hud_F;
    BerthImages port_circles();
    /// The pin whose card is open.
    Ref<brinehold::pin> pin;

    Ref<Object> landmark, fish_population, fish_surge, super_soak, cancel_soak;
    Ref<Image> landmark_icon, fish_surge_icon;
    Ref<Text> landmark_title, landmark_description, fish_surge_header, fish_surge_value, super_soak_cost;
    /// The species of the surge on offer.
    brinehold::metadata* metadata = nullptr;

    Ref<Object> fish_info, fish_info_description, fish_info_details;
    Ref<Image> fish_icon, fish_star_icon;
    Ref<Text> fish_title, fish_description, fish_price, fish_depth, fish_bait, fish_gear;
    Ref<Text> fish_abundance, fish_migration;
    Ref<guage_fish_size> fish_size;

    // ---- Tackle

    void open_purchase_fishing_slot(std::shared_ptr<brinehold::fishing_profile> spot);
    void toggle_buy_fishing_spot();
    void open_downrigger_prompt();
    void toggle_buy_downrigger();
    /// Loadouts A to D are 0 to 3.
    void open_purchase_fishing_loadout(int index);
    void toggle_buy_fishing_loadout();
    void open_fishing_loadout_menu(int index);
    void update_fishing_loadout_display();
    void toggle_fishing_loadout_save();
    void toggle_fishing_loadout_load();
    /// Does nothing with no parts.
    void open_gear_inventory_dialog(std::vector<std::shared_ptr<fishing_gear_data>> parts);
    void update_gear_inventory_tiles();
    void toggle_install_fishing_gear();
    void open_fishing_gear_info();

    Ref<Object> fishing_spot, purchase_downrigger, fishing_loadout_purchase, fishing_loadout_menu;
    /// The spot on offer, or the loadout on show.
    std::shared_ptr<brinehold::fishing_profile> fishing_profile;
    int fishing_loadout_index = 0;
    Ref<Text> reel_title, reel_quantity, rod_title, rod_quantity;
    Ref<Text> lure_title, lure_quantity, line_title, line_quantity;

    Ref<Object> gear_inventory;
    Ref<Rect> gear_inventory_content;
    Refs<fishing_gear_tile> fishing_gear_tiles;
    std::vector<std::shared_ptr<fishing_gear_data>> gear_inventory_data;
    std::shared_ptr<fishing_gear_data> current_gear_inventory_data;

    /// The fields of one part in the gear information window.
    struct PartInfo {
        Ref<Text>& title;
        Ref<Image>& stars;
        Ref<guage>& health;
        Ref<guage>& max_tension;
    };
    PartInfo fgi_reel() { return {fgi_reel_title, fgi_reel_stars, fgi_guage_reel_health, fgi_guage_reel_max_tension}; }
    PartInfo fgi_rod() { return {fgi_rod_title, fgi_rod_stars, fgi_guage_rod_health, fgi_guage_rod_max_tension}; }
    PartInfo fgi_line() { return {fgi_line_title, fgi_line_stars, fgi_guage_line_health, fgi_guage_line_max_tension}; }
    PartInfo fgi_lure() { return {fgi_lure_title, fgi_lure_stars, fgi_guage_lure_health, fgi_guage_lure_max_tension}; }

    Ref<Object> fishing_gear_info;
    Ref<Text> fgi_reel_title, fgi_rod_title, fgi_line_title, fgi_lure_title;
    Ref<Image> fgi_reel_stars, fgi_rod_stars, fgi_line_stars, fgi_lure_stars;
    Ref<guage> fgi_guage_reel_health, fgi_guage_rod_health, fgi_guage_line_health, fgi_guage_lure_health;
    Ref<guage> fgi_guage_reel_max_tension, fgi_guage_rod_max_tension, fgi_guage_line_max_tension,
        fgi_guage_lure_max_tension;
    Ref<guage> fgi_guage_action, fgi_guage_line_length;
    Ref<guage_fish_size> fgi_guage_fish_size;
    Ref<Text> fgi_star_limitation;
    Ref<guage> fgi_guage_bigboy_chance, fgi_guage_trophy_chance, fgi_guage_legendary_chance;

    // ---- Contracts, levels and the rating

    /// An offer.
    void open_contract_dialog(std::shared_ptr<contract> offer);
    /// One that has been accepted.
    void open_contract_dialog_full(std::shared_ptr<contract> accepted);
    void open_contract_dialog_completed(std::shared_ptr<contract> completed);
    void toggle_contract_accept();
    void toggle_contract_cancel();
    void open_unlock_level_dialog(int level, bool sport_fishing);
    void toggle_buy_level_up();
    void open_rating_dialog();
    void toggle_star(int value);
    void toggle_send_rating();
    void open_send_message_dialog();
    void toggle_send_message();
    void toggle_cancel_send_message();
    void open_chest_info();

    Ref<Object> contract_posting, contract_posting_prompt, contract_posting_complete;
    Ref<Image> contract_posting_marina;
    Ref<Text> contract_posting_reward_cash, contract_posting_reward_exp;
    Ref<Rect> contract_posting_content;
    Ref<Object> contract_posting_button_decline, contract_posting_button_accept;
    Ref<Object> contract_posting_button_cancel_contract, contract_posting_button_return;
    Refs<order_tile> order_tiles;
    /// The contract that the buttons act on.
    std::shared_ptr<contract> contract_data;

    Ref<Object> level_up, rate, message, chest_info;
    Ref<Text> level_up_text;
    bool sport_fishing_level_up = false;
    int target_level = 0;
    Ref<Image> rate_star_1, rate_star_2, rate_star_3, rate_star_4, rate_star_5;
    std::array<Ref<Image>*, 5> rate_stars() {
        return {&rate_star_1, &rate_star_2, &rate_star_3, &rate_star_4, &rate_star_5};
    }
    int rate_star_value = 0;

private:
    enum class Guard { off, on };
    static constexpr float row_height = 40, least_list_height = 150;
    /// A part to choose is a row for a finger.
    static constexpr float part_row_height = 52;

    void post(message_packet packet);
    /// At most once.
    void run_callback(message_packet& packet);
    void save_unpaid();
    /// Takes an answered message off the queue, and runs its callback if that has not run yet.
    void retire_head();
    void open_window(Object& window, Guard beside = Guard::off);
    void show_achievement(const metadata_achievement& data);
    /// Sends a message that takes the dialog's place.
    void reply(std::string str);
    /// Pays, or gives way to the store.
    bool charge(Currency currency, int price);
    void show_port_kind(marina& place);
    void reward_new_marina(const marina& place);
    void finish_rod_purchase();
    void fill_contract_card(const contract& shown, objectPooler& rows);
    int levels_to_buy() const;

    /// The first message in the queue is what is showing, and not a dialog.
    bool showing_head_ = false;
    /// It has been answered, and leaves the queue whatever shows next.
    bool head_answered_ = false;
    bool closing_ = false;
    /// The cards being shown again are on the disk already.
    bool restoring_ = false;
};

}  // namespace brinehold
