// The host contract document is the library's tables written out: it fails here as soon as a
// host method or a native is added, changed or removed without the document being rewritten.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "HostContract.h"

namespace {

// Binary mode keeps the line endings as stored, so the comparison is byte for byte. A file that
// cannot be opened yields an empty string, not an error.
std::string committedDocument() {
    std::ifstream file(VELORA_SOURCE_DIR "/docs/host-contract.md", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(HostContractTest, TheDocumentIsTheTablesWrittenOut) {
    EXPECT_EQ(committedDocument(), HostContract::document())
        << "docs/host-contract.md differs from the tables: rewrite it with "
           "`cmake --build --preset debug --target host-contract`";
}

TEST(HostContractTest, EveryHostMethodAndNativeIsThereOnceAndWhole) {
    std::set<std::string> methods;
    for (const HostMethodRow& method : HostContract::hostMethods()) {
        // Class path, name and signature together form the key, so overloads may share a name;
        // insert reports false for a repeat.
        EXPECT_TRUE(
            methods.insert(std::string(method.classPath) + "." + method.name + method.signature)
                .second)
            << method.name;
        // Wrapped in a string to compare the text and not two pointers.
        EXPECT_NE(std::string(method.calledWhen), "") << method.name;
    }
    std::set<std::string> symbols;
    for (const NativeRow& native : HostContract::natives()) {
        EXPECT_TRUE(symbols.insert(HostContract::symbolOf(native)).second) << native.name;
    }
}

TEST(HostContractTest, ANativesSymbolIsItsJniShortName) {
    // A slash turns into an underscore, so an underscore already in a name must be written _1:
    // some_host gives some_1host.
    const NativeRow native{"org/some_host/Cls", "native_Call", "()V", "", "", ""};
    EXPECT_EQ(HostContract::symbolOf(native), "Java_org_some_1host_Cls_native_1Call");
}

TEST(HostContractTest, AMissingMethodGivesTheNeutralResultOfItsSignature) {
    // The return type after the bracket decides: the same parameter gives "nothing happens" with V
    // and "false" with Z.
    EXPECT_EQ(HostContract::missingYields("(Ljava/lang/String;)V"), "nothing happens");
    EXPECT_EQ(HostContract::missingYields("(Ljava/lang/String;)Z"), "false");
    EXPECT_EQ(HostContract::missingYields("()I"), "0");
    EXPECT_EQ(HostContract::missingYields("()Ljava/lang/String;"), "\" \" (one blank)");
}

}  // namespace
