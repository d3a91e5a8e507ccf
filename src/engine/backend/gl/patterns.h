#pragma once

#include "engine/graphics/texture.h"

// The seamless patterns that the sea and the sky are drawn from. Their channels are numbers, not colours.
namespace brinehold::gl {

/// The slopes of small wavelets in red and green, about a half; lacy foam in blue; their height in alpha.
Bitmap ripple_pattern();
/// The thickness of cloud in red; how that changes along u and v in green and blue, about a half.
Bitmap cloud_pattern();

}  // namespace brinehold::gl
