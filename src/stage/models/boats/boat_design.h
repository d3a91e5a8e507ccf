#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "game/boat/boat_catalogue.h"
#include "game/boat/cargo.h"
#include "game/boat/material_group.h"

// One file of content/boats. Places are metres from the waterline amidships, with the bow towards +z.
namespace brinehold {

/// What a face of a boat is drawn with. The first four are the paint groups, in their saved order.
BOOST_DEFINE_ENUM_CLASS(Surface, hull, cabin, deck, trim, fixed, window, glass, water_mask)

/// So many things, evenly spaced along both sides between two values of z.
struct Run {
    float from = 0, to = 0;
    int count = 1;
};
BOOST_DESCRIBE_STRUCT(Run, (), (from, to, count))

struct HullDesign {
    float length = 6, beam = 2, draught = 0.4f;
    /// The lowest height of the sheer, and how much it rises from there to each end.
    float freeboard = 0.7f, bow_sheer = 0.3f, stern_sheer = 0;
    /// The width of the stern as a share of the beam.
    float transom = 0.9f;
    /// How far along, 0..1, the sides begin to close in, and how bluntly: 1.5 is a dart, 3 a barge.
    float shoulder = 0.4f, fullness = 2.2f;
    /// How far each end overhangs the waterline.
    float bow_rake = 0.7f, stern_rake = 0;
    /// How much narrower the hull is at the waterline than at the sheer, as a share.
    float flare = 0.25f;
    /// The height of the main deck, and the z at which the foredeck takes over.
    float deck = 0.2f, foredeck = 2;
    /// How much the sheer steps up to the foredeck, and how far below the sheer that deck lies.
    float forecastle = 0, fore_bulwark = 0.03f;
    /// The width of the rail cap.
    float gunwale = 0.15f;
    Color bottom;
    /// The radius of an inflatable tube round the sheer.
    std::optional<float> collar;
    /// `count` is the stanchions.
    std::optional<Run> guard_rail, portholes, fenders;
};
BOOST_DESCRIBE_STRUCT(HullDesign, (),
                      (length, beam, draught, freeboard, bow_sheer, stern_sheer, transom, shoulder, fullness, bow_rake,
                       stern_rake, flare, deck, foredeck, forecastle, fore_bulwark, gunwale, bottom, collar, guard_rail,
                       portholes, fenders))

/// A `wheelhouse` can be seen through; a `windscreen` has no roof and no back.
BOOST_DEFINE_ENUM_CLASS(Glazing, none, portholes, panes, band, wheelhouse, shelter, windscreen)

struct Deckhouse {
    Glazing glazing = Glazing::panes;
    float aft = 0, fore = 1, width = 1, floor = 0, height = 2;
    /// How far the top of the front leans aft; a workboat's leans forward.
    float rake = 0;
    /// The width of the front as a share of the back's.
    std::optional<float> taper;
    /// How far the roof reaches aft, on posts.
    std::optional<float> awning;
    /// Of the roof; the cabin's if none.
    std::optional<Surface> roof;
};
BOOST_DESCRIBE_STRUCT(Deckhouse, (), (glazing, aft, fore, width, floor, height, rake, taper, awning, roof))

BOOST_DEFINE_ENUM_CLASS(FittingKind, box, ball, pole, sail, seat, cooler, hatch, crates, life_ring, life_raft, funnel,
                        railing, canopy, tower, crane, containers, ladder, dome)

struct Fitting {
    FittingKind kind = FittingKind::box;
    /// Where its foot is: a point, or else a place (x, z) on deck.
    std::optional<Vec3> at;
    std::optional<Vec2> on;
    /// A pole's `size` is its radius at each end; a sail's is the third corner.
    std::optional<Vec3> size, to;
    std::optional<Vec3> euler;
    /// It takes a paint group's colour, or one of its own.
    std::optional<Surface> paint;
    std::optional<Color> color;
    std::optional<bool> mirrored;
};
BOOST_DESCRIBE_STRUCT(Fitting, (), (kind, at, on, size, to, euler, paint, color, mirrored))

/// Baskets that pile up on deck as the hold fills.
struct CargoDesign {
    cargo_type type = cargo_type::crab_blue;
    /// The place (x, z) on deck from which they are laid towards the stern.
    Vec2 on{0};
};
BOOST_DESCRIBE_STRUCT(CargoDesign, (), (type, on))

struct HelmDesign {
    /// The captain's feet.
    Vec3 at{0};
    std::optional<bool> seated, large_wheel;
    /// The first-person view from the captain's feet, where the usual one would be blocked.
    std::optional<Vec3> eye;
};
BOOST_DESCRIBE_STRUCT(HelmDesign, (), (at, seated, large_wheel, eye))

struct MastDesign {
    Vec3 at{0};
    float height = 1;
};
BOOST_DESCRIBE_STRUCT(MastDesign, (), (at, height))

struct PaintDesign {
    material_type material = material_type::plastic;
    Color color;
};
BOOST_DESCRIBE_STRUCT(PaintDesign, (), (material, color))

struct BoatPaint {
    PaintDesign hull, cabin, deck, trim;
};
BOOST_DESCRIBE_STRUCT(BoatPaint, (), (hull, cabin, deck, trim))

struct BoatModel {
    HullDesign hull;
    BoatPaint paint;
    std::vector<Deckhouse> houses;
    std::vector<Fitting> fittings;
    HelmDesign helm;
    MastDesign mast;
    /// The z at which the open deck aft ends. Rigs and anglers stand behind it.
    float work_deck = 0;
    int outboards = 0;
    /// The radius of a wheel at the stern.
    std::optional<float> paddle_wheel;
    /// Where the flag flies; from a staff at the stern if none.
    std::optional<Vec3> flag;
    std::optional<CargoDesign> cargo;
};
BOOST_DESCRIBE_STRUCT(BoatModel, (),
                      (hull, paint, houses, fittings, helm, mast, work_deck, outboards, paddle_wheel, flag, cargo))

/// See `ShipHandling`. `knots` is the top speed on the first engine.
struct HandlingDesign {
    float mass = 1000, knots = 20, braking = 0.3f;
    float turn_radius = 14, max_turn_rate = 40, turn_lag = 0.4f;
    float lean = 0, bow_rise = 0;
};
BOOST_DESCRIBE_STRUCT(HandlingDesign, (), (mass, knots, braking, turn_radius, max_turn_rate, turn_lag, lean, bow_rise))

/// Gear ids. Slots are saved by position, so only append.
struct GearDesign {
    /// Each tier of each gets a slot.
    std::vector<std::string> traps;
    /// The first engine comes with the boat.
    std::vector<std::string> rigs, engines, extras;
    /// The rigs and extras that come with it.
    std::vector<std::string> fitted;
};
BOOST_DESCRIBE_STRUCT(GearDesign, (), (traps, rigs, engines, extras, fitted))

struct BoatDesign : BoatCatalogue {
    /// What is painted on it until its owner renames it.
    std::string name;
    /// 0, 2, 4 or 6.
    int fishing_spots = 0;
    /// Its first spot comes with a rod, ready to fish.
    std::optional<bool> starter_kit;
    /// Moves the angler clear of a fitting that would block the view: outwards, up and forwards.
    std::optional<Vec3> angler_shift;
    GearDesign gear;
    HandlingDesign handling;
    BoatModel model;
};
BOOST_DESCRIBE_STRUCT(BoatDesign, (BoatCatalogue),
                      (name, fishing_spots, starter_kit, angler_shift, gear, handling, model))

}  // namespace brinehold
