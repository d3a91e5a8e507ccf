#pragma once

#include "engine/backend/gl/store.h"
#include "engine/widgets/draw_list.h"

namespace brinehold::gl {

class WidgetPass {
public:
    /// How long to wait for pictures that have yet to be made. Those that miss a frame come in the next few.
    enum class Patience { one_frame, endless };

    explicit WidgetPass(Store& store);
    void draw(const DrawList& list, Surface screen, Patience patience);
    /// Whether the last `draw` was of the very same, and left nothing out.
    bool last_drew(const DrawList& list, Surface screen) const;

private:
    void load_pictures(const DrawList& list, Patience patience);

    Store& store_;
    Shader shader_;
    VertexArray vertices_;
    DrawList last_list_;
    Surface last_screen_{};
};

}  // namespace brinehold::gl
