#include "apps/driver/screen_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <span>
#include <utility>

#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widgets.h"
#include "game/zones/pin.h"
#include "game/zones/pop_up_pin.h"
#include "stage/screens/kit/kit.h"

namespace brinehold {

namespace {
constexpr float faintest_visible = 0.05f;
/// Canvas units, which are pixels on the smallest screen.
constexpr float smallest_control = 48, smallest_text = 15;
constexpr float least_contrast = 4.5f;

Area on_screen(const Canvas::Item& item) { return item.placement.to_screen(item.area); }

/// Words that show, whether or not their middle is clipped away.
Text* shown_text(const Canvas::Item& item) {
    Text* text = item.rect->object().find<Text>();
    const bool shows =
        text && text->enabled() && !text->text.empty() && item.opacity * text->color.a > faintest_visible;
    return shows ? text : nullptr;
}

Text* legible_text(const Canvas::Item& item) {
    Text* text = shown_text(item);
    return text && item.clip.contains(item.centre()) ? text : nullptr;
}

/// Lists scroll and markers follow the world, so only what is fixed has to lie wholly on the screen.
bool moves_about(const Object& object) {
    return object.is_within(screen_layer(object.scene(), ScreenLayer::markers).object()) ||
           (object.parent() && object.parent()->find_in_parents<ScrollView>());
}

/// It draws a shape, a picture or words that can be seen.
bool paints(const Canvas::Item& item) {
    const Image* image = item.rect->object().find<Image>();
    return legible_text(item) || (image && image->enabled() && item.opacity * image->color.a > faintest_visible);
}

/// The layer of the canvas that it is on.
const Object* layer_of(const Object& object) {
    for (int layer = 0; layer <= int(ScreenLayer::cover); ++layer) {
        const Object& holder = screen_layer(object.scene(), ScreenLayer(layer)).object();
        if (object.is_within(holder)) return &holder;
    }
    return nullptr;
}

bool is_target(const Control& control) {
    const auto* button = dynamic_cast<const Button*>(&control);
    return button ? button->dips
                  : !dynamic_cast<const PointerArea*>(&control) && !dynamic_cast<const ScrollView*>(&control);
}

float luminance(Color color) {
    const auto light = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * light(color.r) + 0.7152f * light(color.g) + 0.0722f * light(color.b);
}

float contrast(Color one, Color other) {
    const float ratio = (luminance(one) + 0.05f) / (luminance(other) + 0.05f);
    return std::max(ratio, 1 / ratio);
}

/// How far a finger can go across and up through the middle of what `item` draws and still land on its control, in
/// pixels. A panel or control over part of it, or the edge of a panel that clips it, ends the way.
Vec2 tappable_span(const std::vector<Canvas::Item>& items, const Canvas::Item& item, float step) {
    const Area area = on_screen(item);
    const Vec2 centre = area.centre();
    const auto lands = [&](Vec2 pixel) {
        const Canvas::Item* hit = Canvas::item_at(items, pixel);
        return hit && hit->control == item.own_control;
    };
    const auto reach = [&](Vec2 way, float half) {
        float reached = 0;
        for (float along = step; along < half - 0.25f * step; along += step) {
            if (!lands(centre + way * along)) return reached;
            reached = along;
        }
        return half;
    };
    const Vec2 half = area.size() * 0.5f;
    return {reach({-1, 0}, half.x) + reach({1, 0}, half.x), reach({0, -1}, half.y) + reach({0, 1}, half.y)};
}

/// A shape or a picture that shows, not only its rim.
bool drawn(const Canvas::Item& item) {
    const Image* image = item.rect->object().find<Image>();
    return item.opacity > faintest_visible && image && image->enabled() && image->rim <= 0;
}

/// The list that it scrolls in, if any.
const ScrollView* list_around(const Object& object) {
    return object.parent() ? object.parent()->find_in_parents<ScrollView>() : nullptr;
}

/// Whether `area` can be seen whole inside what clips it: a panel, or a list, which brings into view along its way
/// whatever its content holds. The screen's own edge is another fault.
bool seen_whole(const Object& object, const Area& area, const Area& clip, const Area& screen) {
    Area room = clip;
    const ScrollView* list = list_around(object);
    if (!list && clip.grown(0.5f).contains(screen.min) && clip.grown(0.5f).contains(screen.max)) return true;
    if (list && list->content) {
        const int along = list->horizontal ? 0 : 1;
        const Area content = list->content->screen_area();
        room.min[along] = std::min(room.min[along], content.min[along]);
        room.max[along] = std::max(room.max[along], content.max[along]);
    }
    room = room.grown(1);
    return room.contains(area.min) && room.contains(area.max);
}

/// What the plain shapes among `items` make of `scenery` at a pixel. Pictures are not looked into.
Color ground_at(std::span<const Canvas::Item> items, Vec2 pixel, Color scenery) {
    for (const Canvas::Item& item : items) {
        const Image* shape = item.rect->object().find<Image>();
        if (!shape || !shape->enabled() || shape->sprite || !shape->shape_without_sprite) continue;
        const Area area = on_screen(item);
        if (shape->rim > 0 || shape->fill() < 0.5f || !area.contains(pixel) || !item.clip.contains(pixel)) continue;
        const float height = inverse_lerp(area.min.y, area.max.y, pixel.y);
        const Color paint = lerp(shape->bottom_color.value_or(shape->color), shape->color, height);
        scenery = lerp(scenery, paint, paint.a * item.opacity);
    }
    return scenery;
}
}  // namespace

std::vector<SeenText> visible_texts(Scene& scene) {
    std::vector<SeenText> texts;
    for (const Canvas::Item& item : scene.system<Canvas>().items())
        if (Text* text = legible_text(item)) texts.push_back({text->text, on_screen(item), text});
    return texts;
}

std::vector<SeenControl> reachable_controls(Scene& scene) {
    const std::vector<Canvas::Item> items = scene.system<Canvas>().items();
    std::vector<SeenControl> controls;
    std::map<std::string, int> seen;
    for (const Canvas::Item& item : items) {
        if (!item.own_control) continue;
        // A list is worked through whichever of its rows lies at its centre.
        const Control* hit = Canvas::control_at(items, item.centre());
        const bool scrolls =
            hit && dynamic_cast<ScrollView*>(item.own_control) && hit->object().is_within(item.rect->object());
        if (hit != item.own_control && !scrolls) continue;
        const std::string name = item.own_control->name();
        const int nth = ++seen[name];
        controls.push_back({nth == 1 ? name : fmt::format("{}#{}", name, nth), on_screen(item), item.own_control});
    }
    return controls;
}

std::vector<std::string> layout_faults(Scene& scene) {
    const Canvas& canvas = scene.system<Canvas>();
    const Area screen = Area{Vec2{0}, canvas.size() * canvas.scale()}.grown(1);
    const auto spills = [&](const Object& object, const Area& area) {
        return !moves_about(object) && !(screen.contains(area.min) && screen.contains(area.max));
    };
    std::vector<std::string> faults;
    for (const Canvas::Item& item : canvas.items()) {
        const Text* text = legible_text(item);
        if (text && text->overflows()) faults.push_back(fmt::format("text \"{}\" does not fit", text->text));
        if (text && spills(text->object(), on_screen(item)))
            faults.push_back(fmt::format("text \"{}\" is partly off the screen", text->text));
        // Cut by the edge of a panel or a list, where no scrolling brings the rest into view; also when what is cut
        // away is its middle.
        const Text* shown = shown_text(item);
        const Area inked = shown ? item.placement.to_screen(shown->inked_area(item.area)) : Area{};
        if (shown && !inked.overlap(item.clip).grown(-1).empty() &&
            !seen_whole(shown->object(), inked, item.clip, screen.grown(-1)))
            faults.push_back(fmt::format("text \"{}\" is cut off by the panel that holds it", shown->text));
    }

    // A control that shows but that a panel or another control on its own layer lies over, where a finger aims.
    const std::vector<Canvas::Item> items = canvas.items();
    for (const Canvas::Item& item : items) {
        const Control* control = item.own_control;
        if (!control || !is_target(*control) || !item.takes_input) continue;
        const Canvas::Item* above = Canvas::item_at(items, item.centre());
        if (!above || above == &item || !item.clip.contains(item.centre())) continue;
        const Object &object = control->object(), &over = above->rect->object();
        // Something that takes a tap anywhere on the screen is there to be tapped through.
        const Area covered = on_screen(*above).grown(2);
        if (over.is_within(object) || object.is_within(over) || layer_of(over) != layer_of(object) ||
            moves_about(over) != moves_about(object) || (covered.contains(screen.min) && covered.contains(screen.max)))
            continue;
        const bool shows = std::ranges::any_of(
            items, [&](const Canvas::Item& part) { return part.rect->object().is_within(object) && paints(part); });
        if (!shows) continue;
        faults.push_back(fmt::format("{} lies under {}", control->name(),
                                     above->own_control ? above->own_control->name() : "a panel"));
    }

    std::vector<SeenControl> controls = reachable_controls(scene);
    // One that is off for now is still where a finger will go for it once it is on.
    for (const Canvas::Item& item : items) {
        const Canvas::Item* hit = item.own_control ? Canvas::item_at(items, item.centre()) : nullptr;
        const Vec2 size = on_screen(item).size();
        if (hit && !item.own_control->interactable && hit->control == item.own_control && std::min(size.x, size.y) >= 1)
            controls.push_back({item.own_control->name() + " (off)", on_screen(item), item.own_control});
    }
    std::erase_if(controls, [](const SeenControl& seen) { return !is_target(*seen.control); });
    for (auto seen = controls.begin(); seen != controls.end(); ++seen) {
        const Object& object = seen->control->object();
        const Vec2 size = seen->area.size() / canvas.scale();
        if (spills(object, seen->area)) faults.push_back(seen->name + " is partly off the screen");
        const auto item = std::ranges::find(items, seen->control.get(), &Canvas::Item::own_control);
        if (std::min(size.x, size.y) < smallest_control - 0.5f) {
            faults.push_back(fmt::format("{} is only {:.0f} by {:.0f}", seen->name, size.x, size.y));
        } else if (item != items.end() && !moves_about(object)) {
            // What a finger meets: less, where something lies over a part of it or a panel cuts it.
            const Vec2 span = tappable_span(items, *item, canvas.scale()) / canvas.scale();
            if (std::min(span.x, span.y) < smallest_control - 1.5f)
                faults.push_back(fmt::format("{} takes a finger only on {:.0f} by {:.0f}", seen->name, span.x, span.y));
        }
        if (item != items.end() && !seen_whole(object, seen->area, item->clip, screen.grown(-1)))
            faults.push_back(seen->name + " is cut off by the panel or list that holds it");
        for (auto other = controls.begin(); other != seen; ++other) {
            const Object& below = other->control->object();
            const bool apart = object.is_within(below) || moves_about(object) != moves_about(below);
            if (!apart && !seen->area.overlap(other->area).grown(-1).empty())
                faults.push_back(seen->name + " overlaps " + other->name);
        }
    }
    return faults;
}

std::vector<std::string> small_texts(Scene& scene) {
    const Canvas& canvas = scene.system<Canvas>();
    std::vector<std::string> faults;
    for (const Canvas::Item& item : canvas.items()) {
        const Text* text = legible_text(item);
        if (!text) continue;
        const float size = text->set_size() * length(item.placement.y_axis) / canvas.scale();
        if (size < smallest_text - 0.05f)
            faults.push_back(fmt::format("text \"{}\" is set at only {:.1f}", text->text, size));
    }
    return faults;
}

std::vector<std::string> crowded_texts(Scene& scene) {
    const std::vector<Canvas::Item> items = scene.system<Canvas>().items();
    struct Inked {
        const Text* text;
        Area area;
        std::size_t order;
    };
    std::vector<Inked> texts;
    for (std::size_t order = 0; order < items.size(); ++order) {
        const Canvas::Item& item = items[order];
        if (const Text* text = legible_text(item))
            texts.push_back({text, item.placement.to_screen(text->inked_area(item.area)).overlap(item.clip), order});
    }
    // What opens over a screen, on a layer of its own, covers it by design.
    const auto apart = [](const Object& one, const Object& other) {
        return one.is_within(other) || other.is_within(one) || moves_about(one) != moves_about(other) ||
               layer_of(one) != layer_of(other);
    };
    const auto meet = [](const Area& one, const Area& other) { return !one.overlap(other).grown(-1).empty(); };

    std::vector<std::string> faults;
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        const Object& object = text->text->object();
        for (auto other = texts.begin(); other != text; ++other)
            if (!apart(object, other->text->object()) && meet(text->area, other->area))
                faults.push_back(fmt::format("text \"{}\" runs into \"{}\"", other->text->text, text->text->text));
        // A control covers only what it paints over; a bare area for taps hides nothing.
        for (std::size_t later = text->order + 1; later < items.size(); ++later) {
            const Canvas::Item& item = items[later];
            if (!item.control || !paints(item) || apart(object, item.control->object())) continue;
            if (meet(text->area, on_screen(item).overlap(item.clip))) {
                faults.push_back(fmt::format("text \"{}\" lies under {}", text->text->text, item.control->name()));
                break;
            }
        }
    }
    return faults;
}

