#include "stage/models/boats/hull_lines.h"

#include <algorithm>
#include <cmath>

namespace brinehold {
namespace {

/// The station where the sheer is lowest, and the shares of the length taken by the stern's rounding and by the
/// step up to the forecastle.
constexpr float waist = 0.28f, quarter = 0.25f, forecastle_ramp = 0.06f;

float squared(float value) { return value * value; }

}  // namespace

std::vector<float> HullLines::stations() const {
    std::vector<float> stations{0, 0.03f, 0.1f, 0.22f, (0.22f + hull_.shoulder) / 2};
    for (const float along : {0.0f, 0.22f, 0.42f, 0.6f, 0.75f, 0.87f, 0.95f, 1.0f})
        stations.push_back(lerp(hull_.shoulder, 1, along));
    const float foredeck = station_at(hull_.foredeck);
    std::erase_if(stations, [&](float t) { return t > 0 && t < 1 && std::abs(t - foredeck) < 0.015f; });
    stations.push_back(foredeck);
    if (hull_.forecastle > 0) stations.push_back(foredeck - forecastle_ramp);
    std::ranges::sort(stations);
    stations.erase(std::unique(stations.begin(), stations.end()), stations.end());
    return stations;
}

float HullLines::sheer(float t) const {
    const float foredeck = station_at(hull_.foredeck);
    return hull_.freeboard + hull_.bow_sheer * squared(inverse_lerp(waist, 1, t)) +
           hull_.stern_sheer * squared(inverse_lerp(waist, 0, t)) +
           hull_.forecastle * inverse_lerp(foredeck - forecastle_ramp, foredeck, t);
}

float HullLines::half_beam(float t) const {
    const float stern = lerp(hull_.transom, 1, std::sqrt(1 - squared(inverse_lerp(quarter, 0, t))));
    const float closing = std::pow(inverse_lerp(hull_.shoulder, 1, t), hull_.fullness);
    return hull_.beam / 2 * stern * std::pow(1 - closing, 0.72f);
}

Vec3 HullLines::skin(float t, float y) const {
    const float up = y / sheer(t), bow = t * t * t;
    // The sides stand nearly upright aft and hollow out under the bow, where they throw the spray aside.
    const float tuck = std::min(0.8f, hull_.flare * (0.45f + 1.7f * bow));
    float width = half_beam(t) * (1 - tuck * (1 - std::pow(clamp01(up), 1 + 0.7f * bow)));
    if (y < 0) width *= 1 - squared(clamp01(-y / hull_.draught));
    const float overhang = hull_.stern_rake * squared(squared(1 - t)) - hull_.bow_rake * bow;
    return {width, y, (t - 0.5f) * hull_.length + overhang * (1 - up)};
}

Vec3 HullLines::inside(float t, float y) const {
    const Vec3 outer = skin(t, y);
    const float end = hull_.length / 2 - hull_.gunwale;
    const float width = std::min(outer.x - hull_.gunwale / 3, rail(t).x - hull_.gunwale);
    return {std::max(0.0f, width), y, std::clamp(outer.z + (t == 0 ? hull_.gunwale : 0), -end, end)};
}

Vec3 HullLines::normal(float t, float y) const {
    const Vec3 along = skin(t + 0.01f, y) - skin(t - 0.01f, y), up = skin(t, y + 0.02f) - skin(t, y - 0.02f);
    return normalized(glm::cross(up, along));
}

float HullLines::deck_height(float z) const {
    return z >= hull_.foredeck ? sheer(station_at(z)) - hull_.fore_bulwark : hull_.deck;
}

std::vector<Vec3> HullLines::collision_points() const {
    // Upright sides, so that a pier or another hull pushes the boat aside and not under.
    std::vector<Vec3> points;
    for (const float t :
         {0.0f, 0.15f, hull_.shoulder, lerp(hull_.shoulder, 1, 0.5f), lerp(hull_.shoulder, 1, 0.8f), 1.0f})
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 top = rail(t) * Vec3{side, 1, 1};
            points.insert(points.end(), {top, Vec3{top.x, -hull_.draught, top.z}});
        }
    return points;
}

}  // namespace brinehold
