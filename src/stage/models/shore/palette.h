#pragma once

#include <vector>

#include "engine/graphics/material.h"

// The colours of the land and of everything that is built on it.
namespace brinehold::shore {

inline constexpr Color sand = Color::hex(0xe6d3a3), wet_sand = Color::hex(0xb9a67c), meadow = Color::hex(0x86ad58),
                       grass = Color::hex(0x659a4e), forest = Color::hex(0x3f7548), heath = Color::hex(0x9a9c62);
inline constexpr Color pine = Color::hex(0x2c6247), leaf = Color::hex(0x5c9e48), autumn = Color::hex(0xd79a3c);
inline constexpr Color rock = Color::hex(0x8d8c88), dark_rock = Color::hex(0x63676b), stone = Color::hex(0xb8b0a0),
                       paving = Color::hex(0xc7bda8), weed = Color::hex(0x4a5a44);
inline constexpr Color plank = Color::hex(0xbd9666), timber = Color::hex(0x7a583c), tar = Color::hex(0x40342c),
                       rope = Color::hex(0xd9c391);
inline constexpr Color white = Color::hex(0xf4f0e4), red = Color::hex(0xcf4a3a), orange = Color::hex(0xee7d34),
                       yellow = Color::hex(0xf2bd45), green = Color::hex(0x34946a), blue = Color::hex(0x3575a8),
                       navy = Color::hex(0x1f3f5e), slate = Color::hex(0x4c5a68), iron = Color::hex(0x2e353c),
                       steel = Color::hex(0xa5b0b6), rust = Color::hex(0x9c5234);

/// The slots of every shore model: paint, and glass that is lit from within after dark.
inline constexpr int paint_slot = 0, glass_slot = 1;
const std::vector<MaterialPtr>& materials();

}  // namespace brinehold::shore
