// The daily return reward: the first visit only sets the next rewardable midnight, a visit on a
// later day counts the streak and pays at the next menu, a missed day resets the streak, Fridays
// pay 1500, and two visits on one day pay once.
#include "RoundFixture.h"
#include "engine/platform/Device.h"
#include "progression/dailyreward/DailyRewardModule.h"

using namespace roundtest;

namespace {

// Plays dated visits against the daily reward module and reads the outcome back from the save
// store. Each visit has two steps: visitAt() sets the clock and lets the module update its
// schedule and streak, and a later EnterMenu event pays what is due. The schedule, streak and
// coins live in the store, so a case can begin in mid-streak by writing them before its first
// visit.
engine::DateTime at(const char* iso) {
    return *engine::DateTime::parse(iso);
}

class DailyReward : public RoundTest {
protected:
    DailyRewardModule& daily() {
        // The module is added at the first call, not in a set-up step, so values a case stores
        // beforehand are in place when it is created.
        if (!module) module = Kelvane::instance()->addModule<DailyRewardModule>();
        return *module;
    }
    void visitAt(const char* iso) {
        engine::Device::startClock(at(iso));
        daily().checkPlayerReturnTime();
    }
    static std::string next() { return SaveManager::loadValueString("NextRewardTime"); }
    static int streak() { return SaveManager::loadValueInt("DaysInARow"); }
    std::vector<std::string> notices() const { return shown; }
    void listen() {
        theProbe().react = [this](coretest::ProbeModule&, const PEventObject& e) {
            if (const auto* m = e.payload<MessagePEventObject>(); m && e.m_event == PEvent::SendNotification)
                shown.push_back(m->m_message);
        };
    }

    DailyRewardModule* module = nullptr;
    std::vector<std::string> shown;
};

TEST_F(DailyReward, VisitsOnLaterDaysCountTheStreakAndPayOnceADay) {
    listen();
    visitAt("2026-12-17T15:00:00");
    // The schedule is the midnight after the visit, whatever the hour: 15:00 on the 17th gives the
    // start of the 18th.
    EXPECT_EQ(next(), "2026-12-18 00:00:00Z");
    EXPECT_EQ(streak(), 0);
    EXPECT_FALSE(daily().rewardDue()) << "the first visit only sets the schedule";

    // With the balance at zero, the coins read after the menu are the payment itself.
    SaveManager::saveValue("Coins", 0);
    visitAt("2026-12-18T09:00:00"); // a Friday
    EXPECT_EQ(streak(), 1);
    EXPECT_EQ(next(), "2026-12-19 00:00:00Z");
    EXPECT_EQ(SaveManager::loadValueString("LastRewardTime"), "2026-12-18 09:00:00Z");
    send(PEvent::EnterMenu);
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), 1500);
    EXPECT_EQ(notices(), std::vector<std::string>{"Friday Party!\n$1500"});

    // Still before the stored midnight of the 19th, so neither the streak nor the coins move.
    visitAt("2026-12-18T20:00:00");
    send(PEvent::EnterMenu);
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), 1500) << "a second visit on the day pays nothing";
    EXPECT_EQ(streak(), 1);
}

TEST_F(DailyReward, AMissedDayResetsTheStreakBeforeItCountsAgainAndWeekdaysPayFromTheTable) {
    SaveManager::saveValue("NextRewardTime", "2026-12-18 00:00:00Z");
    SaveManager::saveValue("LastRewardTime", "2026-12-17 15:00:00Z");
    SaveManager::saveValue("DaysInARow", 6);
    visitAt("2026-12-20T09:00:00"); // past the voiding midnight of 12-19; a Sunday
    // The reward was open from the midnight of the 18th to that of the 19th. The visit on the 20th
    // drops the streak of 6 to 0 and then counts itself, which gives 1 and not 7.
    EXPECT_EQ(streak(), 1);
    SaveManager::saveValue("Coins", 0);
    send(PEvent::EnterMenu);
    const int paid = SaveManager::loadValueInt("Coins");
    // Checks only that the amount is in the table, not which entry was picked.
    EXPECT_NE(std::find(DailyRewardModule::DAILY_REWARD_AMOUNTS.begin(),
                        DailyRewardModule::DAILY_REWARD_AMOUNTS.end(), paid),
              DailyRewardModule::DAILY_REWARD_AMOUNTS.end())
        << paid;
}

TEST_F(DailyReward, AMalformedScheduleStartsAgainAndNoRewardComesBeforeTheFirstRound) {
    // The module stores a space between date and time and a Z at the end. This text has neither,
    // so it is treated like a first visit: a new schedule, no reward time and the streak of 4 left
    // alone.
    SaveManager::saveValue("NextRewardTime", "2026-12-18T00:00:00");
    SaveManager::saveValue("DaysInARow", 4);
    visitAt("2026-12-19T10:00:00");
    EXPECT_EQ(next(), "2026-12-20 00:00:00Z");
    EXPECT_EQ(streak(), 4);
    EXPECT_TRUE(SaveManager::loadValueString("LastRewardTime").empty());

    // The visit on the 20th falls after the new schedule's midnight, so a reward is due. With no
    // round played the menu pays nothing, and the reward stays due instead of being lost.
    SaveManager::saveValue("RoundCount", 0);
    SaveManager::saveValue("Coins", 0);
    visitAt("2026-12-20T10:00:00");
    send(PEvent::EnterMenu);
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), 0) << "the reward waits for a round";
    EXPECT_TRUE(daily().rewardDue());
}

} // namespace
