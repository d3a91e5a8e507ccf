#pragma once

#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace brinehold {

/// One day of the journal page, as tall as its lines.
class journal_tile : public Component {
public:
    Ref<Rect> rt;
    Ref<Text> date;
    Ref<Rect> log_rt;
    Ref<Text> log;

    void load_metadata(DateTime d, const std::vector<std::string>& lines);
};

/// The journal page of the main menu.
class journal : public Component {
public:
    Ref<Rect> content_rt;
    Ref<Object> empty;
    Refs<journal_tile> journal_tiles;

    void load_metadata();
};

}  // namespace brinehold
