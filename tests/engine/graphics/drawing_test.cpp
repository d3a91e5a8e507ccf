#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/waves.h"
#include "support/studio.h"

namespace brinehold {
namespace {

class DrawingTest : public StudioTest {
protected:
    /// A square that faces a camera at zero.
    MeshRenderer& add_card(Vec3 centre, float side, MaterialPtr material) {
        const float half = side / 2;
        MeshBuilder m;
        m.quad({-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0});
        return add_model(scene.add_object(), "card", m.build(), std::move(material), centre);
    }
    Color seen_at(const Bitmap& picture, Vec3 point) const {
        const Vec3 pixel = camera.world_to_screen(point);
        return picture.get(int(pixel.x), int(pixel.y));
    }
    Color seen_at(Vec3 point) { return seen_at(photograph(), point); }
};

#define EXPECT_COLOR(actual, ...) EXPECT_LT(glm::distance((actual).rgb(), Vec3(__VA_ARGS__)), 0.03f)

TEST_F(DrawingTest, MaterialsCoverBlendAndAddInOrder) {
    add_card({2, 1, 9}, 1, unlit_material({0, 0, 1, 0.5f}));
    add_card({2, 1, 10}, 2, unlit_material(Color::red));
    add_card({2, 1, 11}, 2, unlit_material(Color::white));
    EXPECT_COLOR(seen_at({2, 1, 9}), 0.5f, 0, 0.5f);
    MeshRenderer& glow = add_card({2, 1, 8}, 2, additive_material({0, 1, 0, 0.5f}));
    EXPECT_COLOR(seen_at({2, 1, 9}), 0.5f, 0.5f, 0.5f);
    glow.object().layer = 3;
    camera.cull_distances[3] = 5;
    EXPECT_COLOR(seen_at({2, 1, 9}), 0.5f, 0, 0.5f);
}

TEST_F(DrawingTest, DecalsLieOverThePaintWhereTheirMappingPutsThem) {
    const MaterialPtr paint = unlit_material(Color::red);
    const TexturePtr patch = std::make_shared<Texture>(Bitmap(4, 4, Color::white));
    paint->decals = {{{patch, Color::green, {2, 1}}, {patch, Color::blue, {1, 2}, {0, -1}}}};
    add_card({0, 0, 10}, 4, paint);
    const Bitmap picture = photograph();
    EXPECT_COLOR(seen_at(picture, {1, -1, 10}), 1, 0, 0);
    EXPECT_COLOR(seen_at(picture, {-1, -1, 10}), 0, 1, 0);
    EXPECT_COLOR(seen_at(picture, {-1, 1, 10}), 0, 0, 1);
}

TEST_F(DrawingTest, APictureEditedARowAtATimeShowsEveryChange) {
    const TexturePtr picture = std::make_shared<Texture>(Bitmap(4, 8, Color::white));
    picture->mipmaps = false;
    add_card({0, 0, 10}, 4, unlit_material(Color::white, picture));
    const auto paint_rows = [](Bitmap& bitmap, int first, int end, Color color) {
        for (int y = first; y < end; ++y)
            for (int x = 0; x < bitmap.width; ++x) bitmap.set(x, y, color);
    };
    const std::array heights{-1.75f, -0.25f, 1.75f};
    const auto expect_rows = [&](Vec3 bottom, Vec3 middle, Vec3 top) {
        const Bitmap seen = photograph();
        for (const auto& [height, color] : {std::pair{heights[0], bottom}, {heights[1], middle}, {heights[2], top}})
            EXPECT_COLOR(seen_at(seen, {0, height, 10}), color.r, color.g, color.b) << "at " << height;
    };
    expect_rows(Vec3{1}, Vec3{1}, Vec3{1});

    const std::uint32_t before = picture->version();
    paint_rows(picture->edit_rows(3, 4), 3, 4, Color::green);
    paint_rows(picture->edit_rows(7, 8), 7, 8, Color::blue);
    EXPECT_EQ(picture->rows_changed_since(before), std::pair(3, 8));
    EXPECT_EQ(picture->rows_changed_since(before + 1), std::pair(7, 8));
    EXPECT_EQ(picture->rows_changed_since(picture->version()), std::pair(0, 0));
    expect_rows(Vec3{1}, {0, 1, 0}, {0, 0, 1});

    paint_rows(picture->edit(), 0, 1, Color::red);
    EXPECT_EQ(picture->rows_changed_since(before + 1), std::pair(0, 8));
    paint_rows(picture->edit_rows(3, 4), 3, 4, Color::white);
    expect_rows({1, 0, 0}, Vec3{1}, {0, 0, 1});
}

TEST_F(DrawingTest, APictureOfOnlyAlphaIsWhiteWhereverItIsSolid) {
    // Three pixels to a row, which is no whole number of four bytes.
    Bitmap white = Bitmap::white(3, 8);
    white.paste(Bitmap(3, 4, Color::blue), 0, 0);
    EXPECT_EQ(white.get(2, 3), Color::white);
    EXPECT_EQ(white.get(2, 4), Color::white.with_alpha(0));
    const TexturePtr picture = std::make_shared<Texture>(std::move(white));
    picture->mipmaps = false;
    const MaterialPtr glass = unlit_material(Color::white, picture);
    glass->blend = Blend::transparent;
    add_card({0, 0, 11}, 6, unlit_material(Color::red));
    add_card({0, 0, 10}, 4, glass);
    // Each row is half a metre high.
    const auto expect_rows = [&](const std::vector<Vec3>& colors) {
        const Bitmap seen = photograph();
        for (std::size_t row = 0; row < colors.size(); ++row) {
            const Vec3 seen_there = seen_at(seen, {0, -1.75f + 0.5f * float(row), 10}).rgb();
            EXPECT_LT(glm::distance(seen_there, colors[row]), 0.03f) << "row " << row;
        }
    };
    const Vec3 red{1, 0, 0};
    expect_rows({Vec3{1}, Vec3{1}, Vec3{1}, Vec3{1}, red, red, red, red});

    Bitmap& top = picture->edit_rows(6, 8);
    for (int x = 0; x < 3; ++x) top.set(x, 7, Color::green.with_alpha(0.5f));
    expect_rows({Vec3{1}, Vec3{1}, Vec3{1}, Vec3{1}, red, red, red, {1, 0.5f, 0.5f}});
}

TEST_F(DrawingTest, ASecondCameraDrawsIntoATexture) {
    Camera& second = scene.add_object().add<Camera>();
    second.target = render_texture(32, 32);
    second.culling_mask = 0;
    second.background = Color::green;
    add_card({0, 0, 10}, 4, unlit_material(Color::white, second.target));
    EXPECT_COLOR(seen_at({0, 0, 10}), 0, 1, 0);
}

TEST_F(DrawingTest, APictureThatCanBeMadeAgainIsKeptOnlyByTheRenderer) {
    int makes = 0;
    const auto counted = [&makes](Color fill) {
        return std::make_shared<Texture>(4, 4, [&makes, fill] { return ++makes, Bitmap(4, 4, fill); });
    };
    const TexturePtr made = counted(Color::green), kept = counted(Color::blue);
    kept->keeps_pixels = true;
    add_card({-2, 0, 10}, 2, unlit_material(Color::white, made));
    add_card({2, 0, 10}, 2, unlit_material(Color::white, kept));
    EXPECT_COLOR(seen_at({-2, 0, 10}), 0, 1, 0);
    EXPECT_COLOR(seen_at({2, 0, 10}), 0, 0, 1);
    EXPECT_EQ(makes, 2);
    // Only the one that lets go of its pixels makes them again when asked.
    EXPECT_EQ(made->bitmap().get(0, 0), Color::green);
    EXPECT_EQ(kept->bitmap().get(0, 0), Color::blue);
    EXPECT_EQ(makes, 3);

    // An edit cannot be made again, so the edited pixels stay, and are what is drawn.
    made->edit() = Bitmap(4, 4, Color::red);
    EXPECT_COLOR(seen_at({-2, 0, 10}), 1, 0, 0);
    EXPECT_EQ(made->bitmap().get(3, 3), Color::red);
    EXPECT_EQ(makes, 3);
}

TEST_F(DrawingTest, AShapeThatCanBeMadeAgainIsKeptOnlyByTheRendererUntilSomethingElseReadsIt) {
    int makes = 0;
    const MeshPtr card = make_mesh([&makes](MeshBuilder& m) {
        ++makes;
        m.quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0});
    });
    MeshRenderer& shown = add_model(scene.add_object(), "card", card, unlit_material(Color::green), {0, 0, 10});
    EXPECT_COLOR(seen_at({0, 0, 10}), 0, 1, 0);
    EXPECT_EQ(makes, 1);
    // Drawn again from the renderer's own copy, which is kept however long it goes undrawn: here for longer than
    // anything else would be, half a minute.
    shown.object().hide();
    for (int frame = 0; frame < 1900; ++frame) display.draw(scene);
    shown.object().show();
    EXPECT_COLOR(seen_at({0, 0, 10}), 0, 1, 0);
    EXPECT_EQ(card->bounds().size().x, 2);
    EXPECT_EQ(makes, 1);

