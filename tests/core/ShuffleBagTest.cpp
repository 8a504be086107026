/*
 * Checks that a shuffle bag deals each item once per cycle and copes with one, no or removed
 * items, and that seeded array shuffles repeat. Bag draws follow the shared engine::Random, while
 * ArrayTools::shuffle uses the seed passed to it and must not move that shared sequence.
 */
#include "core/random/ShuffleBag.h"

#include "core/random/ArrayTools.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(ShuffleBagDraws, EachItemOncePerCycleAndNeverTheTopSlotFirst) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::seed(seed);
        ShuffleBag<char> bag;
        for (char c : std::string("abcde"))
            bag.Add(c);
        std::multiset<char> cycle;
        const char first = bag.getNext();
        // 'e' was added last and so holds the top slot. A fair draw would avoid it for all 20
        // seeds only about once in a hundred tries.
        EXPECT_NE(first, 'e');
        cycle.insert(first);
        for (int i = 0; i < 4; ++i)
            cycle.insert(bag.getNext());
        EXPECT_EQ(cycle, (std::multiset<char>{'a', 'b', 'c', 'd', 'e'}));
    }
}

TEST(ShuffleBagDraws, SmallAndEmptyBags) {
    ShuffleBag<int> one;
    one.Add(7);
    EXPECT_EQ(one.getNext(), 7);
    EXPECT_EQ(one.getNext(), 7);
    ShuffleBag<int> none;
    EXPECT_EQ(none.getNext(), 0) << "an empty bag answers none";
    ShuffleBag<int> shrunk;
    shrunk.Add(1, 3);
    shrunk.getData().pop_back(); // removed behind the bag's back without a reset
    EXPECT_EQ(shrunk.getNext(), 1) << "the cursor never leaves the list";
}

TEST(ArrayToolsShuffles, SeededShuffleRepeatsAndLeavesTheGameSequenceAlone) {
    engine::Random::seed(99);
    // What the shared sequence gives first after seed 99; two shuffles later it must still be
    // next.
    const int expectedNext = engine::Random::range(0, 1000000);
    engine::Random::seed(99);
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> b = a;
    ArrayTools::shuffle(a, 1234);
    ArrayTools::shuffle(b, 1234);
    EXPECT_EQ(a, b);
    EXPECT_EQ(engine::Random::range(0, 1000000), expectedNext);
    EXPECT_EQ(ArrayTools::getRandomFromArray(std::span<const int>{}), 0);
    EXPECT_FALSE(ArrayTools::arrayContains(std::span<const int>{}, 3));
}

} // namespace
