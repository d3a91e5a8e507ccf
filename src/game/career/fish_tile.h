#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace brinehold {

class marina;
class receipt_entry;
class transfer;
struct fish_data;
struct metadata;

/// The species row of every price list and sale list. Only sale rows have a slider and an amount.
class fish_tile : public Component {
public:
    /// The sale screen that totals this row, if any.
    Ref<transfer> ref_PARENT;
    Ref<Rect> rt;
    metadata* m_data = nullptr;
    /// The catch being sold.
    std::shared_ptr<fish_data> f_data;
    /// Dollars a pound.
    float price_value = 0;
    Ref<Image> icon_fish;
    Ref<Text> name;
    Ref<Image> icon_market_indicator;
    Ref<Text> price, amount;
    /// How much of the catch there is.
    Ref<Text> stock;
    /// The share of the catch to sell.
    Ref<Slider> slider;

    /// At the species' average price.
    void load_metadata(metadata& data);
    void load_metadata_marina(metadata& data, marina& m);
    /// At the current marina's price.
    void load_metadata(std::shared_ptr<fish_data> data);
    void load_market_indicator();

    void toggle_info();
    void toggle_set_max() { set_share(1); }
    void set_zero() { set_share(0); }
    void update_slider();
    void UPDATE_DISPLAY();

    /// The pounds chosen, and what they pay.
    int calculate_total() const;
    float calculate_price_total() const { return price_value * float(calculate_total()); }
    /// A pooled row, for the caller to place.
    receipt_entry& print_receipt() const;

private:
    void load_row(metadata& species, float price_per_pound, std::shared_ptr<fish_data> stack);
    void set_share(float share);
    void show_amount();
};

/// How far a price is from the average, -3..3: one step beyond half a deviation, two beyond one, three beyond two.
int market_trend(float price, float average, float deviation);

}  // namespace brinehold