    // Something else reads it, so it is made again, and from then on it keeps its geometry.
    EXPECT_EQ(card->vertices().size(), 4);
    EXPECT_EQ(makes, 2);
    EXPECT_FALSE(card->let_go());
    EXPECT_EQ(card->vertices().size(), 4);
    EXPECT_EQ(makes, 2);
    // Nor is a shape that was given or edited let go.
    EXPECT_FALSE(std::make_shared<Mesh>(Geometry{})->let_go());
    const MeshPtr edited = make_mesh([](MeshBuilder& m) { m.quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}); });
    edited->edit();
    EXPECT_FALSE(edited->let_go());
}

TEST_F(DrawingTest, PicturesNotDrawnForAWhileAreLetGoOnlyBeyondTheBudget) {
    int makes = 0;
    const auto counted = [&makes](int side, Color fill) {
        auto texture =
            std::make_shared<Texture>(side, side, [&makes, side, fill] { return ++makes, Bitmap(side, side, fill); });
        texture->mipmaps = false;
        return texture;
    };
    // Two small pictures fit the renderer's budget; two of 36 MB do not.
    for (const auto& [side, made_again] : {std::pair{64, false}, {2048 + 1024, true}}) {
        makes = 0;
        const TexturePtr first = counted(side, Color::green), second = counted(side, Color::blue);
        MeshRenderer& card = add_card({0, 0, 10}, 4, unlit_material(Color::white, first));
        EXPECT_COLOR(seen_at({0, 0, 10}), 0, 1, 0);
        card.materials = {unlit_material(Color::white, second)};
        for (int frame = 0; frame < 400; ++frame) photograph();
        card.materials = {unlit_material(Color::white, first)};
        EXPECT_COLOR(seen_at({0, 0, 10}), 0, 1, 0) << side;
        EXPECT_EQ(makes, made_again ? 3 : 2) << side;
        card.object().destroy();
    }
}

