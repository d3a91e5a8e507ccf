/*
 * Makes the picture of a species by building its model and passing it to the portrait painter. The
 * look is read straight away and kept by the texture's callback, so that modelling and painting
 * can wait until the pixels are wanted.
 */
#include "stage/models/fish/species_icon.h"

#include "engine/storage/content.h"
#include "stage/models/fish/fish_mesh.h"
#include "stage/models/fish/fish_skin.h"
#include "stage/models/fish/portrait.h"
#include "stage/models/fish/shellfish.h"

namespace brinehold {
namespace {

// The texture is declared with this size before its bitmap exists, so both must use it.
constexpr int icon_width = 400, icon_height = 320;

Bitmap draw_fish(const FishLook& look) {
    MeshBuilder m;
    model_fish(m, look);
    // The slimmer the fish, the more steeply it leaps, so that it fills the picture.
    const float leap = lerp(32, 8, inverse_lerp(20, 60, look.back[3] + look.belly[3]));
    // Applied from right to left: the fish is turned nearly side-on, then tipped to show its back,
    // then tilted in the picture.
    const Quat pose = angle_axis(-leap, axis::forward) * angle_axis(-look.seen_from_above.value_or(4), axis::right) *
                      angle_axis(-100, axis::up);
    return draw_portrait(m.geometry(), pose, icon_width, icon_height, [&](int slot, Vec2 uv) {
        return slot == fish_slot::skin   ? skin_color(look, uv)
               : slot == fish_slot::fins ? fin_ray_color(uv)
                                         : Color::white;
    });
}

Bitmap draw_shellfish(const ShellfishLook& look) {
    MeshBuilder m;
    model_shellfish(m, look);
    return draw_portrait(m.geometry(), angle_axis(look.tilt.value_or(0), axis::forward), icon_width, icon_height);
}

template <class Look>
Sprite lazy_icon(Look look, Bitmap (*draw)(const Look&)) {
    // The callback outlives this call, so it owns the look.
    return std::make_shared<Texture>(icon_width, icon_height, [look = std::move(look), draw] { return draw(look); });
}

}  // namespace

Sprite species_icon(const Content& content, const std::string& id, fish_type type) {
    if (type == fish_type::fish) return lazy_icon(read_fish_look(content, id), draw_fish);
    return lazy_icon(content.read<ShellfishLook>("looks/shellfish/" + id), draw_shellfish);
}

}  // namespace brinehold
