/*
 * Checks that AddOnce appends a pointer only when the vector lacks it, and that RemoveOnce takes
 * out that pointer alone and keeps the order of the rest.
 */
#include "engine/base/PointerList.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PointerList, HoldsEachPointerOnceInOrderAndRemovesOnlyIt) {
    int a = 0, b = 0, c = 0;
    std::vector<int*> list;
    AddOnce(list, &a);
    AddOnce(list, &b);
    AddOnce(list, &a);
    AddOnce(list, &c);
    EXPECT_EQ(list, (std::vector<int*>{&a, &b, &c}));

    RemoveOnce(list, &b);
    EXPECT_EQ(list, (std::vector<int*>{&a, &c}));
    RemoveOnce(list, &b);  // no longer held: nothing changes
    EXPECT_EQ(list, (std::vector<int*>{&a, &c}));
}

}  // namespace
}  // namespace engine
