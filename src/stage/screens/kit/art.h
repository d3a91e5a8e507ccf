#pragma once

#include <string>

#include "engine/graphics/texture.h"
#include "game/ui/payment.h"

// The pictures that the icon font lacks. Each is drawn on first use and then shared.
namespace brinehold::art {

// ---- In colour

Sprite coin(Currency currency);
/// Five stars in a row with so many of them lit, five times as wide as high.
Sprite stars(int rating);
Sprite star();
Sprite chest();
Sprite experience();
/// The game's badge: an anchor in a ring of rope.
Sprite crest();

// ---- In white, to be tinted like any icon

Sprite boat();
Sprite ship_wheel();
Sprite hook();
Sprite rod();
Sprite reel();
Sprite line();
Sprite lure();
Sprite bait();
Sprite trap();
Sprite net();
Sprite longline();
Sprite crab();
Sprite shell();
Sprite buoy();
Sprite pier();
Sprite lighthouse();
Sprite derrick();
Sprite waves();
Sprite gull();
Sprite compass_rose();

/// An icon or one of the white pictures.
bool takes_tint(const Sprite& sprite);

/// Draws SVG elements that lie on a grid 48 high and `columns` wide.
Sprite drawing(std::string elements, int columns = 48, int pixels_high = 192);

// ---- Pieces of SVG documents

/// "#rrggbb", without the alpha.
std::string svg_color(Color color);
/// An open path drawn with round ends and joins.
std::string stroke(const std::string& path, const char* color, float width);

}  // namespace brinehold::art
