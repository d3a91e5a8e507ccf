/*
 * Takes pictures of a test scene with an offscreen display. photograph() captures the scene as it
 * stands, while contact_sheet() has frame() aim the camera at one subject after another and tiles
 * the results. save() writes a picture as PNG.
 */
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/display.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/ocean.h"
#include "engine/graphics/sky.h"
#include "engine/storage/content.h"
#include "support/test_scene.h"

namespace brinehold {

/// A scene with a camera, a sun and a sky that can be photographed. The sea is there too, once it is shown.
class StudioTest : public SceneTest {
protected:
    StudioTest() : SceneTest({.content = &shipped_content()}) {
        sun.object().set_euler({45, 215, 0});
        sea.hide();
    }

    Bitmap photograph() { return display.capture(scene); }

    static void save(const Bitmap& picture, const std::string& file) {
        std::ofstream(file, std::ios::binary) << picture.to_png();
    }

    /// Each subject alone, filling a cell, once from each of the `views`: Euler angles of the camera.
    Bitmap contact_sheet(const std::vector<Object*>& subjects, int columns = 4, Vec2 cell = {400, 280},
                         const std::vector<Vec3>& views = {{16, -125, 0}}) {
        // Rounds up: 5 pictures in 4 columns give (5 + 3) / 4 = 2 rows.
        const int rows = (int(subjects.size() * views.size()) + columns - 1) / columns;
        Bitmap sheet(columns * int(cell.x), rows * int(cell.y), Color::black);
        camera.allow_msaa = true;
        // All are hidden first so that no subject shows up in another's cell. They stay hidden
        // afterwards.
        for (Object* subject : subjects) subject->hide();
        int place = 0;
        for (Object* subject : subjects) {
            subject->show();
            for (const Vec3& view : views) {
                frame(*subject, view, cell.x / cell.y);
                sheet.paste(display.capture_view(scene, camera, int(cell.x), int(cell.y)),
                            place % columns * int(cell.x), (rows - 1 - place / columns) * int(cell.y));
                ++place;
            }
            subject->hide();
        }
        return sheet;
    }

    Display display{{.size = {16, 16}, .offscreen = true}};
    Camera& camera = scene.add_object("camera").add<Camera>();
    Light& sun = scene.add_object("sun").add<Light>(Light::Type::directional, Color::hex(0xfff4de));
    Sky& sky = scene.add_object("sky").add<Sky>();
    Ocean& sea = scene.add_object("sea").add<Ocean>();

private:
    // Static because the constructor calls it for the base class, before this class's members
    // exist. The content is opened once per process, from beside the executable, whatever the
    // working directory.
    static Content& shipped_content() {
        static Content content(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content");
        return content;
    }

    void frame(const Object& subject, Vec3 view, float aspect) {
        constexpr float field_of_view = 26;
        const Quat facing = from_euler(view);
        std::optional<Bounds> seen;
        for (MeshRenderer* part : subject.find_all<MeshRenderer>()) {
            if (!part->mesh) continue;
            for (const Vertex& vertex : part->mesh->vertices()) {
                // Undoing the camera's rotation gives a box along the camera's own axes, so its x
                // and y extents are the width and height in view.
                const Vec3 point = glm::conjugate(facing) * part->object().to_world(vertex.position);
                // Starts the box at the first vertex, as one started at zero would always take in
                // the origin.
                if (!seen) seen = {point, point};
                seen->include(point);
            }
        }
        // With no vertices the camera stays as it was.
        if (!seen) return;
        const Vec3 half = seen->extents();
        // Fits the tighter of width and height with 8% to spare, and steps back further for depth.
        // Half extents of 2, 1 and 0 at aspect 1.43 give 1.08 * 1.4 / tan(13°), about 6.5.
        const float back =
            1.08f * std::max(half.x / aspect, half.y) / std::tan(radians(field_of_view / 2)) + half.z * 0.6f;
        camera.lens = {field_of_view, back / 20};
        camera.object().set_rotation(facing);
        camera.object().set_position(facing * (seen->centre() - axis::forward * back));
    }
};

}  // namespace brinehold
