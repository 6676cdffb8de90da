#pragma once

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
