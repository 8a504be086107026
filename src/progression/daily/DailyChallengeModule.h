/// The daily word: a new word each day whose letters turn up in the rooms.
#pragma once

#include "core/modules/AbstractModule.h"
#include "engine/base/Signal.h"

#include <array>
#include <string_view>

class DailyChallengeModule : public AbstractModule {
public:
    /// Raised with the new word, in capitals, each time a new daily challenge is made.
    static inline engine::Signal<std::string_view> newWordAvailableEvent;
    /// Raised as a round is entered: the word and how many of its letters are collected.
    static inline engine::Signal<std::string_view, int> buildStringEvent;
    /// Raised for each collected letter: the part of the word collected so far.
    static inline engine::Signal<std::string_view> letterCollectedEvent;
    /// Raised right after the last letter's event: the word and its coin reward.
    static inline engine::Signal<std::string_view, int> wordCompletedEvent;
    /// The coin reward of a completed word by the streak of days.
    static constexpr std::array<int, 5> prices{100, 200, 300, 400, 500};

    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
