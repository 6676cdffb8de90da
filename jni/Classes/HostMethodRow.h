#pragma once

#include <array>
#include <cstddef>

// One host method the library calls: the operation it serves, the class path, method name and
// JNI signature by which the bridge looks it up, what the operation passes and when the game
// calls it. The host contract document is written from these rows.
struct HostMethodRow {
    std::size_t id;  // its place in its table
    const char* operation;
    const char* classPath;
    const char* name;
    const char* signature;
    const char* arguments;   // what is passed, in order; "" for none
    const char* calledWhen;  // who calls the operation, and when
};

// A table's rows each at its id's place and whole (up to when it is called): a row out of place
// would send an operation to another's method.
template <std::size_t N>
constexpr bool everyRowInItsPlace(const std::array<HostMethodRow, N>& rows) {
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].id != i || rows[i].name == nullptr || rows[i].calledWhen == nullptr) {
            return false;
        }
    }
    return true;
}
