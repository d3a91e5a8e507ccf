#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace brinehold {

class fish_tile;
class marina;
class title_tile;
struct metadata;

/// The main menu's list of every species with its average price.
class market_prices : public Component {
public:
    Refs<title_tile> title_tiles;
    Refs<fish_tile> fish_tiles;
    Ref<Rect> content;
    /// Says that the list is limited to one marina's species.
    Ref<Object> barrier;

    void load_metadata();
    void load_metadata(marina& m);
    void unload();

private:
    using SpeciesList = std::vector<metadata*>;
    void list(const SpeciesList& crustaceans, const SpeciesList& fish, const SpeciesList& shellfish);
};

}  // namespace brinehold
