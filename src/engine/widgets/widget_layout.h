#pragma once

#include "engine/widgets/rect.h"

namespace brinehold {

/// A widget that places its children or sizes itself to them.
class WidgetLayout : public Widget {
public:
    virtual void arrange() = 0;
};

/// Arranges every layout on and under the rectangle now, from the outside in, instead of later in the frame.
inline void rebuild_layout(Rect& rect) {
    for (WidgetLayout* layout : rect.object().find_all<WidgetLayout>()) layout->arrange();
}

}  // namespace brinehold
