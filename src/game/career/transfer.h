#pragma once

#include <memory>
#include <string>

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

namespace brinehold {

class fish_tile;
class title_tile;
struct fish_data;

/// The screen on which the hold is sold.
class transfer : public Component {
public:
    /// What the bonus multiplies the money by, and what it costs in gold.
    static constexpr float bonus_factor = 1.1618f;
    static constexpr int bonus_gold = 10;

    /// The buying marina.
    Ref<Image> icon, flag_nation, flag_state;
    Ref<Text> title;
    Ref<Rect> content;
    Refs<title_tile> title_tiles;
    Refs<fish_tile> fish_tiles;
    /// The two forms of the bonus offer; exactly one is shown.
    Ref<Object> ref_SALE_AD, ref_SALE_GOLD;
    Ref<Text> ref_TEXT_BONUS_LABEL, ref_TEXT_TOTAL_LBS, ref_TEXT_TOTAL_CASH, ref_TEXT_TOTAL_BONUS;
    Ref<Typewriter> ref_TYPEWRITER_LBS, ref_TYPEWRITER_CASH, ref_TYPEWRITER_BONUS;
    /// The bonus on offer is the ad.
    bool VAR_ad_prepped = false;

    void load_metadata();
    void display_total();
    void toggle_set_max();
    void toggle_set_zero();
    void toggle_continue(bool bonus);
    void rewarded_ad_failed();
    /// Does nothing off the sale screen, where only an ad's late answer can call it.
    void process_transfer(bool bonus);
    /// Sells the whole catch of the finished auto-soak gear without showing this screen.
    void load_auto_soak_results();

private:
    struct Sale {
        int pounds = 0;
        float money = 0;
        /// "12 lbs of Blue Crab, 3 lbs of Bluefish"
        std::string goods;
    };

    void load_rows(const OrderedMap<std::shared_ptr<fish_data>>& stacks, Ref<transfer> owner);
    void offer_bonus(bool by_ad);
    Sale chosen() const;
    void deliver_rows();
    void settle(const Sale& sale, const std::string& seller, const std::string& ending);
};

}  // namespace brinehold
