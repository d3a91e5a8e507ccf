#include "engine/backend/gl/widget_pass.h"

namespace brinehold::gl {
namespace {

constexpr const char* vertex_shader = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec4 u_pixel;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    gl_Position = vec4(a_position * u_pixel.xy - 1.0, 0.0, 1.0);
})";

constexpr const char* fragment_shader = R"(
uniform sampler2D u_picture;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
#ifdef TEXTURED
    // The bias keeps a picture that is shown a little smaller than it is from going soft.
    o_color = texture(u_picture, v_uv, -0.5) * v_color;
#else
    o_color = v_color;
#endif
})";

}  // namespace

WidgetPass::WidgetPass(Store& store) : store_(store), shader_(vertex_shader, fragment_shader, {"TEXTURED"}) {}

void WidgetPass::draw(const DrawList& list, Surface screen) {
    using Corner = DrawList::Vertex;
    screen.bind();
    if (list.vertices.empty()) return;
    vertices_.load(
        list.vertices,
        {{2, offsetof(Corner, position)}, {2, offsetof(Corner, uv)}, {4, offsetof(Corner, color), GL_UNSIGNED_BYTE}},
        GL_STREAM_DRAW);
    State{.blend = true}.apply();
    glEnable(GL_SCISSOR_TEST);
    for (const DrawList::Batch& batch : list.batches) {
        const Area clip = batch.clip.overlap({Vec2{0}, screen.size});
        if (clip.empty()) continue;
        const Size low{glm::round(clip.min)}, high{glm::round(clip.max)};
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        Program& program = shader_.use({batch.texture != nullptr});
        program.set("u_pixel", Vec4{2.0f / Vec2{screen.size}, 0, 0});
        if (batch.texture) program.set("u_picture", store_.picture(batch.texture), 0);
        vertices_.draw(batch.first_vertex, batch.vertex_count);
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace brinehold::gl
