#include "stage/models/shore/berth_models.h"

#include <fmt/format.h>

#include "engine/graphics/mesh_builder.h"
#include "stage/models/shore/palette.h"
#include "stage/world/harbour_plan.h"

namespace brinehold {

using namespace harbour_layout;

namespace {

std::string svg_color(Color c) {
    return fmt::format("#{:02x}{:02x}{:02x}", int(c.r * 255), int(c.g * 255), int(c.b * 255));
}

}  // namespace

MeshPtr pier_mesh() {
    static const MeshPtr mesh = make_mesh([](MeshBuilder& m) {
        m.color(shore::plank)
            .box({(quay_x + pier_end_x) / 2, pier_height, pier_z}, {pier_end_x - quay_x, 0.2f, pier_width});
    });
    return mesh;
}

MeshPtr dock_marker_mesh(Vec2 size) {
    return make_mesh([size](MeshBuilder& m) {
        constexpr float top = 0.9f;
        std::vector<Path> rows;
        Outline outline = rounded_rectangle(size, 2.5f, 3);
        outline.push_back(outline.front());
        for (const Vec2 corner : outline) rows.push_back({on_chart(corner, -0.2f), on_chart(corner, top)});
        m.paint([](Vec3 at, Vec3) { return Color::white.with_alpha(at.y < top / 2 ? 1 : 0); }).sheet(rows);
    });
}

TexturePtr logo_texture(const LogoPlan& logo) {
    return svg_texture(192, 192, [logo] {
        return fmt::format(
            R"svg(<svg viewBox="0 0 64 64" width="64" height="64"><circle cx="32" cy="32" r="31" fill="{1}"/>)svg"
            R"svg(<circle cx="32" cy="32" r="28.5" fill="{0}"/>)svg"
            R"svg(<circle cx="32" cy="32" r="25.5" fill="none" stroke="{1}" stroke-width="0.8"/>)svg"
            R"svg(<path transform="translate(11.6 11.6) scale(0.85)" d="{2}" fill="none" stroke="{1}" )svg"
            R"svg(stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round"/></svg>)svg",
            svg_color(logo.field), svg_color(logo.ink), logo.emblem);
    });
}

}  // namespace brinehold
