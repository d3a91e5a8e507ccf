#pragma once

#include "engine/scene/component.h"

namespace brinehold {

/// One species on the receipt.
class receipt_entry : public Component {
public:
    Ref<Rect> rt;
    Ref<Text> label, cash, lbs;
};

/// The receipt of a sale. Entering the screen pays it.
class results : public Component {
public:
    Ref<Text> marina, number, date, total, contract_progress;
    Refs<receipt_entry> receipt_entries;
    Ref<Text> receipt_total;
    /// The line for what the total exceeds the rows by.
    Ref<Object> bonus;
    Ref<Text> bonus_total;
    Ref<Object> crew_cut;
    Ref<Text> crew_cut_total, crew_cut_label;
    Ref<Rect> content_receipt;
    /// Pounds sold.
    int grand_total = 0;
    /// Dollars to pay, with any bonus.
    float grand_total_price = 0;
    float crew_cut_price = 0;

    /// Copies the sale screen's rows, so it runs before they leave the hold.
    void load_receipt();
    void load_metadata();
    void toggle_continue();

private:
    void take_crew_cut();
    void burst_dollars();

    /// What the receipt's rows add up to.
    float rows_price_ = 0;
};

}  // namespace brinehold
