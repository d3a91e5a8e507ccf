/*
 * Lays the journal out as a column of day rows of differing height. Each row measures its own text
 * and sizes itself, then the page places it under the one before and moves a running offset down
 * by its height.
 */
#include "game/career/journal.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/widgets/widgets.h"
#include "game/career/career_manager.h"
#include "game/core/object_manager.h"
#include "game/ui/row_stack.h"

namespace brinehold {
namespace {

/// Above and below a day's lines.
constexpr float text_margin = 25;

}  // namespace

void journal_tile::load_metadata(DateTime d, const std::vector<std::string>& lines) {
    date->text = fmt::format("{}/{}", d.month(), d.day());
    log->text.clear();
    for (const std::string& line : lines) log->text += line + "\n\n";

    // Measured once the text is set, since the height follows from it. A text 100 high gives a row
    // 150 high with the log at y -75.
    const float height = log->preferred_height();
    rt->size.y = height + 2 * text_margin;
    log_rt->size.y = height;
    log_rt->position.y = -height / 2 - text_margin;
}

void journal::load_metadata() {
    release_rows(journal_tiles);
    const std::vector<log_entry>& days = CareerManager::instance->journal_list;
    empty->set_shown(days.empty());

    // Runs downwards from 0: rows 150 and 80 high get y -75 and -190, and the list becomes 230
    // high.
    float top = 0;
    for (const log_entry& day : days) {
        auto& tile = ObjectManager::instance->journal_tile->take<journal_tile>();
        // Parented first, because its width decides how its lines wrap.
        tile.object().set_parent(content_rt->object());
        tile.load_metadata(day.date, day.logs);
        tile.rt->position = {0, top - tile.rt->size.y / 2};
        top -= tile.rt->size.y;
        journal_tiles.emplace_back(tile);
    }
    set_list_height(*content_rt, -top);
}

}  // namespace brinehold
