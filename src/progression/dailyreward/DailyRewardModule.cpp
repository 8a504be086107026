/*
 * Splits a daily return into two steps: checkPlayerReturnTime, on start and on every resume,
 * updates the streak and marks a reward as due, and rewardPlayerReturn pays it in the menu. The
 * flag shouldClaimReward carries the result from one to the other. The stored next rewardable time
 * limits the count to once per calendar day, and the stored last visit decides whether the streak
 * survives.
 */
#include "progression/dailyreward/DailyRewardModule.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "toolkit/facade3d/T3D.h"

#include <fmt/format.h>

namespace {

constexpr int64_t SecondsPerDay = 24 * 60 * 60;
constexpr size_t StoredLength = 20; // "YYYY-MM-DD HH:MM:SS" and "Z"

engine::DateTime midnightOf(const engine::DateTime& time) {
    return engine::DateTime{time.year, time.month, time.day, 0, 0, 0};
}

} // namespace

std::string DailyRewardModule::format(const engine::DateTime& _time) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}Z", _time.year, _time.month, _time.day, _time.hour,
                       _time.minute, _time.second);
}

std::optional<engine::DateTime> DailyRewardModule::parseStored(std::string_view _text) {
    if (_text.size() != StoredLength || _text[10] != ' ' || _text[19] != 'Z') return std::nullopt;
    std::string iso(_text.substr(0, 19));
    // The stored form differs from ISO by the space and the final "Z": "2026-12-18 00:00:00Z" is
    // parsed as "2026-12-18T00:00:00".
    iso[10] = 'T';
    return engine::DateTime::parse(iso);
}

engine::DateTime DailyRewardModule::getNextRewardableDate(const engine::DateTime& _time) {
    // Cutting to midnight first makes this a calendar step and not a 24-hour wait: 18 December
    // 15:30 gives 19 December 00:00.
    return midnightOf(_time).plusSeconds(SecondsPerDay);
}

engine::DateTime DailyRewardModule::getReturnComboVoidingDay(const engine::DateTime& _time) {
    return midnightOf(_time).plusSeconds(2 * SecondsPerDay);
}

void DailyRewardModule::start() {
    checkPlayerReturnTime();
}

void DailyRewardModule::onApplicationPause(bool paused) {
    if (paused) return;
    checkPlayerReturnTime();
    // The game may resume with the menu already open, so a reward that has just fallen due is paid
    // here too.
    if (Kelvane* controller = Kelvane::instance(); controller && controller->state() == KelvaneState::Menu)
        rewardPlayerReturn();
}

void DailyRewardModule::handleEvent(const PEventObject& thisEvent) {
    if (thisEvent.m_event == PEvent::EnterMenu) rewardPlayerReturn();
}

void DailyRewardModule::returnComboExpiryCheck(const engine::DateTime& _now) {
    const auto last = parseStored(SaveManager::loadValueString(DataKeys::LAST_VISIT_TIME));
    // After a visit on 18 December the streak lasts through the 19th and is reset once the clock
    // is past 20 December 00:00:00. With no readable last visit it is left alone.
    if (last && _now > getReturnComboVoidingDay(*last))
        SaveManager::saveValue(DataKeys::CONSECUTIVE_DAYS_PLAYED, 0);
}

void DailyRewardModule::checkPlayerReturnTime() {
    Kelvane::dispatchEvent(PEventObject{PEvent::ReturnedToGame});
    const engine::DateTime now = engine::Device::now();
    const auto next = parseStored(SaveManager::loadValueString(DataKeys::EARLIEST_REWARDABLE_RETURN_TIME));
    // With no readable time stored, this visit just sets the next midnight as the first rewardable
    // moment; it earns nothing and records no last visit.
    if (!next) {
        SaveManager::saveValue(DataKeys::EARLIEST_REWARDABLE_RETURN_TIME, format(getNextRewardableDate(now)));
        return;
    }
    // Must run before the streak is raised and before the last visit is overwritten below. After a
    // long gap the streak drops to 0 and then counts this visit as 1.
    returnComboExpiryCheck(now);
    if (now >= *next) {
        SaveManager::addToValue(DataKeys::CONSECUTIVE_DAYS_PLAYED, 1);
        shouldClaimReward = true;
        SaveManager::saveValue(DataKeys::EARLIEST_REWARDABLE_RETURN_TIME, format(getNextRewardableDate(now)));
    }
    SaveManager::saveValue(DataKeys::LAST_VISIT_TIME, format(now));
}

void DailyRewardModule::rewardPlayerReturn() {
    // A due reward stays due until a round has been played, so it is paid on a later menu entry.
    if (SaveManager::loadValueInt(DataKeys::ROUND_COUNT) <= 0 || !shouldClaimReward) return;
    // Cleared before the events go out, so a handler that leads back here cannot pay twice.
    shouldClaimReward = false;
    int amount = DAILY_REWARD_AMOUNTS[static_cast<size_t>(
        engine::Random::range(0, static_cast<int>(DAILY_REWARD_AMOUNTS.size())))];
    std::string text;
    if (engine::Device::now().dayOfWeek() == Friday) {
        // Friday's fixed amount replaces the one drawn above.
        amount = FridayReward;
        text = "Friday Party!\n$" + std::to_string(amount);
    } else {
        text = "Daily Reward\n$" + std::to_string(amount);
    }
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::SendNotification, text});
    Kelvane::dispatchEvent(CoinPEventObject{PEvent::CoinsReceived, amount, false});
    T3D::instantiate("CoinRain");
}
