/*
 * Keeps a generation counter per slot, by which a Ref tells whether its target still lives without
 * touching the target: construction takes a free slot, expiry raises its counter and frees it.
 */
#include "engine/scene/ref.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace brinehold {

namespace {
constexpr std::uint32_t nobody = 1;

struct Slots {
    std::vector<std::uint32_t> generations{nobody};
    std::vector<std::uint32_t> free;
};

Slots& slots() {
    static Slots table;
    return table;
}
}  // namespace

const std::uint32_t* detail::slot_generations = &nobody;

void detail::throw_none(const char* use) {
    // The compiler's name for the function ends with the type: "... [T = brinehold::boat]".
    std::string_view type = use;
    type.remove_prefix(type.find_last_of(": ") + 1);
    throw std::logic_error("used a reference to no " + std::string(type.substr(0, type.find(']'))));
}

Referable::Referable() {
    Slots& table = slots();
    if (table.free.empty()) {
        table.free.push_back(std::uint32_t(table.generations.size()));
        table.generations.push_back(1);
        // Growth may move the counters, so alive() needs the new address.
        detail::slot_generations = table.generations.data();
    }
    identity_ = {table.free.back(), table.generations[table.free.back()]};
    table.free.pop_back();
}

// Once {5, 1} expires, the next owner of the slot gets {5, 2}. If the destructor comes after an
// explicit call, the early return keeps the slot from being freed twice.
void Referable::expire() {
    if (destroyed()) return;
    ++slots().generations[identity_.slot];
    slots().free.push_back(identity_.slot);
}

}  // namespace brinehold
