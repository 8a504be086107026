/*
 * Keeps one word per calendar day and how many of its letters are collected, with each change
 * written to SaveManager so that a restart resumes in place. Entering the menu or a round renews
 * an expired word. During play onRoomChanged queues the next letter, the LetterCollected event
 * counts it, and the last one pays coins over the bus and lengthens the streak. prevDestroyed
 * links these steps: queuing a letter clears it, and OldLetterRemoved or ExitGame sets it again,
 * so no second letter is queued in between.
 */
#include "progression/daily/DailyChallengeModule.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "core/resources/ResourcesHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "progression/daily/DailyChallengeStringContainer.h"
#include "round/letters/LetterSpawnInstruction.h"
#include "round/powerups/SpawnQueue.h"
#include "ui/text/NotificationTextParser.h"
#include "world/rooms/Room.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>

namespace {

constexpr int64_t TicksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to 1970-01-01, where the calendar's seconds count from.
constexpr int64_t TicksAt1970 = 621'355'968'000'000'000;
constexpr int64_t SecondsPerDay = DailyChallengeModule::challengeLengthSeconds;

int64_t secondsOf(const engine::DateTime& _date) {
    return _date.toSeconds();
}

// The limit is worked out once, on the first call. toTicks does no range check of its own, so the
// two cannot call each other in a circle.
int64_t maxTicks() {
    static const int64_t last = DailyChallengeModule::toTicks({9999, 12, 31, 23, 59, 59});
    return last;
}

/// Capitals A to Z, with any "!" dropped; nothing when another character is in it.
std::optional<std::string> cleanWord(std::string_view _raw) {
    std::string word;
    for (char c : _raw) {
        if (c == '!') continue;
        // Plain ASCII ranges, so the result does not depend on the locale: "Go!" becomes "GO",
        // while an accented letter or a space rejects the whole word.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') return std::nullopt;
        word += c;
    }
    // A text that is empty or holds nothing but "!" gives an empty word rather than nullopt, which
    // is why drawWord also tests for emptiness.
    return word;
}

} // namespace

// 1970-01-02 00:00:00 is 86,400 seconds, so it gives 864,000,000,000 ticks on top of TicksAt1970.
int64_t DailyChallengeModule::toTicks(const engine::DateTime& _date) {
    return secondsOf(_date) * TicksPerSecond + TicksAt1970;
}

engine::DateTime DailyChallengeModule::fromTicks(int64_t _ticks) {
    // An out-of-range count becomes year 1, which isCurrentChallengeValid then sees as long
    // expired.
    if (_ticks < 0 || _ticks > maxTicks()) _ticks = 0;
    const int64_t sinceEpoch = _ticks - TicksAt1970;
    // Round towards the earlier second, also before 1970.
    int64_t seconds = sinceEpoch / TicksPerSecond;
    // Division truncates towards zero. At 15,000,000 ticks before 1970 it gives -1 with a negative
    // remainder, and the correction makes it -2, the second in which that moment lies.
    if (sinceEpoch % TicksPerSecond < 0) --seconds;
    return engine::DateTime::fromSeconds(seconds);
}

// ---- lifetime ----------------------------------------------------------------------------------

void DailyChallengeModule::awake() {
    s_instance = this;
    indexValue = SaveManager::loadValueInt(DataKeys::DAILY_CHALLENGE_RANDOM_ROOT);
    // Zero marks an index not chosen yet. The draw is saved at once, so it is made a single time
    // and later days count on from it; the upper bound of range is exclusive.
    if (indexValue == 0) {
        indexValue = engine::Random::range(1, MaxFirstIndex + 1);
        SaveManager::saveValue(DataKeys::DAILY_CHALLENGE_RANDOM_ROOT, indexValue);
    }
    loadSavedChallengeDate();
    loadLetterCount();
    loadSavedChallengeWord();
    // The stored text is read again because loadSavedChallengeWord turns an unreadable word into
    // an empty one, which would hide the damage.
    const bool wordReadable =
        cleanWord(SaveManager::loadValueString(DataKeys::DAILY_CHALLENGE_WORD)).has_value();
    // The raw count is needed for the same reason: fromTicks has already replaced a bad one. A
    // count of 0 is in range and simply leads to an expired word.
    const int64_t ticks = SaveManager::loadValueLong(DataKeys::DAILY_CHALLENGE_DATE);
    // A collected count equal to the word's length is a finished word, so just a larger one counts
    // as damage.
    const bool damaged = !wordReadable || indexValue < 0 || ticks < 0 || ticks > maxTicks() ||
                         collectedLetterCount < 0 ||
                         collectedLetterCount > static_cast<int>(currentWord.size());
    if (damaged) {
        engine::log::warning("the stored daily word does not read back; today's word is drawn anew");
        // Called directly, without checkIfNeededNew, so the streak keeps its stored value.
        createDailyChallenge();
    } else {
        checkIfNeededNew();
    }
    // Removing first keeps a repeated awake from registering the handler twice.
    Room::roomEnteredEvent.remove(this, &DailyChallengeModule::onRoomChanged);
    Room::roomEnteredEvent.add(this, &DailyChallengeModule::onRoomChanged);
}

