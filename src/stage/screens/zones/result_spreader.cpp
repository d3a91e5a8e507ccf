#include "stage/screens/zones/result_spreader.h"

#include <algorithm>
#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/rect.h"
#include "game/core/game_manager.h"
#include "game/zones/map_menu.h"
#include "game/zones/pop_up_pin.h"

namespace brinehold {

namespace {

// Lengths are in the pop-ups' own units, which the zoom scales for all of them alike.
constexpr float card_gap = 8;
constexpr Vec2 search_step{60, 30};
constexpr int search_steps = 20;
/// The share of the way to its place that a card slides in a second.
constexpr float slide_rate = 12;

/// Nearest first.
const std::vector<Vec2>& offsets_to_try() {
    static const std::vector<Vec2> offsets = [] {
        std::vector<Vec2> all;
        for (int x = -search_steps; x <= search_steps; ++x)
            for (int y = -search_steps; y <= search_steps; ++y) all.push_back(Vec2(x, y) * search_step);
        std::ranges::stable_sort(all, {}, [](Vec2 offset) { return glm::length(offset); });
        return all;
    }();
    return offsets;
}

/// Adds a card's place to those that are `taken`, and says how far it is from the place that it `wanted`.
Vec2 claim_place(Area wanted, std::vector<Area>& taken) {
    for (const Vec2 offset : offsets_to_try()) {
        const Area place{wanted.min + offset, wanted.max + offset};
        if (std::ranges::any_of(taken, [&](const Area& other) { return !other.overlap(place).empty(); })) continue;
        taken.push_back(place.grown(card_gap));
        return offset;
    }
    return Vec2{0};
}

}  // namespace

void ResultSpreader::on_update() {
    std::vector<Area> taken;
    for (const auto& pop_up : chart->pop_ups) {
        Rect& card = pop_up->content_fish->get<Rect>();
        if (!card.shown()) {
            card.position = Vec2{0};
            continue;
        }
        const Rect& marker = *pop_up->rt;
        const Vec2 pin = marker.screen_position() * (marker.extent().x / marker.screen_area().size().x);
        const Vec2 half = card.extent() * 0.5f;
        const Vec2 offset = claim_place({pin - half, pin + half}, taken);
        card.position = lerp(card.position, offset, slide_rate * GameManager::deltaTime);
    }
}

}  // namespace brinehold
