#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace brinehold {

class boat_point_tile;
class fish_tile;
class marina_tile;
class RowStack;
class title_tile;
struct metadata;

/// The chart's page about one marina: its berths and what it pays.
class marina_selection : public Component {
public:
    /// Its marina is the one that the page shows.
    Ref<brinehold::marina_tile> marina_tile;
    Ref<Object> boat_list, market_prices;
    Refs<boat_point_tile> boat_point_tiles;
    Refs<title_tile> title_tiles;
    Refs<fish_tile> fish_tiles;
    /// Holds the rows of prices.
    Ref<Rect> content;
    /// Keeps taps from reaching the chart.
    Ref<Object> barrier;

    void load_metadata();
    /// Returns the rows to their pools and hides the page.
    void unload();

private:
    void add_prices(const std::string& heading, const std::vector<metadata*>& traded, RowStack& list);
};

}  // namespace brinehold