void DailyChallengeModule::onDestroy() {
    Room::roomEnteredEvent.remove(this, &DailyChallengeModule::onRoomChanged);
    // A module made later may already have taken the pointer, and its entry must survive this
    // one's end.
    if (s_instance == this) s_instance = nullptr;
    AbstractModule::onDestroy();
}

void DailyChallengeModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::EnterMenu:
        checkIfNeededNew();
        break;
    case PEvent::EnterGame:
        // Renewal comes before the event, so listeners build the display from today's word and
        // count.
        checkIfNeededNew();
        if (!buildStringEvent.empty()) buildStringEvent.raise(currentWord, collectedLetterCount);
        break;
    case PEvent::ExitGame:
    case PEvent::OldLetterRemoved:
        prevDestroyed = true;
        break;
    case PEvent::LetterCollected:
        // Letters that arrive after completion are ignored; otherwise the count would pass the
        // word's length and the reward would be paid again.
        if (!isCompleted()) letterCollected();
        break;
    default:
        break;
    }
}

// ---- queries -----------------------------------------------------------------------------------

bool DailyChallengeModule::isCompleted() const {
    // An empty word counts as completed, so a day without a usable word queues no letters and does
    // not break the streak as unfinished.
    return currentWord.empty() || collectedLetterCount >= static_cast<int>(currentWord.size());
}

bool DailyChallengeModule::isCurrentChallengeValid() const {
    // The comparison is strict: at the exact second of the next midnight the word is already over.
    return secondsOf(currentChallenge) + challengeLengthSeconds > secondsOf(engine::Device::now());
}

int DailyChallengeModule::getDaysInRow() const {
    return SaveManager::loadValueInt(DataKeys::DAILY_CHALLENGE_CUMULATIVE_COUNT);
}

int DailyChallengeModule::getRewardToday() const {
    // A streak of 0 pays 100, 4 pays 500, and 9 is clamped to the last entry. Completion lengthens
    // the streak, so after it this gives the amount for the next word.
    const int index = std::clamp(getDaysInRow(), 0, static_cast<int>(prices.size()) - 1);
    return prices[static_cast<size_t>(index)];
}

std::string DailyChallengeModule::getCompletedLetters() const {
    // With "GOLD" and a count of 2 this returns "GO", getUnCompletedLetters "LD" and getNextLetter
    // "L". A count equal to the length is allowed here and returns the whole word.
    if (collectedLetterCount < 0 || collectedLetterCount > static_cast<int>(currentWord.size())) return {};
    return currentWord.substr(0, static_cast<size_t>(collectedLetterCount));
}

std::string DailyChallengeModule::getUnCompletedLetters() const {
    if (collectedLetterCount < 0 || collectedLetterCount >= static_cast<int>(currentWord.size())) return {};
    return currentWord.substr(static_cast<size_t>(collectedLetterCount));
}

std::string DailyChallengeModule::getNextLetter() const {
    if (collectedLetterCount < 0 || collectedLetterCount >= static_cast<int>(currentWord.size())) return {};
    return currentWord.substr(static_cast<size_t>(collectedLetterCount), 1);
}

int64_t DailyChallengeModule::challengeLeft() {
    // Without the renewal an expired word would give zero or a negative time.
    checkIfNeededNew();
    return secondsOf(currentChallenge) + challengeLengthSeconds - secondsOf(engine::Device::now());
}

std::string DailyChallengeModule::timeLeft() {
    return NotificationTextParser::parseTimeLeftFull(std::chrono::seconds(challengeLeft()));
}

// ---- the word of the day -----------------------------------------------------------------------

void DailyChallengeModule::checkIfNeededNew() {
    if (isCurrentChallengeValid()) return;
    const int64_t pastExpiry =
        secondsOf(engine::Device::now()) - (secondsOf(currentChallenge) + challengeLengthSeconds);
    // The old word must be judged before createDailyChallenge clears the count. A word finished on
    // 1 May expires at 2 May 00:00; a return up to 3 May 00:00 keeps the streak, and one second
    // later it is lost.
    if (!isCompleted() || pastExpiry > SecondsPerDay)
        SaveManager::saveValue(DataKeys::DAILY_CHALLENGE_CUMULATIVE_COUNT, 0);
    createDailyChallenge();
}

