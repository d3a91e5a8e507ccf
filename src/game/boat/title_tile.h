#pragma once

#include "engine/scene/object.h"

namespace brinehold {

/// A pooled heading in a list.
class title_tile : public Component {
public:
    Ref<Rect> rt;
    Ref<Text> title;
};

}  // namespace brinehold
