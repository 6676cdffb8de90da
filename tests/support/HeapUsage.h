#pragma once

#include <cstddef>

namespace petal {
namespace test {

// Bytes the program has allocated on the heap and not yet freed. In the address-sanitizer
// build the sanitizer's allocator owns the heap and the C library's counters stay near zero, so
// its own count is asked instead.
std::size_t heapInUse();

}  // namespace test
}  // namespace petal
