/*
 * Checks the bus's event classes as plain values, with no controller: what the constructors fill
 * in, how a payload is asked for by class, and which numbers the codes have.
 */
#include "core/events/PEventObject.h"

#include <gtest/gtest.h>

namespace {

TEST(EventObjects, PayloadsAndTheirFixedForms) {
    const LongPEventObject best(PEvent::NewHighScore, 5'000'000'000LL);
    EXPECT_EQ(best.m_int, 5'000'000'000LL) << "the long event keeps all 64 bits under the int's name";
    // The width of the integer picks the constructor: 64 bits fill lastGameValue, 32 bits
    // lastIntGameValue, and the other field stays 0.
    const PostGamePEventObject score(PEvent::NewScore, int64_t{123}, "Katana");
    const PostGamePEventObject coins(PEvent::NewCoins, int32_t{45}, "Katana");
    EXPECT_EQ(score.lastIntGameValue, 0);
    EXPECT_EQ(coins.lastGameValue, 0);
    EXPECT_EQ(coins.lastIntGameValue, 45);
    const PEventObject& plain = best;
    EXPECT_NE(plain.payload<LongPEventObject>(), nullptr);
    EXPECT_EQ(plain.payload<IntPEventObject>(), nullptr) << "another class reads as no payload";
}

TEST(EventObjects, CodesKeepTheirNumbersAndNames) {
    EXPECT_EQ(static_cast<int>(PEvent::CoinsReceived), 59);
    EXPECT_EQ(static_cast<int>(PEvent::LoadStateGameComplete), 122);
    EXPECT_EQ(static_cast<int>(PEvent::ResetScores), 134);
    EXPECT_EQ(engine::EnumNames<PEvent>::names[34], "ActivatePoweUp");
    EXPECT_EQ(engine::EnumNames<PEvent>::names[58], "");
}

} // namespace
