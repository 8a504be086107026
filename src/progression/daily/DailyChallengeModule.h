/// The daily word: a new word each day of the local calendar whose letters turn up in the
/// rooms, one at a time and always the next missing one. Completing it pays coins that grow
/// with the streak of consecutive days (100 on the first day up to 500 from the fifth), and a
/// word left unfinished at the end of its day, or a whole day without play after a finished
/// one, breaks the streak.
///
/// Stored: "dc_rand" (running word index, 0 until chosen), "daily_date" (the word's midnight as
/// a tick count in decimal text), "daily_collected", "dc_word" and "dc_cumulative" (the streak).
#pragma once

#include "core/modules/AbstractModule.h"
#include "engine/base/Signal.h"
#include "engine/platform/DateTime.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class DailyChallengeModule : public AbstractModule {
public:
    /// The last letter was collected: the word and the coins it paid.
    static inline engine::Signal<std::string_view, int> wordCompletedEvent;
    /// A letter was collected: the collected part of the word, the new letter included.
    static inline engine::Signal<std::string_view> letterCollectedEvent;
    /// A round is being entered: the word and how many letters are collected.
    static inline engine::Signal<std::string_view, int> buildStringEvent;
    /// Raised with the new word, in capitals, each time a new daily challenge is made.
    static inline engine::Signal<std::string_view> newWordAvailableEvent;

    /// Coins by streak length; the last entry from the fifth day on.
    static constexpr std::array<int, 5> prices{100, 200, 300, 400, 500};
    /// How long a word is valid, in seconds.
    static constexpr int64_t challengeLengthSeconds = 24 * 60 * 60;
    static constexpr std::string_view path = "DailyChallenges/";
    static constexpr std::string_view containerName = "DailyChallengeStringData";
    /// The first word index is drawn from 1..MaxFirstIndex.
    static constexpr int MaxFirstIndex = 99;

    /// The module made last; nullptr while there is none.
    static DailyChallengeModule* instance() { return s_instance; }

    /// Ticks (100 ns since 0001-01-01 00:00:00) of a date-time, and back. A tick count out of
    /// the calendar's range (0001 to 9999) reads as 0001-01-01.
    static int64_t toTicks(const engine::DateTime& _date);
    static engine::DateTime fromTicks(int64_t _ticks);

    void awake() override;
    void onDestroy() override;
    void handleEvent(const PEventObject& thisEvent) override;

    /// No word, or every letter collected.
    bool isCompleted() const;
    /// Now is before the end of the word's day.
    bool isCurrentChallengeValid() const;
    int getDaysInRow() const;
    /// What completing the word today pays.
    int getRewardToday() const;
    std::string getCompletedLetters() const;
    std::string getUnCompletedLetters() const;
    /// The next letter to collect; empty when none is missing.
    std::string getNextLetter() const;
    /// Seconds until the word's day ends (renewing the word first when it has ended).
    int64_t challengeLeft();
    /// `challengeLeft` as a clock text.
    std::string timeLeft();

    /// A new word when the current one's day is over (and the streak broken if it must be).
    void checkIfNeededNew();
    void createDailyChallenge();
    void letterCollected();
    /// Queues the next letter for a room past the first while none is out.
    void onRoomChanged(int _room);

    const std::string& word() const { return currentWord; }
    int collectedCount() const { return collectedLetterCount; }

private:
    void dispatchLetterCollected();
    void dispatchDailyChallengeComplete();
    void loadSavedChallengeDate();
    void loadLetterCount();
    void loadSavedChallengeWord();
    void saveCurrentChallengeDate(const engine::DateTime& _date);
    void saveCurrentLetterCount();
    /// The day's word from the list, or empty when the list is missing or holds no usable word.
    std::string drawWord();

    std::string currentWord;
    engine::DateTime currentChallenge{1, 1, 1};
    int collectedLetterCount = 0;
    int indexValue = 0;
    /// No letter of this module lies in the rooms.
    bool prevDestroyed = true;

    static inline DailyChallengeModule* s_instance = nullptr;
};
