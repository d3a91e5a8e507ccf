#pragma once

#include "engine/backend/gl/store.h"
#include "engine/widgets/draw_list.h"

namespace brinehold::gl {

class WidgetPass {
public:
    explicit WidgetPass(Store& store);
    void draw(const DrawList& list, Surface screen);

private:
    Store& store_;
    Shader shader_;
    VertexArray vertices_;
};

}  // namespace brinehold::gl
