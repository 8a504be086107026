/*
 * Plays at random from a seed: taps, drags, back presses, suspensions and answers to alerts. Each
 * act() is one frame: it moves or lifts the fingers already down, then may start something new.
 * Touches go straight to engine::Input, while back and suspend are returned in Wants for the
 * caller to carry out. The choices share one generator, so adding or reordering a draw changes
 * what a seed plays.
 */
#include "Monkey.h"

#include "ScreenReader.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Alert.h"
#include "engine/platform/HeadlessAlerts.h"

#include <vector>

namespace drive {
namespace {

// Chances a frame (at 60 frames a second).
constexpr float NewTouchChance = 0.08f;
constexpr float ButtonShare = 0.4f; // of new touches: a tap on a button that shows
// With a button showing, new touches are 40% button taps, 21% drags (0.6 * 0.35) and 39% taps
// elsewhere.
constexpr float DragShare = 0.35f;  // of the others: a drag rather than a tap
constexpr float BackChance = 0.004f;
constexpr float SuspendChance = 0.001f;
constexpr int BackCooldownFrames = 40; // the game ignores the key for 0.5 s after a press anyway

// Null unless the presenter is the headless one and an alert is showing.
engine::HeadlessAlerts* waitingAlerts() {
    auto* alerts = dynamic_cast<engine::HeadlessAlerts*>(&engine::Alert::presenter());
    return alerts && alerts->showing() ? alerts : nullptr;
}

} // namespace

Monkey::Monkey(uint32_t seed) : m_random(seed) {}

bool Monkey::chance(float probability) {
    return std::uniform_real_distribution<float>(0, 1)(m_random) < probability;
}

// Both ends are included; low must not exceed high.
int Monkey::between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

engine::vec2 Monkey::anywhere() {
    std::uniform_real_distribution<float> x(0, static_cast<float>(engine::Screen::width() - 1));
    std::uniform_real_distribution<float> y(0, static_cast<float>(engine::Screen::height() - 1));
    const float px = x(m_random);
    return {px, y(m_random)};
}

void Monkey::land(Finger& finger, int id) {
    const float pick = std::uniform_real_distribution<float>(0, 1)(m_random);
    finger = {};
    finger.down = true;
    if (pick < ButtonShare) {
        std::vector<TapTarget> buttons;
        for (TapTarget& t : ScreenReader::tappables())
            if (t.onTop && t.kind != TapTarget::Kind::AlertButton) buttons.push_back(std::move(t));
        if (!buttons.empty()) {
            const TapTarget& t = buttons[between(0, static_cast<int>(buttons.size()) - 1)];
            finger.from = finger.to = t.screen;
            finger.frames = 1;
        }
    }
    // Still 0 when no button was picked, either by chance or because none was on top.
    if (finger.frames == 0) {
        finger.from = anywhere();
        const bool drag = chance(DragShare);
        finger.to = drag ? anywhere() : finger.from;
        finger.frames = drag ? between(5, 40) : between(1, 4);
    }
    engine::Input::touchDown(id, finger.from);
}

void Monkey::answerAlert() {
    engine::HeadlessAlerts* alerts = waitingAlerts();
    if (!alerts) {
        m_alertFrames = -1;
        return;
    }
    if (m_alertFrames < 0) m_alertFrames = between(10, 90);
    // A wait of 10 lets ten calls pass and answers on the eleventh; -1 means no wait has been
    // drawn.
    if (m_alertFrames-- > 0) return;
    // Never the first button: that is the one that says yes (to quitting, among others).
    if (chance(0.5f) && !alerts->showing()->secondLabel.empty()) {
        alerts->choose(1);
    } else {
        alerts->dismiss();
    }
    m_alertFrames = -1;
}

Monkey::Wants Monkey::act() {
    Wants wants;
    if (m_suspended) {
        // Fingers that are down stay as they are until the suspension ends.
        if (--m_suspendFrames <= 0) {
            m_suspended = false;
            wants.suspend = false;
        }
        return wants;
    }
    // Keeps a finger lifted in this frame from landing again in it, so the game gets the up and
    // the next down in separate frames.
    std::array<bool, Fingers> lifted{};
    for (int i = 0; i < Fingers; ++i) {
        Finger& f = m_fingers[i];
        if (!f.down) continue;
        if (++f.done >= f.frames) {
            engine::Input::touchUp(FirstFinger + i);
            f.down = false;
            lifted[i] = true;
        } else if (f.from != f.to) {
            // A five-frame drag moves to 0.2, 0.4, 0.6 and 0.8 of the way, then lifts on the fifth
            // frame without a further move.
            const float share = static_cast<float>(f.done) / static_cast<float>(f.frames);
            engine::Input::touchMove(FirstFinger + i, glm::mix(f.from, f.to, share));
        }
    }
    // Checked after the finger loop, so touches already down still finish under an alert, but
    // nothing new starts.
    if (waitingAlerts()) {
        // A system alert takes the touches while it waits.
        answerAlert();
        return wants;
    }
    if (m_backCooldown > 0) --m_backCooldown;
    if (chance(NewTouchChance))
        for (int i = 0; i < Fingers; ++i)
            if (!m_fingers[i].down && !lifted[i] && !engine::Input::fingerDown(FirstFinger + i)) {
                land(m_fingers[i], FirstFinger + i);
                break;
            }
    if (m_backCooldown == 0 && chance(BackChance)) {
        wants.back = true;
        m_backCooldown = BackCooldownFrames;
    }
    if (chance(SuspendChance)) {
        m_suspended = true;
        m_suspendFrames = between(10, 120);
        wants.suspend = true;
    }
    return wants;
}

// Ends a run cleanly for the input: lifts what is still down and, if suspended, asks for a resume,
// which the caller must apply.
Monkey::Wants Monkey::letGo() {
    for (int i = 0; i < Fingers; ++i)
        if (m_fingers[i].down) engine::Input::touchUp(FirstFinger + i);
    m_fingers = {};
    Wants wants;
    if (m_suspended) wants.suspend = false;
    m_suspended = false;
    return wants;
}

} // namespace drive
