/*
 * Checks that the random generator repeats its sequence from a seed or a saved state, and where
 * its integer and float ranges begin and end.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>
#include <set>

using namespace engine;

namespace {

TEST(RandomGenerator, SameSeedSameSequenceAndStateRestores) {
    Random::seed(7);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(Random::range(0, 1000));
    Random::seed(7);
    // Saved before the draws, so restoring it must give first[0] again.
    const Random::State saved = Random::state();
    std::vector<int> second;
    for (int i = 0; i < 50; ++i)
        second.push_back(Random::range(0, 1000));
    EXPECT_EQ(first, second);
    Random::setState(saved);
    EXPECT_EQ(Random::range(0, 1000), first[0]);
}

TEST(RandomGenerator, IntegerRangesExcludeTheUpperBoundAndFloatsIncludeBoth) {
    Random::seed(1);
    std::set<int> seen;
    // With 2000 draws over five values, missing one by chance is practically impossible.
    for (int i = 0; i < 2000; ++i)
        seen.insert(Random::range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(Random::range(5, 5), 5);
    EXPECT_EQ(Random::range(5, 2), 5);
    for (int i = 0; i < 2000; ++i) {
        const float f = Random::range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
}

} // namespace
