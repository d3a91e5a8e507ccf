#pragma once

#include <string>

#include "engine/scene/component.h"

namespace brinehold {

class guage;

enum class stat_type {
    crew,
    hull,
    storage,
    fuel_capacity,
    gear_capacity,
    fish_quota,
    crustacean_quota,
    shellfish_quota,
};

/// One stat of the current boat, with the button that buys its next level.
class level_stat_tile : public Component {
public:
    stat_type type = stat_type::crew;
    Ref<Image> icon;
    Ref<Text> level, description;
    /// What the next level does: an ordinary one, and the last.
    std::string description_text, description_text_max_out;
    /// The price of the last level, which only gold buys.
    Ref<Text> gold_amount;
    Ref<brinehold::guage> guage;
    Ref<Button> button_level_up;
    Ref<Object> plus_sign;

    void load_metadata();
    void toggle_level_up();

protected:
    virtual void show_unlimited_quota();

private:
    void show_no_crew();
    bool pay_for_level(int current_level);
};

/// A stat tile of the captain's page, which words a full quota its own way.
class avatar_stat_tile : public level_stat_tile {
protected:
    void show_unlimited_quota() override;
};

}  // namespace brinehold
