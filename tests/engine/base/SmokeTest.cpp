/*
 * Passes whenever the test program builds, links and starts its tests.
 */
#include <gtest/gtest.h>

TEST(Build, TestsRun) { SUCCEED(); }
