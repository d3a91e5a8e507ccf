#include "stage/screens/zones/chart_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "game/boat/boat.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_manager.h"
#include "game/core/object_pooler.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"
#include "game/zones/pin.h"
#include "game/zones/pop_up_pin.h"
#include "stage/screens/kit/theme.h"

namespace brinehold {

namespace {

/// Pixels between a name and whatever it keeps clear of.
constexpr float gap = 3;
/// Rounds of sliding, each of which moves a marker off every one that it lies on.
constexpr int slide_rounds = 3;
/// Canvas units, before the chart's zoom: where a boat's disc stands on its stalk, how wide it is, and from one disc to
/// the next in a bunch.
constexpr Vec2 stalk_top{0, 92};
constexpr float disc_diameter = 96, bunch_spacing = 104;
/// Canvas units over which a marker fades as it nears a button.
constexpr float fade_length = 14;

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

/// How far apart two areas lie; negative by as much as they overlap.
float separation(const Area& a, const Area& b) {
    return std::max({b.min.x - a.max.x, a.min.x - b.max.x, b.min.y - a.max.y, a.min.y - b.max.y});
}

/// Where each disc of a bunch stands from the first, nearest first: a honeycomb that grows upwards and to the sides,
/// and never down over the stalk and the boats' own place.
const std::vector<Vec2>& bunch_places() {
    static const std::vector<Vec2> places = [] {
        constexpr int rows = 5, columns = 6;
        constexpr float row_height = bunch_spacing * 0.8660254f;
        std::vector<Vec2> found;
        for (int row = 0; row < rows; ++row)
            for (int column = -columns; column <= columns; ++column)
                found.emplace_back((float(column) + 0.5f * float(row % 2)) * bunch_spacing, float(row) * row_height);
        std::ranges::stable_sort(found, [](Vec2 a, Vec2 b) {
            const float nearer = std::round(glm::length(a)) - std::round(glm::length(b));
            return nearer != 0                      ? nearer < 0
                   : std::abs(a.x) != std::abs(b.x) ? std::abs(a.x) < std::abs(b.x)
                                                    : a.x < b.x;
        });
        return found;
    }();
    return places;
}

bool shows_a_boat(const pop_up_pin& pop_up) {
    return pop_up.content_boat_disc && pop_up.content_boat->active() && pop_up.pin && pop_up.pin->boat;
}

/// What of a marker keeps clear of the buttons: a boat's disc, stalk and foot, or any other marker's disc; nothing of a
/// region's name, which fades at the edges by itself.
std::vector<Area> footprint(const pop_up_pin& pop_up) {
    if (shows_a_boat(pop_up)) {
        // The stalk hangs below the disc, and stands in the top bar while the disc is above the screen.
        std::vector<Area> parts;
        for (const Object* part : pop_up.content_boat->children())
            if (part->active()) parts.push_back(part->get<Rect>().screen_area());
        return parts;
    }
    for (const Ref<Object>& group : {pop_up.content_trap, pop_up.content_location, pop_up.content_waypoint,
                                     pop_up.content_chest, pop_up.content_pin, pop_up.content_fish})
        if (group && group->active()) return {group->get<Rect>().screen_area()};
    return {};
}

/// The current boat first, then the others as the fleet lists them.
std::size_t fleet_order(const boat& one) {
    if (&one == GameManager::instance->current_boat.get()) return 0;
    const auto& fleet = DataManager::instance->owned_boats;
    return 1 + std::size_t(std::ranges::find(fleet, &one, [](const Ref<boat>& owned) { return owned.get(); }) -
                           fleet.begin());
}

bool discs_meet(const Area& one, const Area& other) {
    return glm::distance(one.centre(), other.centre()) < (one.size().x + other.size().x) / 2 + gap;
}

bool box_meets_disc(const Area& box, const Area& disc) {
    const Vec2 centre = disc.centre();
    return glm::distance(centre, glm::clamp(centre, box.min, box.max)) < disc.size().x / 2 + gap;
}

/// A named marker's disc, and where its name stands when it has its first choice, above.
struct Landmark {
    Area disc, name;
};

/// What a boat's disc stands on: both shown unless they would lie on another marker.
struct Stand {
    bool stalk = true, foot = true;
};

/// A boat that lies at a harbour, or so near one that her marker would stand on its disc, has her disc set beside the
/// harbour's, on her side of it, touching it: level with it, or lower by as much as keeps the harbour's name clear
/// above it. The stalk would cross the harbour's disc and is left out; the foot shows where it is clear of it.
Stand stand_beside_harbours(pop_up_pin& pop_up, const std::vector<Landmark>& landmarks) {
    const Area disc = pop_up.content_boat_disc->screen_area();
    const Area stalk = pop_up.content_boat_stalk->get<Rect>().screen_area();
    const Area foot = pop_up.content_boat_foot->get<Rect>().screen_area();
    for (const Landmark& landmark : landmarks) {
        const Area& other = landmark.disc;
        if (!discs_meet(disc, other) && !box_meets_disc(stalk, other) && !discs_meet(foot, other)) continue;
        const float side = foot.centre().x < other.centre().x ? -1.0f : 1.0f;
        const float radius = disc.size().x / 2, apart = radius + other.size().x / 2 + gap;
        // The name keeps a gap from the discs, as they do from it.
        const float drop = std::clamp(other.centre().y + radius + 2 * gap + 1 - landmark.name.min.y, 0.0f, apart);
        const Vec2 beside =
            other.centre() + Vec2{side * std::sqrt(apart * apart - drop * drop), -drop} + Vec2{side * 0.5f, 0};
        const float pixels_per_unit = disc.size().x / disc_diameter;
        pop_up.content_boat_disc->position += (beside - disc.centre()) / pixels_per_unit;
        return {.stalk = false, .foot = !discs_meet(foot, other)};
    }
    return {};
}

/// The boats of one bunch, the first standing on the stalk.
struct Bunch {
    std::vector<pop_up_pin*> boats;
    /// The place in the honeycomb of each boat's disc.
    std::vector<std::size_t> places{0};

