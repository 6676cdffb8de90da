#pragma once

#include <cstddef>

// Bytes of heap in use by the process right now: what the sanitizer's allocator counts in the
// address-sanitizer build, what malloc reports otherwise.
std::size_t heapInUse();
