#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace brinehold {

class fishing_gear_data;
class fishing_profile;

/// A chance of 0..1 as it reads on a gauge: "1.25%".
std::string chance_text(float chance);

/// A bar with a title and a value. A change shows as a red or green stretch that the bar then closes.
class guage : public Component {
public:
    Ref<Text> title;
    Ref<Image> bar;
    /// The change, behind `bar`.
    Ref<Image> bar_secondary;
    Ref<Object> flash_red;
    /// The value, in words.
    Ref<Text> guage_ratio;
    float target_ratio = 0, current_ratio = 0;
    /// A change is under way.
    bool guage_lerp = false;
    /// How far it still had to go in the last frame.
    float delta = 0;

    void set_target(float value);
    void snap_target(float value);
    void flash();
    /// Shows one stat: "max_health", "health", "max_tension", "max_tension_lure", "action", "cast_power",
    /// "gear_ratio", "line_length", "gear_segments", "luck", "trophy_chance" or "legendary_chance".
    void load_fishing_gear_data(const fishing_gear_data& data, std::string_view parameter);
    /// Shows one of the last three, for a whole rig.
    void load_fishing_profile(const fishing_profile& profile, std::string_view parameter);

    void on_update() override;

private:
    void show_stat(const char* name, float fill, const std::string& value = {});
    void show_chance(std::string_view parameter, float luck, float trophy, float legendary);
};

}  // namespace brinehold
