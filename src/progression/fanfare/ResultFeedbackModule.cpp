/*
 * Shows a short word of feedback under the result, chosen by the level that the Fanfare event
 * carries. The event starts a routine that waits briefly and creates the text, and leaving the
 * menu stops the routine and removes the text.
 */
#include "progression/fanfare/ResultFeedbackModule.h"

#include "core/events/PEventObject.h"
#include "engine/base/Random.h"
#include "toolkit/facade2d/T2D.h"
#include "toolkit/strings/T2DString.h"

namespace {

constexpr float ShowDelay = 0.25f; // seconds after the fanfare
const engine::vec3 FeedbackPosition{0, -350, 0};
constexpr float FeedbackSize = 0.75f;

template <size_t N> std::string randomWord(const std::array<std::string_view, N>& _words) {
    // The upper bound is exclusive, so N entries give indices 0 to N - 1; the list must not be
    // empty.
    return std::string(_words[static_cast<size_t>(engine::Random::range(0, static_cast<int>(N)))]);
}

} // namespace

// Levels 0, 3 and 5 are the basic, coin and high score levels of FanfareModule; a level outside 0
// to 5 still gets a text.
std::string ResultFeedbackModule::feedbackFor(int _level) {
    switch (_level) {
    case 0:
        return randomWord(basicFeedback);
    case 1:
        return randomWord(badFeedback);
    case 2:
        return randomWord(closeFeedback);
    case 3:
        return randomWord(coinFeedback);
    case 4:
        return "level up";
    case 5:
        return randomWord(highscoreFeedback);
    default:
        return "Bark";
    }
}

void ResultFeedbackModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::Fanfare:
        if (const auto* level = thisEvent.payload<IntPEventObject>()) startRoutine(show(level->m_int));
        break;
    case PEvent::ExitMenu:
        // Stopping comes first: a routine still in its 0.25 second wait would otherwise create its
        // text after hide had run.
        stopRoutines();
        hide();
        break;
    default:
        break;
    }
}

engine::Routine ResultFeedbackModule::show(int _level) {
    co_await engine::seconds(ShowDelay);
    T2DString* text = T2DString::createString(feedbackFor(_level), FeedbackPosition, FeedbackSize,
                                              FAlign::CENTER, FAlign::CENTER, FontColor::Silver);
    if (!text) co_return;
    // Kept so that hide can find the text when the menu closes.
    feedbackUIText = text;
    text->bounceOnceFast(0);
}

void ResultFeedbackModule::hide() {
    T2D::safeDestroy(feedbackUIText);
}
