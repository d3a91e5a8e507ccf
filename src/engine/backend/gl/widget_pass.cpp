/*
 * Draws a list of widgets in batches, each clipped and with at most one picture, and remembers the
 * list so that last_drew can tell whether drawing it again would change anything. load_pictures
 * runs first and makes as many new pictures as time allows; draw then passes over batches whose
 * picture the store does not hold. While one is not held, last_drew answers false.
 */
#include "engine/backend/gl/widget_pass.h"

#include <algorithm>
#include <chrono>
#include <tuple>

namespace brinehold::gl {
namespace {

// Limits when a picture may be started, not how long it takes: one begun just before the deadline
// is still finished.
constexpr std::chrono::milliseconds time_for_new_pictures{5};

// `u_pixel` is 2 / size, so on a screen 800 wide x = 400 lands at 400 * 0.0025 - 1 = 0, the
// middle. Nothing is flipped: y runs upwards.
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

bool WidgetPass::last_drew(const DrawList& list, Surface screen) const {
    const auto corner = [](const DrawList::Vertex& v) { return std::tie(v.position, v.uv, v.color); };
    const auto batch = [](const DrawList::Batch& b) { return std::tie(b.texture, b.clip, b.vertex_count); };
    return screen == last_screen_ && std::ranges::equal(list.vertices, last_list_.vertices, {}, corner, corner) &&
           std::ranges::equal(list.batches, last_list_.batches, {}, batch, batch) &&
           std::ranges::all_of(list.batches, [&](const DrawList::Batch& b) { return store_.holds(b.texture); });
}

void WidgetPass::load_pictures(const DrawList& list, Patience patience) {
    const auto deadline = std::chrono::steady_clock::now() + time_for_new_pictures;
    for (const DrawList::Batch& batch : list.batches) {
        // One that has been edited, as the pages of glyphs are, has its pixels already.
        const bool made = batch.texture && batch.texture->version() > 0;
        if (made || patience == Patience::endless || std::chrono::steady_clock::now() < deadline)
            store_.picture(batch.texture);
    }
}

void WidgetPass::draw(const DrawList& list, Surface screen, Patience patience) {
    using Corner = DrawList::Vertex;
    load_pictures(list, patience);
    // Kept before the early return, so an empty list counts as drawn too. The copy also holds on
    // to its textures, so the pointers last_drew compares cannot be reused for others.
    last_list_ = list;
    last_screen_ = screen;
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
        if (clip.empty() || !store_.holds(batch.texture)) continue;
        // Rounding both edges, not the size, lets two clips that share an edge at 10.4 meet at
        // pixel 10 without gap or overlap.
        const Size low{glm::round(clip.min)}, high{glm::round(clip.max)};
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        Program& program = shader_.use({batch.texture != nullptr});
        program.set("u_pixel", Vec4{2.0f / Vec2{screen.size}, 0, 0});
        if (batch.texture) program.set("u_picture", store_.picture(batch.texture), 0);
        vertices_.draw(batch.first_vertex, batch.vertex_count);
    }
    // Left on, the last batch's clip would also cut off later clears and draws.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace brinehold::gl
