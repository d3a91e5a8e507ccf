#pragma once

#include "engine/base/maths.h"
#include "engine/graphics/typesetter.h"

// The one look of every screen: a night chart in a brass frame. Lengths are canvas units, of which a screen has at
// least 960 by 540.
namespace brinehold::theme {

// Surfaces, from the deepest up.
inline constexpr Color abyss = Color::hex(0x06141f);
inline constexpr Color deep = Color::hex(0x0d2638);
inline constexpr Color hull = Color::hex(0x173a52);
inline constexpr Color steel = Color::hex(0x24557a);
inline constexpr Color line = Color::hex(0x3b6d8e);
/// Over the sea: lets it through, and keeps text readable against the brightest sky.
inline constexpr Color glass = Color::hex(0x081c2b, 0.86f);

// Text and icons. All of these read on all of the surfaces.
inline constexpr Color foam = Color::hex(0xf6f3e9);
inline constexpr Color mist = Color::hex(0xb2cbd9);
/// The one thing to do next, and whatever is selected.
inline constexpr Color brass = Color::hex(0xf7bf4f);
inline constexpr Color lagoon = Color::hex(0x4fd1d9);
inline constexpr Color kelp = Color::hex(0x6fdc96);
inline constexpr Color coral = Color::hex(0xff9180);

/// The least size of any words on a screen, in canvas units: on the smallest screen, a phone's, they are pixels that
/// read at arm's length.
inline constexpr float least_type = 15;

struct TextStyle {
    Font font;
    float size;
    Color color;
    float letter_spacing = 0;
};
inline constexpr TextStyle hero{Font::display, 46, foam, 0.02f};
inline constexpr TextStyle title{Font::display, 27, foam, 0.025f};
inline constexpr TextStyle heading{Font::bold, 19, foam};
inline constexpr TextStyle number{Font::bold, 22, foam};
inline constexpr TextStyle label{Font::medium, 17, foam};
inline constexpr TextStyle body{Font::regular, 17, foam};
inline constexpr TextStyle caption{Font::regular, least_type, mist};
inline constexpr TextStyle overline{Font::bold, least_type, mist, 0.04f};
/// A control's name under its symbol.
inline constexpr TextStyle tag{Font::bold, least_type, foam};
inline constexpr TextStyle button{Font::bold, 17, foam};

/// Between neighbours; from a card's edge to its contents; from the screen's edge.
inline constexpr float gap = 8, padding = 16, margin = 12;
/// The least that a control measures each way.
inline constexpr float touch = 48;
inline constexpr float card_radius = 14, control_radius = 10;
inline constexpr float top_bar_height = 60;
/// The strip of tabs down the left of the menus.
inline constexpr float rail_width = 104;

}  // namespace brinehold::theme
