#pragma once

namespace petal {

// Frees what the platform layer keeps for the calling thread (its last error text, for one).
// A thread that Petal did not start and that called Petal (to write a picture, say) calls this
// as the last thing it does; the platform never frees it for such a thread by itself.
void releaseThreadState();

}  // namespace petal
