/*
 * Checks the generator both on fixed seeds, where sequences can be compared, and on chosen raw
 * outputs, where the ends of a range can be hit exactly. For the latter, a helper runs the output
 * scrambling backwards to find the state word that yields the wanted 32 bits. The state is then
 * set directly, and the first draw from it shows how those bits map to an int or float.
 */
#include "engine/base/RandomGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <set>

namespace engine {
namespace {

// Undoes a left rotation by k; k must lie in 1 to 31, since k = 0 would shift by the full 32 bits.
uint32_t RotateRight(uint32_t x, int k) {
    return (x >> k) | (x << (32 - k));
}

// Finds x with a * x == 1 modulo 2^32, which exists for odd numbers only. Starting at a gives 3
// correct low bits (5 * 5 = 25, which is 1 modulo 8), then 6, 12, 24 and 48.
uint32_t InverseOdd(uint32_t a) {
    uint32_t x = a;  // Newton's iteration doubles the correct low bits each step.
    for (int i = 0; i < 5; ++i)
        x *= 2u - a * x;
    return x;
}

// A generator whose next raw output is `bits` (the output of this generator depends only on
// its second state word).
RandomGenerator WithNextOutput(uint32_t bits) {
    RandomGenerator g;
    // The output is the word times 5, rotated left by 7, times 9, so the steps are inverted in
    // reverse order.
    const uint32_t word = InverseOdd(5u) * RotateRight(bits * InverseOdd(9u), 7);
    g.SetState({0x12345678u, word, 0x9abcdef0u, 0x0fedcba9u});
    return g;
}

TEST(RandomGenerator, MatchesTheReferenceSequence) {
    RandomGenerator g;
    g.SetState({1, 2, 3, 4});
    // By hand from the second word, 2: 2 * 5 = 10, rotated left by 7 is 1280, times 9 is 11520.
    EXPECT_EQ(g.Next(), 11520u);
    EXPECT_EQ(g.Next(), 0u);
    EXPECT_EQ(g.Next(), 5927040u);
}

TEST(RandomGenerator, SameSeedSameSequence) {
    RandomGenerator a(42), b(42), c(43);
    std::vector<int> seqA, seqB, seqC;
    for (int i = 0; i < 50; ++i) {
        seqA.push_back(a.Range(0, 1000));
        seqB.push_back(b.Range(0, 1000));
        seqC.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(seqA, seqB);
    EXPECT_NE(seqA, seqC);
    // Pinned values: a change here changes every seeded game and test.
    RandomGenerator pinned(7);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i)
        first.push_back(pinned.Range(0, 100));
    EXPECT_EQ(first, (std::vector<int>{41, 36, 69, 83, 48}));
}

TEST(RandomGenerator, IntRangeEdges) {
    RandomGenerator g(1);
    EXPECT_EQ(g.Range(5, 5), 5);
    // A reversed range gives its first argument, just as an empty one does.
    EXPECT_EQ(g.Range(9, 3), 9);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(g.Range(5, 6), 5);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int v = g.Range(-1, 2);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 2);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
    // The width here is 2^32 - 1, which does not fit in an int.
    for (int i = 0; i < 100; ++i) {
        const int v = g.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
    // The largest raw output maps to the last value of the range.
    EXPECT_EQ(WithNextOutput(0xFFFFFFFFu).Range(0, 10), 9);
    EXPECT_EQ(WithNextOutput(0u).Range(-4, 4), -4);
}

TEST(RandomGenerator, FloatEndsAreIncluded) {
    EXPECT_EQ(WithNextOutput(0u).value(), 0.0f);
    EXPECT_EQ(WithNextOutput(0xFFFFFFFFu).value(), 1.0f);
    // Exact equality matters: scaling and adding in float could round past an end or stop short of
    // it.
    EXPECT_EQ(WithNextOutput(0u).Range(0.1f, 0.3f), 0.1f);
    EXPECT_EQ(WithNextOutput(0xFFFFFFFFu).Range(0.1f, 0.3f), 0.3f);
    EXPECT_EQ(WithNextOutput(0xFFFFFFFFu).Range(-2.5f, 7.25f), 7.25f);
    RandomGenerator g(3);
    for (int i = 0; i < 1000; ++i) {
        const float v = g.Range(0.1f, 0.3f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.3f);
    }
    EXPECT_EQ(g.Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomGenerator, GeometricSamplesStayInShape) {
    RandomGenerator g(11);
    for (int i = 0; i < 500; ++i) {
        const Vector3 inSphere = g.insideUnitSphere();
        ASSERT_LE(glm::dot(inSphere, inSphere), 1.0f);
        const Vector2 inCircle = g.insideUnitCircle();
        ASSERT_LE(glm::dot(inCircle, inCircle), 1.0f);
        ASSERT_NEAR(glm::length(g.onUnitSphere()), 1.0f, 1e-5f);
        const Quaternion q = g.rotation();
        ASSERT_NEAR(glm::dot(q, q), 1.0f, 1e-5f);
    }
}

TEST(RandomGenerator, ShuffleIsADeterministicPermutation) {
    std::vector<int> items(20);
    std::iota(items.begin(), items.end(), 0);
    auto a = items, b = items;
    RandomGenerator ga(5), gb(5);
    ga.Shuffle(a);
    gb.Shuffle(b);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, items);
    // Sorting back to 0..19 proves that no item was lost or doubled.
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, items);
    std::vector<int> empty;
    ga.Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(RandomGenerator, ZeroStateIsRefused) {
    RandomGenerator g;
    g.SetState({0, 0, 0, 0});
    EXPECT_NE(g.state(), (RandomGenerator::State{0, 0, 0, 0}));
    // An all-zero state is replaced by the one that seed 0 gives.
    EXPECT_EQ(g.state(), RandomGenerator(0).state());
}

}  // namespace
}  // namespace engine
