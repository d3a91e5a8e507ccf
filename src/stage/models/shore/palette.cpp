#include "stage/models/shore/palette.h"

namespace brinehold::shore {

const std::vector<MaterialPtr>& materials() {
    static const std::vector<MaterialPtr> slots = [] {
        const MaterialPtr glass = lit_material(Color::hex(0x4d6f88), 0.6f);
        glass->emission = Color::hex(0xffc768);
        glass->glows_at_night = true;
        return std::vector{lit_material(Color::white, 0), glass};
    }();
    return slots;
}

}  // namespace brinehold::shore
