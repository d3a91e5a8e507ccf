#pragma once

// The frame of a target that reads files. Random bytes seldom get past a format's first few values, so sound files are
// fed in now and then for the fuzzer to work on. Give -max_len=16384 for the larger ones to fit.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/file_system.h"

namespace brinehold {

// The target defines these two.
std::vector<Bytes> sound_files();
/// May refuse the file with a StorageError. Any other exception is a finding, as is a logged error.
void try_file(const Bytes& file);

inline void require(bool holds) {
    if (!holds) std::abort();
}

/// For a step that must not be refused.
auto without_fail(auto step) noexcept { return step(); }

}  // namespace brinehold

extern "C" size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t room);

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t room, unsigned seed) {
    constexpr unsigned one_in = 50;
    static const std::vector<brinehold::Bytes> samples = brinehold::sound_files();
    const brinehold::Bytes& sample = samples[seed / one_in % samples.size()];
    if (seed % one_in != 0 || sample.size() > room) return LLVMFuzzerMutate(data, size, room);
    std::ranges::copy(sample, data);
    return sample.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using namespace brinehold;
    const LogListener quiet([](LogLevel level, std::string_view) { require(level != LogLevel::error); });
    try {
        try_file(Bytes(data, data + size));
    } catch (const StorageError&) {
    }
    return 0;
}
