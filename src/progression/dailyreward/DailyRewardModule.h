/// Rewards a player who comes back on a later calendar day: once a day, on entering the main
/// menu, a random handful of coins (1500 on Fridays) with a notice and a rain of coins, and a
/// count of days played in a row. The controller does not register it, so the shipped game
/// never pays it.
///
/// The two stored times are local wall-clock times written as "2026-12-18 00:00:00Z" (the "Z"
/// notwithstanding, no zone is applied), so every comparison is between local times.
#pragma once

#include "core/modules/AbstractModule.h"
#include "engine/platform/DateTime.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

class DailyRewardModule : public AbstractModule {
public:
    static constexpr std::array<int, 13> DAILY_REWARD_AMOUNTS{100, 150, 200, 250, 300, 350, 400,
                                                              450, 500, 550, 600, 650, 700};
    static constexpr int FridayReward = 1500;
    static constexpr int Friday = 5; // of DateTime::dayOfWeek

    /// The stored form of a time, and a stored text read back; none unless it matches exactly.
    static std::string format(const engine::DateTime& _time);
    static std::optional<engine::DateTime> parseStored(std::string_view _text);
    /// Midnight at the start of the day after `_time`.
    static engine::DateTime getNextRewardableDate(const engine::DateTime& _time);
    /// Midnight at the start of the second day after `_time`: a streak still open then is lost.
    static engine::DateTime getReturnComboVoidingDay(const engine::DateTime& _time);

    /// Counts the visit: the streak, whether a reward is due, the next rewardable time.
    void checkPlayerReturnTime();
    /// Pays a due reward, once a round has been played.
    void rewardPlayerReturn();
    bool rewardDue() const { return shouldClaimReward; }

    void handleEvent(const PEventObject& thisEvent) override;
    void start() override;
    void onApplicationPause(bool paused) override;

private:
    void returnComboExpiryCheck(const engine::DateTime& _now);

    bool shouldClaimReward = false;
};
