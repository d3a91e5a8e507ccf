#pragma once

#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace brinehold {

/// "7h 5m 9s until quota/reward resets". Once the time has passed, the parts are negative.
std::string reset_countdown(TimeSpan left);

/// The menu's first page: the tip of the day and the time to the next reset.
class home : public Component {
public:
    Ref<Text> tip_of_the_day;
    std::vector<std::string> tips;
    /// Kept hidden.
    Ref<Object> button_social_login, button_social_login_reward, button_app_invite, button_app_invite_reward;
    Ref<Text> timer;
    TimeSpan timespan;

    void load_metadata();
    void toggle_map();
    void toggle_help_guide();

    void on_update() override;
};

}  // namespace brinehold