std::vector<std::string> markers_under_controls(Scene& scene) {
    const std::vector<Canvas::Item> items = scene.system<Canvas>().items();
    const Object& markers = screen_layer(scene, ScreenLayer::markers).object();
    const Object& hud = screen_layer(scene, ScreenLayer::hud).object();
    const Object& top_bar = screen_layer(scene, ScreenLayer::top_bar).object();
    const Area screen{Vec2{0}, scene.system<Canvas>().size() * scene.system<Canvas>().scale()};
    const auto named = [&](const Canvas::Item& item) -> std::string {
        if (item.control) return item.control->name();
        if (const Text* text = legible_text(item)) return fmt::format("\"{}\"", text->text);
        return item.rect->object().is_within(top_bar) ? "the top bar" : "a hint or panel";
    };

    std::vector<std::pair<std::string, Area>> furniture;
    for (const Canvas::Item& item : items) {
        const Object& object = item.rect->object();
        if (!object.is_within(hud) && !object.is_within(top_bar)) continue;
        const Area area = on_screen(item).overlap(item.clip);
        if (area.empty() || (area.contains(screen.min) && area.contains(screen.max))) continue;
        const bool target = item.own_control && is_target(*item.own_control);
        if (target || legible_text(item) || (drawn(item) && (item.rect->blocks_pointer || !item.control)))
            furniture.emplace_back(named(item), area);
    }

    const std::vector<SeenControl> reachable = reachable_controls(scene);
    std::vector<std::string> faults;
    for (const Canvas::Item& item : items) {
        if (!item.rect->object().is_within(markers)) continue;
        const bool in_reach = item.own_control && std::ranges::any_of(reachable, [&](const SeenControl& seen) {
                                  return seen.control.get() == item.own_control;
                              });
        if (!in_reach && !drawn(item)) continue;
        // A marker's part is named by its control, its words, or the nearest group of it that has a name.
        std::string marker = item.control || legible_text(item) ? named(item) : std::string{};
        for (const Object* part = item.rect->object().parent(); marker.empty() && part && part != &markers;
             part = part->parent())
            marker = part->name;
        const Area area = on_screen(item);
        for (const auto& [name, above] : furniture) {
            if (area.overlap(above).grown(-1).empty()) continue;
            std::string fault = fmt::format("marker {} lies under {}", marker, name);
            if (std::ranges::find(faults, fault) == faults.end()) faults.push_back(std::move(fault));
        }
    }
    return faults;
}

