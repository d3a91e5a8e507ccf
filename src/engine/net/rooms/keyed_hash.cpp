/*
 * Draws random keys and hashes a pair of words under one of them with SipHash-2-4.
 */
#include "engine/net/rooms/keyed_hash.h"

#include <random>

namespace brinehold::rooms {
namespace {
// `bits` must be from 1 to 63, as a shift by 64 is undefined.
std::uint64_t rotate(std::uint64_t word, int bits) { return (word << bits) | (word >> (64 - bits)); }
}  // namespace

HashKey fresh_key() {
    std::random_device device;
    HashKey key;
    // The device gives 32 bits a call. The cast comes before the shift, since a 32-bit value
    // cannot be shifted by 32.
    for (std::uint64_t& word : key) word = std::uint64_t(device()) << 32 | device();
    return key;
}

std::uint64_t keyed_hash(const HashKey& key, std::uint64_t first, std::uint64_t second) {
    std::uint64_t v0 = key[0] ^ 0x736f6d6570736575, v1 = key[1] ^ 0x646f72616e646f6d;
    std::uint64_t v2 = key[0] ^ 0x6c7967656e657261, v3 = key[1] ^ 0x7465646279746573;
    const auto round = [&] {
        v0 += v1, v1 = rotate(v1, 13), v1 ^= v0, v0 = rotate(v0, 32);
        v2 += v3, v3 = rotate(v3, 16), v3 ^= v2;
        v0 += v3, v3 = rotate(v3, 21), v3 ^= v0;
        v2 += v1, v1 = rotate(v1, 17), v1 ^= v2, v2 = rotate(v2, 32);
    };
    // The third word carries the input's length, 2 * 8 = 16 bytes, in its top byte.
    for (const std::uint64_t word : {first, second, std::uint64_t(16) << 56}) {
        v3 ^= word;
        round(), round();
        v0 ^= word;
    }
    v2 ^= 0xff;
    round(), round(), round(), round();
    return v0 ^ v1 ^ v2 ^ v3;
}

}  // namespace brinehold::rooms
