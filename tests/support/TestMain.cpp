/*
 * Prepares the process before GoogleTest reads its flags and runs the tests.
 */
#include <gtest/gtest.h>

#include "TestProcess.h"

int main(int argc, char** argv) {
    prepareTestProcess();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
