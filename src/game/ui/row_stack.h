#pragma once

#include "engine/widgets/rect.h"
#include "game/core/object_pooler.h"

namespace brinehold {

/// Gives a list's rows back to their pools.
template <class Row>
void release_rows(Refs<Row>& rows) {
    for (const Ref<Row>& row : rows)
        if (row) row->hide();
    rows.clear();
}

/// Lays pooled rows down a scrolled list.
///
///     RowStack list(*content, -30, 55);
///     for (auto& day : days) list.add(*pool, tiles).load_metadata(day);
///     list.finish();
class RowStack {
public:
    /// `first_y` is where the first row's pivot goes, and `pitch` the step down to the next.
    RowStack(Rect& content, float first_y, float pitch) : content_(content), y_(first_y), pitch_(pitch) {}

    /// Takes a row from the pool, places it and enters it in `rows`.
    template <class Row>
    Row& add(objectPooler& pool, Refs<Row>& rows) {
        return add(pool.take<Row>(), rows);
    }
    template <class Row>
    Row& add(Row& row, Refs<Row>& rows) {
        place(row.object());
        rows.emplace_back(row);
        return row;
    }

    /// Where the next row would go.
    float y() const { return y_; }
    /// Makes the content reach down to where the next row would go, and scrolls it to its top.
    void finish(float least_height = 0);

private:
    void place(Object& row);

    Rect& content_;
    float y_, pitch_;
};

/// Sets the height of a scrolled list and scrolls it to its top.
void set_list_height(Rect& content, float height);

}  // namespace brinehold