    /// Where the `nth` disc lies on the screen.
    Area disc(std::size_t nth) const { return at_place(places[nth]); }
    /// Where a disc would lie on the `place`th place of the honeycomb.
    Area at_place(std::size_t place) const {
        const Area first = boats.front()->content_boat_disc->screen_area();
        const Vec2 offset = bunch_places()[place] * (first.size().x / disc_diameter);
        return {first.min + offset, first.max + offset};
    }
    /// Gives each boat the next place that is `clear`, or if too few are, the next there is.
    void lay_out(const auto& clear) {
        places.assign(1, 0);
        for (std::size_t nth = 1, place = 1; nth < boats.size(); ++nth, ++place) {
            const std::size_t last_spare = bunch_places().size() - (boats.size() - nth);
            while (place < last_spare && !clear(at_place(place))) ++place;
            places.push_back(place);
        }
    }
    bool touches(const Bunch& other) const {
        for (std::size_t i = 0; i < boats.size(); ++i)
            for (std::size_t j = 0; j < other.boats.size(); ++j)
                if (discs_meet(disc(i), other.disc(j))) return true;
        return false;
    }
};

/// Boats left together at sea would stack into one marker that only the top one answers. Boats whose discs would
/// touch are gathered into one bunch, on the stalk of the first, until no two bunches touch. A bunch passes over the
/// places of its honeycomb that lie near the `buttons`, where a disc would fade, or on another marker, such as the
/// floats and the harbour that the boats lie by, and takes the next that is clear.
void gather_boats(const map_menu& chart, const std::vector<Landmark>& landmarks, const std::vector<Area>& buttons,
                  float fade_pixels) {
    std::vector<pop_up_pin*> boats;
    std::map<pop_up_pin*, Stand> stands;
    std::vector<Area> others;
    for (const Landmark& landmark : landmarks) others.push_back(landmark.name.grown(gap));
    for (const Ref<pop_up_pin>& each : chart.pop_ups) {
        if (!each->object().active()) continue;
        if (!shows_a_boat(*each)) {
            for (const Area& part : footprint(*each)) others.push_back(part.grown(gap));
            continue;
        }
        each->content_boat_disc->position = stalk_top;
        stands[each.get()] = stand_beside_harbours(*each, landmarks);
        boats.push_back(each.get());
    }
    std::ranges::stable_sort(boats, {}, [](const pop_up_pin* pop_up) { return fleet_order(*pop_up->pin->boat); });

    const auto clear = [&](const Area& disc) {
        return clear_of(disc, others) && std::ranges::all_of(buttons, [&](const Area& button) {
                   return separation(disc, button) >= fade_pixels;
               });
    };
    std::vector<Bunch> bunches;
    for (pop_up_pin* pop_up : boats) bunches.push_back({{pop_up}});
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < bunches.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < bunches.size() && !merged; ++j) {
                const std::size_t size = bunches[i].boats.size() + bunches[j].boats.size();
                if (size > bunch_places().size() || !bunches[i].touches(bunches[j])) continue;
                bunches[i].boats.insert(bunches[i].boats.end(), bunches[j].boats.begin(), bunches[j].boats.end());
                bunches[i].lay_out(clear);
                bunches.erase(bunches.begin() + std::ptrdiff_t(j));
                merged = true;
            }
    }
    for (const Bunch& bunch : bunches)
        for (std::size_t nth = 1; nth < bunch.boats.size(); ++nth) {
            const pop_up_pin& first = *bunch.boats.front();
            pop_up_pin& pop_up = *bunch.boats[nth];
            pop_up.rt->set_screen_position(first.rt->screen_position());
            pop_up.content_boat_disc->position = first.content_boat_disc->position + bunch_places()[bunch.places[nth]];
            // The first boat's stalk and foot stand for the bunch.
            stands[&pop_up] = {.stalk = false, .foot = false};
        }
    // Set once, as they are shown or hidden every frame.
    for (const auto& [pop_up, stand] : stands) {
        pop_up->content_boat_stalk->set_shown(stand.stalk);
        pop_up->content_boat_foot->set_shown(stand.foot);
    }
}

