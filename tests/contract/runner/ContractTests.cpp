#include <gtest/gtest.h>

#include "TestProcess.h"

// A contract test is a shared library holding the game, its tests and this entry; the JVM loads
// that same library, so the natives it binds and the tests' own calls reach one and the same
// game, through exactly the entries the game exports.
extern "C" __attribute__((visibility("default"))) int veloraContractTests(int argc, char** argv) {
    prepareTestProcess();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
