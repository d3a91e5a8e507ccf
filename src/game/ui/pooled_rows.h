#pragma once

#include <algorithm>

#include "engine/widgets/rect.h"
#include "game/core/object_pooler.h"

namespace brinehold {

/// Gives a dialog's rows back to their pool and takes one for each item, filled by `fill(row, item)`.
template <class Row>
void list_rows(Refs<Row>& rows, objectPooler& pool, Rect& content, const auto& items, const auto& fill) {
    constexpr float pitch = 40, least_height = 150;
    for (const auto& row : rows) row->hide();
    rows.clear();

    float y = -pitch / 2;
    for (const auto& item : items) {
        Row& row = pool.take<Row>();
        row.object().set_parent(content.object());
        row.object().set_local_scale(1);
        row.rt->position = {0, y};
        fill(row, item);
        rows.push_back(row);
        y -= pitch;
    }
    content.size.y = std::max(-y, least_height);
    content.position.y = -content.size.y / 2;
}

}  // namespace brinehold