void DailyChallengeModule::createDailyChallenge() {
    engine::DateTime start = engine::Device::now();
    // The word belongs to the calendar day and not to the moment it was drawn: one made at 18:00
    // has six hours left.
    start.hour = start.minute = start.second = 0;
    currentWord = drawWord();
    SaveManager::saveValue(DataKeys::DAILY_CHALLENGE_WORD, currentWord);
    currentChallenge = start;
    collectedLetterCount = 0;
    saveCurrentChallengeDate(start);
    saveCurrentLetterCount();
    // Raised last, when the word, date and count are set and saved, so a listener can query the
    // module for the new state.
    if (!newWordAvailableEvent.empty()) newWordAvailableEvent.raise(currentWord);
}

std::string DailyChallengeModule::drawWord() {
    const std::string resource = std::string(path) + std::string(containerName);
    const auto* container = ResourcesHelper::LoadPrefabComponent<DailyChallengeStringContainer>(resource);
    // A damaged index starts again from 1, so the modulo below never sees a negative number.
    if (indexValue < 0 || indexValue == std::numeric_limits<int>::max()) indexValue = 0;
    // The reset above also keeps this increment from overflowing. The new index is saved before
    // the list is looked at, so it moves on even when no word is found.
    ++indexValue;
    SaveManager::saveValue(DataKeys::DAILY_CHALLENGE_RANDOM_ROOT, indexValue);
    if (!container || container->challenges.empty()) {
        engine::log::warning("no daily words at {}", resource);
        return {};
    }
    const auto& words = container->challenges;
    // An entry with a character that has no letter is passed over for the next one.
    for (size_t step = 0; step < words.size(); ++step) {
        // Index 8 in a list of 5 starts at entry 3, then tries 4, 0, 1 and 2, so each entry is
        // tried at most once.
        const size_t at = (static_cast<size_t>(indexValue) + step) % words.size();
        if (auto word = cleanWord(words[at]); word && !word->empty()) return *word;
        engine::log::warning("daily word \"{}\" has a character that is no letter", words[at]);
    }
    return {};
}

// ---- letters -----------------------------------------------------------------------------------

void DailyChallengeModule::onRoomChanged(int _room) {
    // Completion is tested before getNextLetter is called, so an empty letter is not queued.
    if (!isCurrentChallengeValid() || _room <= 1 || isCompleted() || !prevDestroyed) return;
    prevDestroyed = false;
    SpawnQueue::push(std::make_shared<LetterSpawnInstruction>(getNextLetter()));
}

void DailyChallengeModule::letterCollected() {
    ++collectedLetterCount;
    dispatchLetterCollected();
    saveCurrentLetterCount();
    if (!isCompleted()) return;
    // The reward is read from the streak before it grows: a first word is paid for streak 0, 100
    // coins, and then the streak becomes 1. Swapping the two lines would pay 200.
    dispatchDailyChallengeComplete();
    SaveManager::addToValue(DataKeys::DAILY_CHALLENGE_CUMULATIVE_COUNT, 1);
}

void DailyChallengeModule::dispatchLetterCollected() {
    if (!letterCollectedEvent.empty()) letterCollectedEvent.raise(getCompletedLetters());
}

void DailyChallengeModule::dispatchDailyChallengeComplete() {
    // Read once, so the coins paid and the figure told to listeners agree.
    const int reward = getRewardToday();
    Kelvane::dispatchEvent(CoinPEventObject{PEvent::CoinsReceived, reward, false});
    if (!wordCompletedEvent.empty()) wordCompletedEvent.raise(currentWord, reward);
}

// ---- stored keys -------------------------------------------------------------------------------

void DailyChallengeModule::loadSavedChallengeDate() {
    currentChallenge = fromTicks(SaveManager::loadValueLong(DataKeys::DAILY_CHALLENGE_DATE));
}

void DailyChallengeModule::loadLetterCount() {
    collectedLetterCount = SaveManager::loadValueInt(DataKeys::DAILY_CHALLENGE_COLLECTED);
}

void DailyChallengeModule::loadSavedChallengeWord() {
    currentWord = cleanWord(SaveManager::loadValueString(DataKeys::DAILY_CHALLENGE_WORD)).value_or("");
}

void DailyChallengeModule::saveCurrentChallengeDate(const engine::DateTime& _date) {
    SaveManager::saveValue(DataKeys::DAILY_CHALLENGE_DATE, toTicks(_date));
}

void DailyChallengeModule::saveCurrentLetterCount() {
    SaveManager::saveValue(DataKeys::DAILY_CHALLENGE_COLLECTED, collectedLetterCount);
}
