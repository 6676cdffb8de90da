#pragma once

#include <string>
#include <vector>

#include "HostMethodRow.h"

// One native function the library exports for the host: the Java class and native method it
// implements, its JNI signature, the Java method a host calls to reach it, the thread it may be
// called on and what it does.
struct NativeRow {
    const char* classPath;
    const char* name;
    const char* signature;
    const char* javaMethod;
    const char* thread;
    const char* effect;
};

// The whole contract between the library and its host: every host method the library calls
// (the rows of AdHostMethods and ServiceHostMethods) and every native it exports beside
// JNI_OnLoad. docs/host-contract.md is this document; a test keeps the two equal.
class HostContract {
public:
    static std::vector<HostMethodRow> hostMethods();
    static const std::vector<NativeRow>& natives();
    // The exported symbol of a native ("Java_org_petal_lib_PetalRenderer_nativeInit").
    static std::string symbolOf(const NativeRow& native);
    // What a host without the method gives the calling operation, from the signature's result.
    static std::string missingYields(const std::string& signature);
    // The contract as a Markdown document.
    static std::string document();
};
