#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"
#include "game/career/chest_rewards.h"

namespace brinehold {

/// The store, where gold buys chests and blue-chip tokens.
class purchase : public Component {
public:
    struct TokenPack {
        int tokens, gold;
    };
    static constexpr int basic_chest_gold = 10, pro_chest_gold = 25, elite_chest_gold = 100;
    static constexpr TokenPack small_pack{20, 100}, medium_pack{50, 200}, large_pack{100, 300};
    static constexpr int tidepost_reward_gold = 3;

    // The pages and their tabs' highlights, which the screen machine switches.
    Ref<Object> gold, cash, chests, earn_gold, blue_chip;
    Ref<Object> button_gold_quad, button_cash_quad, button_chests_quad, button_earn_gold_quad, button_blue_chip_quad;
    Ref<Object> basic_chest_timer;
    Ref<Text> basic_chest_timer_text;
    /// Shown while chests of the kind are waiting, which open for free.
    Ref<Object> claim_basic, claim_pro, claim_elite;
    /// The rating tile, and the tile that follows it once the game has been rated.
    Ref<Object> center_tile_rating, social_page;
    /// Until the timed chest.
    TimeSpan timespan;
    /// The sibling game's store pages.
    std::string app_link_tidepost_ios, app_link_tidepost_android;

    void load_metadata();
    void on_update() override;

    void toggle_gold();
    void toggle_cash();
    void toggle_chests();
    void toggle_earn_gold();
    void toggle_blue_chip();

    void toggle_basic_chest();
    void toggle_pro_chest();
    /// Always buys one, and opens it with any that are waiting.
    void toggle_elite_chest();
    /// Opens the elite chests that were paid for and left unopened.
    void claim_elite_chests();
    void toggle_auto_soak_20() { buy_tokens(small_pack); }
    void toggle_auto_soak_50() { buy_tokens(medium_pack); }
    void toggle_auto_soak_100() { buy_tokens(large_pack); }
    void toggle_center_tile();
    void toggle_tidepost();

    /// The sibling game's page on this platform.
    const std::string& tidepost_link() const;

private:
    bool buy_chest(chest_type kind, int price);
    void buy_tokens(TokenPack pack);
};

}  // namespace brinehold
