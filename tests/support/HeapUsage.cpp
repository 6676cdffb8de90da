#include "HeapUsage.h"

#if defined(__SANITIZE_ADDRESS__)
#define HEAP_USAGE_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_USAGE_FROM_SANITIZER 1
#endif
#endif

#if defined(HEAP_USAGE_FROM_SANITIZER)
// The sanitizer runtime exports this; GCC installs no header declaring it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace petal {
namespace test {

std::size_t heapInUse() {
#if defined(HEAP_USAGE_FROM_SANITIZER)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

}  // namespace test
}  // namespace petal
