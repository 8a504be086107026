/*
 * Draws the multiplier label next to the score and replaces it when the value changes. The
 * countdown shows the rank alone; after that, ScoreMultiplierChange events feed createMultiplier,
 * which compares values cut to one decimal and redraws only on a difference. ExitGame fades the
 * label out and destroys it.
 */
#include "round/scoring/ScoreMultiplierModule.h"

#include "core/controller/Kelvane.h"
#include "progression/missions/RankScoreMultiplier.h"
#include "round/scoring/ScoreModule.h"
#include "toolkit/facade2d/T2D.h"

#include <cmath>
#include <fmt/format.h>

namespace {

constexpr float MultiplierTextSize = 0.75f;
constexpr engine::vec3 BesideTheScore{-10, 0, 0}; // right-aligned just left of the score
constexpr float TextDelay = 1;
constexpr float TextFadeSeconds = 0.25f;

/// The multiplier with its fraction cut after the first decimal (2.79 -> 2.7).
float cutToOneDecimal(float m) {
    // The nudge of 1e-4 saves values a hair below a tenth: 2.299995 gives 22.99995, then 23.00005,
    // and so 2.3 instead of 2.2. It follows the sign, as trunc cuts towards zero.
    return std::trunc(m * 10.0f + (m >= 0 ? 1e-4f : -1e-4f)) / 10.0f;
}

} // namespace

void ScoreMultiplierModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::StartCountdown:
        if (Kelvane::gameMode() == GameMode::Normal || Kelvane::gameMode() == GameMode::PrinterJam) {
            stopRoutines();
            startRoutine(showMultiplierInCountdown());
        }
        break;
    case PEvent::ScoreMultiplierChange:
        // Changes announced outside the Game state are ignored.
        if (const auto* change = thisEvent.payload<FloatPEventObject>();
            change && Kelvane::instance() && Kelvane::instance()->state() == KelvaneState::Game)
            createMultiplier(change->m_float);
        break;
    case PEvent::ExitGame:
        stopRoutines();
        startRoutine(exitIngame());
        break;
    default:
        break;
    }
}

void ScoreMultiplierModule::createMultiplier(float _multiplier) {
    if (Kelvane::gameMode() == GameMode::Endless) return;
    const float shown = cutToOneDecimal(_multiplier);
    // Going from 2.71 to 2.79 keeps the label, as both cut to 2.7. The text is tested as well
    // because removeMultiplier leaves the value behind, and an equal value must still be drawn
    // once the label is gone.
    if (shown == multiplier && multiplierUIText) return;
    removeMultiplier();
    multiplier = shown;
    // Halves away from zero, as the label shows whole multipliers only.
    multiplierUIText = T2D::createString(fmt::format("X{}", static_cast<long long>(std::round(shown))),
                                         ScoreModule::scorePositionInGame() + BesideTheScore,
                                         MultiplierTextSize, FAlign::RIGHT, FAlign::TOP, FontColor::Epic);
    if (T2DString* text = multiplierUIText.get()) text->slamInScreenSmall();
}

void ScoreMultiplierModule::removeMultiplier() {
    T2D::safeDestroy(multiplierUIText);
}

engine::Routine ScoreMultiplierModule::showMultiplierInCountdown() {
    co_await engine::seconds(TextDelay);
    multiplier = 0; // so the rank always shows, even when it equals the last round's value
    createMultiplier(static_cast<float>(RankScoreMultiplier::multiplier()));
}

engine::Routine ScoreMultiplierModule::exitIngame() {
    if (!multiplierUIText) co_return;
    multiplierUIText->fadeOut(0);
    co_await engine::seconds(TextFadeSeconds);
    removeMultiplier();
}