std::vector<std::string> overlapping_markers(Scene& scene) {
    const std::vector<Canvas::Item> items = scene.system<Canvas>().items();
    const Object& layer = screen_layer(scene, ScreenLayer::markers).object();
    // A marker is one of the things that a group straight under the layer holds: a harbour, a boat, a float ...
    const auto marker_of = [&](const Object& object) -> const Object* {
        const Object* part = &object;
        while (part->parent() && part->parent()->parent() && part->parent()->parent() != &layer) part = part->parent();
        return part->parent() && part->parent()->parent() == &layer ? part : nullptr;
    };
    struct Part {
        const Object* marker;
        std::string name;
        Area area;
        /// Drawn as a disc, so that only its circle counts.
        bool round;
    };
    // What lies where the player put it, never slid by the chart.
    const auto placed_by_hand = [](const Object& marker) {
        const pop_up_pin* pop_up = marker.find<pop_up_pin>();
        if (!pop_up || !pop_up->pin) return false;
        const pin_type type = pop_up->pin->type;
        return type == pin_type::trap || type == pin_type::waypoint || type == pin_type::fish ||
               type == pin_type::auto_soak || type == pin_type::results;
    };
    std::vector<Part> parts;
    std::map<const Object*, std::string> controls;
    for (const Canvas::Item& item : items) {
        const Object& object = item.rect->object();
        const Object* marker = object.is_within(layer) ? marker_of(object) : nullptr;
        if (!marker || placed_by_hand(*marker)) continue;
        if (item.control && !controls.contains(marker)) controls[marker] = item.control->name();
        const Image* image = object.find<Image>();
        const Text* text = legible_text(item);
        // A soft shadow is no part of what the eye takes for the marker.
        if (!text && (!drawn(item) || image->softness > 0)) continue;
        const Area area = on_screen(item).overlap(item.clip);
        if (area.empty()) continue;
        const bool round = !text && image->corner_radius >= std::min(item.area.size().x, item.area.size().y) / 2 &&
                           std::abs(area.size().x - area.size().y) < 1;
        parts.push_back({marker, text ? fmt::format("\"{}\"", text->text) : std::string{}, area, round});
    }
    for (Part& part : parts)
        if (part.name.empty()) part.name = controls.contains(part.marker) ? controls[part.marker] : part.marker->name;

    // By more than a pixel: a disc whose corner lies on another's does not count, as the eye sees no corner.
    const auto distance_to = [](const Area& box, Vec2 point) {
        return glm::distance(point, glm::clamp(point, box.min, box.max));
    };
    const auto meet = [&](const Part& one, const Part& other) {
        if (one.round && other.round)
            return glm::distance(one.area.centre(), other.area.centre()) <
                   (one.area.size().x + other.area.size().x) / 2 - 1;
        if (one.round || other.round) {
            const Part& disc = one.round ? one : other;
            const Part& box = one.round ? other : one;
            return distance_to(box.area, disc.area.centre()) < disc.area.size().x / 2 - 1;
        }
        return !one.area.overlap(other.area).grown(-1).empty();
    };
    std::vector<std::string> faults;
    for (auto part = parts.begin(); part != parts.end(); ++part)
        for (auto below = parts.begin(); below != part; ++below) {
            if (below->marker == part->marker || !meet(*part, *below)) continue;
            std::string fault = fmt::format("marker {} overlaps marker {}", part->name, below->name);
            if (std::ranges::find(faults, fault) == faults.end()) faults.push_back(std::move(fault));
        }
    return faults;
}

