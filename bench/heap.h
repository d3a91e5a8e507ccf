#pragma once

#include <malloc.h>

namespace brinehold {

/// Bytes that have been allocated and not freed.
inline std::size_t heap_in_use() { return mallinfo2().uordblks + mallinfo2().hblkhd; }

}  // namespace brinehold
