#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/core/catalogue_types.h"

namespace brinehold {

class fishing_gear_data;
struct metadata;

/// The most that a fish of the size class can weigh, in pounds; 0 if it is no size class.
float legendary_weight(fish_size size);

/// Five bars, lit for the sizes of fish that a lure takes or that a species comes in.
class guage_fish_size : public Component {
public:
    Ref<Text> title, value;
    /// From very small to very large.
    Ref<Image> bar_1, bar_2, bar_3, bar_4, bar_5;
    std::array<Ref<Image>*, 5> bars() { return {&bar_1, &bar_2, &bar_3, &bar_4, &bar_5}; }

    void load(const fishing_gear_data& lure);
    void load(const metadata& species);
    void turn_on(int size);

private:
    void show_range(fish_size size, int overflow);
};

}  // namespace brinehold
