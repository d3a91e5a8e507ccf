/*
 * Places each row at a running offset, then sizes the list to the space used.
 */
#include "game/ui/row_stack.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace brinehold {

void RowStack::place(Object& row) {
    row.set_parent(content_.object());
    row.set_local_scale(1);
    row.widget()->position = {0, y_};
    y_ -= pitch_;
}

// From -30 with a pitch of 55, three rows leave `y_` at -195 and the content 195 high.
void RowStack::finish(float least_height) { set_list_height(content_, std::max(-y_, least_height)); }

void set_list_height(Rect& content, float height) {
    content.size.y = height;
    // A pivot at the top, 1, gives position 0; a pivot of 0.5 with height 400 gives -200.
    content.position.y = -height * (1 - content.pivot.y);
}

}  // namespace brinehold
