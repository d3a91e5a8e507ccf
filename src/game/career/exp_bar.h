#pragma once

#include "engine/scene/component.h"

namespace brinehold {

/// Shows one experience track. Any of its texts and objects may be absent.
class exp_bar : public Component {
public:
    bool sport_fishing = false;
    Ref<Text> level_current, title, level_upper, level_lower, exp_total, ratio;
    Ref<Image> bar;
    /// Shown from a level-up until the next `flush`.
    Ref<Object> bar_explode, level_up;
    /// One for each hundred levels; a bar has all five or none.
    Ref<Object> stars_1, stars_2, stars_3, stars_4, stars_5;

    /// Shows the track as its fill has got to, or as it is stored when none is under way.
    void flush();
    void update_labels();
    void explode();
    void update_bar(float fill);
    void update_exp_total(int exp);
    void update_exp_ratio(int exp);

private:
    void update_stars(int level);
};

}  // namespace brinehold
