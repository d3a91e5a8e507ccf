/*
 * Defines the enumerations shared by the catalogue's fish, gear and weather data. Each is a scoped
 * enum that Boost.Describe also registers, so code can turn its values into names and back.
 */
#pragma once

#include <boost/describe/enum.hpp>

// The enumerations of the catalogue. Content names their values; some are stored as numbers, so only append.

namespace brinehold {

// Values count up from zero in the order written, so here fish is 0, crustaceans 1 and shellfish
// 2. A value inserted in the middle would shift the later ones and change the meaning of stored
// numbers. Renaming one breaks content that refers to it by name.
BOOST_DEFINE_ENUM_CLASS(fish_type, fish, crustaceans, shellfish)
BOOST_DEFINE_ENUM_CLASS(depth_profile, top, mid, bottom)
BOOST_DEFINE_ENUM_CLASS(fish_movement, very_slow, slow, normal, fast)
BOOST_DEFINE_ENUM_CLASS(bait_type, fish, squid, shrimp, crab, shellfish, none)
BOOST_DEFINE_ENUM_CLASS(fish_size, very_small, small, medium, large, very_large)
BOOST_DEFINE_ENUM_CLASS(fish_zone_size, tiny, small, normal, large, very_large)

/// The quality band of a hooked fish.
BOOST_DEFINE_ENUM_CLASS(fish_distribution_type, q1, q2, q3, trophy, legend)

BOOST_DEFINE_ENUM_CLASS(gear_type, rig_net, rig_dredge, rig_long_line, rig_crab_block, rig_micro_dragger, rig_gill_net,
                        trap, net, dredge, long_line, gill_net, paravene, thruster, engine, insurance, tow_service,
                        scanner, sonar, gps, davit, super_davit, vr, auto_pilot, turbo_trawler, anchor, super_anchor)

BOOST_DEFINE_ENUM_CLASS(fishing_gear_type, reel, rod, line, lure, hook, floater, bait, flasher, downrigger)
BOOST_DEFINE_ENUM_CLASS(fishing_gear_brand, baitmaster, superjig, seaking, redline, excelsior, none)

BOOST_DEFINE_ENUM_CLASS(weather_type, dawn, day, evening, night, cloudy_day, cloudy_night, cloudy_rain_day,
                        cloudy_rain_night, cloudy_snow_day, cloudy_snow_night)
BOOST_DEFINE_ENUM_CLASS(waves_type, flat, gentle, rough, perfect_storm)

}  // namespace brinehold