std::vector<std::string> faint_texts(Scene& scene) {
    const std::vector<Canvas::Item> items = scene.system<Canvas>().items();
    std::vector<std::string> faults;
    for (auto item = items.begin(); item != items.end(); ++item) {
        const Text* text = legible_text(*item);
        if (!text || text->shadow.a > 0 || (item->control && !item->control->interactable)) continue;
        const auto contrast_over = [&](Color scenery) {
            const Color ground = ground_at({items.begin(), item}, item->centre(), scenery);
            return contrast(lerp(ground, text->color, text->color.a * item->opacity), ground);
        };
        if (const float worst = std::min(contrast_over(Color::white), contrast_over(Color::black));
            worst < least_contrast)
            faults.push_back(fmt::format("text \"{}\" has a contrast of only {:.1f}", text->text, worst));
    }
    return faults;
}

std::vector<std::string> audit(Scene& scene) {
    std::vector<std::string> faults = layout_faults(scene);
    std::ranges::move(small_texts(scene), std::back_inserter(faults));
    std::ranges::move(crowded_texts(scene), std::back_inserter(faults));
    std::ranges::move(markers_under_controls(scene), std::back_inserter(faults));
    std::ranges::move(overlapping_markers(scene), std::back_inserter(faults));
    std::ranges::move(faint_texts(scene), std::back_inserter(faults));
    return faults;
}

}  // namespace brinehold
