/*
 * Draws texts at random from lists; jokes and share texts are drawn on each call, while the tip is
 * one index shared by all callers.
 */
#include "ui/chalkboard/LiituTauluString.h"

#include "engine/base/Random.h"
#include "round/game/GameModule.h"

namespace {

template <class List> std::string pick(const List& list) {
    if (list.empty()) return {};
    return std::string(list[engine::Random::range(0, static_cast<int>(list.size()))]);
}

} // namespace

std::string LiituTauluString::getNextTip() {
    if (prevIndex < 0) {
        GameModule::gameStarting.add(&LiituTauluString::updateTip);
        updateTip();
    }
    return std::string(tutorialTexts[prevIndex]);
}

std::string LiituTauluString::getFunnyString() {
    return pick(funnyTexts);
}

std::string LiituTauluString::getTwitterMessage() {
    if (!twitterMessages.empty() && engine::Random::range(0, 2) == 0) return pick(twitterMessages);
    return pick(twitterTips);
}

void LiituTauluString::updateTip() {
    const int count = static_cast<int>(tutorialTexts.size());
    int i = engine::Random::range(0, count);
    // With 19 tips, drawing 18 again wraps to 0. This avoids a second draw, but makes the
    // following tip twice as likely as the others.
    if (i == prevIndex) i = (i + 1) % count;
    prevIndex = i;
}
