/*
 * Makes the two materials every shore model shares, once, at the first call, in the order that
 * `paint_slot` and `glass_slot` index.
 */
#include "stage/models/shore/palette.h"

namespace brinehold::shore {

const std::vector<MaterialPtr>& materials() {
    static const std::vector<MaterialPtr> slots = [] {
        const MaterialPtr glass = lit_material(Color::hex(0x38546b), 0);
        glass->emission = Color::hex(0xf5a238);
        glass->glows_at_night = true;
        return std::vector{lit_material(Color::white, 0), glass};
    }();
    return slots;
}

}  // namespace brinehold::shore
