/// The daily word: a new word each day whose letters turn up in the rooms.
#pragma once

#include "core/modules/AbstractModule.h"
#include "engine/base/Signal.h"

#include <string_view>

class DailyChallengeModule : public AbstractModule {
public:
    /// Raised with the new word, in capitals, each time a new daily challenge is made.
    static inline engine::Signal<std::string_view> newWordAvailableEvent;

    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
