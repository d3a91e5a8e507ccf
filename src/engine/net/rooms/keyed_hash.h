#pragma once

#include <array>
#include <cstdint>

namespace brinehold::rooms {

using HashKey = std::array<std::uint64_t, 2>;

/// A key that nobody outside this run can know.
HashKey fresh_key();
/// A keyed hash of two words that nobody without the key can work out (the well-known 2-4 add-rotate-xor rounds).
std::uint64_t keyed_hash(const HashKey& key, std::uint64_t first, std::uint64_t second);

}  // namespace brinehold::rooms