TEST_F(DrawingTest, TheDrawnSeaIsWithinFiveCentimetresOfTheHeightQuery) {
    sea.show();
    sea.waves().scale = 1.3f;
    sea.waves().choppiness = 1;
    run_seconds(3);
    camera.object().set_position({0, 9, 0});
    camera.object().set_euler({35, 0, 0});
    // Lines are drawn after the sea, so they show wherever it does not cover them.
    const auto add_line = [&](Vec3 at, Color color) {
        auto& line = scene.add_object().add<LineRenderer>(0.06f, color);
        line.points = {at - axis::right * 0.06f, at + axis::right * 0.06f};
        line.lit = false;
        return at;
    };
    std::vector<Vec3> above, below;
    for (float z = 8; z < 22; z += 1.3f) {
        above.push_back(add_line({-2, sea.height(-2, z) + 0.05f, z}, Color::red));
        below.push_back(add_line({2, sea.height(2, z) - 0.05f, z}, Color::red));
    }
    const Bitmap picture = photograph();
    const auto shows = [&](Vec3 point) { return seen_at(picture, point).b < 0.05f; };
    for (const Vec3& point : above) EXPECT_TRUE(shows(point)) << point.z;
    for (const Vec3& point : below) EXPECT_FALSE(shows(point)) << point.z;
}

TEST_F(DrawingTest, LetteringKeepsWithinItsRoom) {
    auto& name = scene.add_object().add<WorldText>(1.0f, 4.0f);
    name.set_text("A very long name for so small a <b>boat</b>");
    EXPECT_NEAR(name.mesh_to_draw(0)->bounds().size().x, 4, 1e-4f);
    name.set_text("Jo");
    EXPECT_NEAR(name.mesh_to_draw(0)->bounds().size().y, 1, 1e-4f);
}

}  // namespace
}  // namespace brinehold
