#include "stage/screens/zones/chart_labels.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "game/zones/map_menu.h"
#include "game/zones/pin.h"
#include "game/zones/pop_up_pin.h"

namespace brinehold {

namespace {

/// Pixels between a name and whatever it keeps clear of.
constexpr float gap = 3;
/// Rounds of sliding, each of which moves a marker off every one that it lies on.
constexpr int slide_rounds = 3;

/// Lower goes first. None for a marker that has no name and is never slid.
std::optional<int> importance(pin_type type) {
    switch (type) {
        case pin_type::location: return 0;
        case pin_type::landmark: return 1;
        case pin_type::lighthouse: return 2;
        case pin_type::chest: return 3;
        case pin_type::region: return 4;
        default: return std::nullopt;
    }
}

struct Marker {
    pop_up_pin* pop_up;
    int rank;
    /// The disc, if it has one, and the name, if it has one.
    Rect *disc, *name;
    /// What the name says, which orders names of equal importance.
    std::string title;
};

bool clear_of(const Area& area, const std::vector<Area>& taken) {
    return std::ranges::none_of(taken, [&](const Area& other) { return !other.overlap(area).empty(); });
}

/// The same area turned over the line y = `axis`.
Area mirrored(const Area& area, float axis) {
    return {{area.min.x, 2 * axis - area.max.y}, {area.max.x, 2 * axis - area.min.y}};
}

/// How far a disc must go to lie on none of the `placed` ones. Discs are taken as circles.
Vec2 slide_off(const Area& disc, const std::vector<Area>& placed) {
    Vec2 offset{0};
    const float radius = disc.size().x / 2;
    for (int round = 0; round < slide_rounds; ++round) {
        bool moved = false;
        for (const Area& other : placed) {
            const Vec2 apart = disc.centre() + offset - other.centre();
            const float needed = radius + other.size().x / 2 + gap, distance = glm::length(apart);
            if (distance >= needed) continue;
            const Vec2 away = distance > 0.01f ? apart / distance : Vec2{0, -1};
            offset += away * (needed - distance);
            moved = true;
        }
        if (!moved) break;
    }
    return offset;
}

std::vector<Marker> markers_of(const map_menu& chart) {
    std::vector<Marker> markers;
    for (const Ref<pop_up_pin>& each : chart.pop_ups) {
        pop_up_pin& pop_up = *each;
        const std::optional<int> rank = importance(pop_up.pin->type);
        if (!rank || !pop_up.object().active()) continue;
        Marker& marker =
            markers.emplace_back(Marker{.pop_up = &pop_up, .rank = *rank, .disc = nullptr, .name = nullptr});
        switch (pop_up.pin->type) {
            case pin_type::chest: marker.disc = &pop_up.content_chest->get<Rect>(); break;
            case pin_type::region:
                marker.name = &pop_up.content_text->get<Rect>();
                marker.title = pop_up.content_text_value->text;
                break;
            default:
                marker.disc = &pop_up.content_location->get<Rect>();
                marker.name = pop_up.content_location_tag.get();
                marker.title = pop_up.content_location_name->text;
        }
    }
    std::ranges::stable_sort(markers, [](const Marker& a, const Marker& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.title < b.title;
    });
    return markers;
}

}  // namespace

void ChartLabels::on_late_update() {
    const std::vector<Marker> markers = markers_of(*chart);
    std::vector<Area> discs;
    for (const Marker& marker : markers) {
        if (!marker.disc) continue;
        const Area disc = marker.disc->screen_area();
        const Vec2 offset = slide_off(disc, discs);
        Rect& root = *marker.pop_up->rt;
        if (offset != Vec2{0}) root.set_screen_position(root.screen_position() + offset);
        discs.push_back({disc.min + offset, disc.max + offset});
    }

    std::vector<Area> taken;
    for (const Ref<Object>& each : keep_clear)
        if (each && each->active()) taken.push_back(each->get<Rect>().screen_area().grown(gap));
    // A boat's marker stands on its stalk wherever the boat is, often in front of the harbour that she came from.
    for (const Ref<pop_up_pin>& each : chart->pop_ups)
        if (each->content_boat_disc && each->content_boat_disc->object().active())
            taken.push_back(each->content_boat_disc->screen_area().grown(gap));
    for (const Marker& marker : markers) {
        if (!marker.name) continue;
        Rect& name = *marker.name;
        const bool region = marker.pop_up->pin->type == pin_type::region;
        if (region && !chart->button_labels->is_on()) continue;

        // A region's name lies over its place; any other is lifted above its disc or hung below it.
        const Area here = name.screen_area().grown(gap);
        std::vector<Area> places{here}, others = discs;
        if (marker.disc) {
            const Area own = marker.disc->screen_area();
            std::erase_if(others, [&](const Area& disc) { return glm::distance(disc.centre(), own.centre()) < 0.5f; });
            const Area flipped = mirrored(here, own.centre().y);
            places = name.position.y >= 0 ? std::vector{here, flipped} : std::vector{flipped, here};
        }
        const auto place = std::ranges::find_if(
            places, [&](const Area& area) { return clear_of(area, taken) && clear_of(area, others); });
        name.object().set_shown(place != places.end());
        if (place == places.end()) continue;
        if (marker.disc && (place->centre().y >= marker.disc->screen_area().centre().y) != (name.position.y >= 0))
            name.position.y = -name.position.y;
        taken.push_back(*place);
    }
}

}  // namespace brinehold