/// How much of `area` the `others` cover, in square pixels.
float covered(const Area& area, const std::vector<Area>& others) {
    float sum = 0;
    for (const Area& other : others)
        if (const Area both = area.overlap(other); !both.empty()) sum += both.size().x * both.size().y;
    return sum;
}

/// The route's fuel tag stands over its pin, or below it where another marker is in the way above, or else beside it
/// or further down, as where the route's end is brought back to its start under the boat. Where every place is taken
/// it goes where least of it is covered, and never over a boat's marker.
void place_fuel_tag(const map_menu& chart, const std::vector<Area>& boats, std::vector<Area>& taken) {
    const pop_up_pin* pop_up = chart.drag_pin ? chart.drag_pin->pop_up.get() : nullptr;
    if (!pop_up || !pop_up->content_pin_fuel->active()) return;
    std::vector<Area> others;
    for (const Ref<pop_up_pin>& each : chart.pop_ups)
        if (each.get() != pop_up && each->object().active())
            for (const Area& part : footprint(*each)) others.push_back(part);

    Rect& tag = pop_up->content_pin_fuel->get<Rect>();
    constexpr float above = ChartLabels::fuel_tag_rise;
    const auto area_at = [&](Vec2 place) {
        tag.position = place;
        return tag.screen_area();
    };
    // Beside the pin, the tag's middle stands as far out as half of it and half of the pin, in the pin's own units.
    const Area high = area_at({0, above}), low = area_at({0, -above});
    const float pixels_per_unit = (high.centre().y - low.centre().y) / (2 * above);
    const float aside =
        (high.size().x + pop_up->content_pin->get<Rect>().screen_area().size().x) / 2 / pixels_per_unit + gap;

    const auto cost = [&](Vec2 place) {
        const Area area = area_at(place).grown(gap);
        return clear_of(area, boats) ? covered(area, others) : std::numeric_limits<float>::max();
    };
    Vec2 best{0, above};
    float least = cost(best);
    for (const Vec2 place : {Vec2{0, -above}, Vec2{aside, -above / 2}, Vec2{-aside, -above / 2}, Vec2{aside, -above},
                             Vec2{-aside, -above}, Vec2{0, -2 * above}}) {
        if (least <= 0) break;
        if (const float here = cost(place); here < least) {
            least = here;
            best = place;
        }
    }
    tag.position = best;
    taken.push_back(tag.screen_area().grown(gap));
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

void place_names(const map_menu& chart, const std::vector<Marker>& markers, const std::vector<Area>& discs,
                 std::vector<Area>& taken) {
    for (const Marker& marker : markers) {
        if (!marker.name) continue;
        Rect& name = *marker.name;
        const bool region = marker.pop_up->pin->type == pin_type::region;
        if (region && !chart.button_labels->is_on()) continue;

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

void fade_under(const map_menu& chart, const std::vector<Area>& buttons, float fade_pixels) {
    for (const Ref<pop_up_pin>& each : chart.pop_ups) {
        float spare = std::numeric_limits<float>::max();
        for (const Area& part : footprint(*each))
            for (const Area& button : buttons) spare = std::min(spare, separation(part, button));
        each->rt->opacity = smooth_step(0, fade_pixels, spare);
        each->rt->takes_input = spare > 0;
    }
}

}  // namespace

void ChartLabels::on_start() {
    chart->on_pop_up_added.add([this] {
        if (live()) lay_out();
    });
}

void ChartLabels::lay_out() {
    const Canvas& canvas = scene().system<Canvas>();
    const Vec2 screen = canvas.size() * canvas.scale();
    std::vector<Area> buttons{{{0, screen.y - theme::top_bar_height * canvas.scale()}, screen}};
    for (const Ref<Object>& each : keep_clear)
        if (each && each->active()) buttons.push_back(each->get<Rect>().screen_area());

    const std::vector<Marker> markers = markers_of(*chart);
    std::vector<Area> discs;
    std::vector<Landmark> landmarks;
    for (const Marker& marker : markers) {
        if (!marker.disc) continue;
        const Area disc = marker.disc->screen_area();
        const Vec2 offset = slide_off(disc, discs);
        Rect& root = *marker.pop_up->rt;
        if (offset != Vec2{0}) root.set_screen_position(root.screen_position() + offset);
        discs.push_back({disc.min + offset, disc.max + offset});
        if (marker.name) {
            const Area name = marker.name->screen_area();
            const Area above = marker.name->position.y >= 0 ? name : mirrored(name, disc.centre().y);
            landmarks.push_back({discs.back(), {above.min + offset, above.max + offset}});
        }
    }
    // Boats go by where the harbours and their names have been slid to.
    gather_boats(*chart, landmarks, buttons, fade_length * canvas.scale());

    std::vector<Area> taken, boats;
    for (const Area& button : buttons) taken.push_back(button.grown(gap));
    // A boat's marker stands on its stalk wherever the boat is, often in front of the harbour that she came from.
    for (const Ref<pop_up_pin>& each : chart->pop_ups)
        if (shows_a_boat(*each)) boats.push_back(each->content_boat_disc->screen_area().grown(gap));
    taken.insert(taken.end(), boats.begin(), boats.end());
    place_fuel_tag(*chart, boats, taken);
    // Floats, waypoints and the route's pins are never slid, so the names keep off them too.
    for (const Ref<pop_up_pin>& each : chart->pop_ups)
        if (each->object().active() && !shows_a_boat(*each) && !importance(each->pin->type))
            for (const Area& part : footprint(*each)) taken.push_back(part.grown(gap));
    place_names(*chart, markers, discs, taken);
    fade_under(*chart, buttons, fade_length * canvas.scale());
}

void ChartLabels::on_disable() {
    // A window that opens over the chart leaves its markers as they were laid out, faded where they lie under the
    // top bar, until it closes.
    const menu_state state = ui_hud::instance->menu_state;
    if (state == menu_state::map || state == menu_state::auto_soak) return;
    // The helm's GPS takes these pop-ups as the chart left them.
    for (const Ref<Object>& copy : ObjectManager::instance->pop_up_pin->pool) {
        const pop_up_pin& pop_up = copy->get<pop_up_pin>();
        pop_up.rt->opacity = 1;
        pop_up.rt->takes_input = true;
        if (pop_up.content_boat_disc) pop_up.content_boat_disc->position = stalk_top;
        for (const Ref<Object>& part : {pop_up.content_boat_stalk, pop_up.content_boat_foot})
            if (part) part->show();
    }
}

}  // namespace brinehold
