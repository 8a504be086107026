/*
 * Collects input events into one shared state that the game polls. Within a frame, beginFrame
 * comes first: it clears the last frame's edges and retires lifted fingers, so events fed before
 * it would lose their edges. The press, touch and mouse calls then record what happened, and the
 * game reads. Each finger has a private record beside the Touch the game sees, and changes are
 * copied across. A touch that lands and lifts within one frame is spread over two, so a quick tap
 * is not missed.
 */
#include "engine/input/Input.h"

#include "engine/base/Screen.h"
#include "engine/base/Time.h"

#include <algorithm>
#include <array>
#include <optional>

namespace engine {
namespace {

// Two landings make a double tap when the second comes this soon after the first lifted...
constexpr float MultiTapSeconds = 0.3f;
// ...and this close to it, as a share of the screen's height (about a fingertip).
constexpr float MultiTapReachOfScreenHeight = 0.05f;

constexpr size_t MouseButtonCount = 3;

struct Finger {
    Touch touch;
    vec2 positionAtFrameStart{0, 0};
    // Lifted in the frame it landed: shown as Began now and as this phase next frame.
    std::optional<TouchPhase> deferredLift;
};

struct LastTap {
    vec2 position{0, 0};
    float time = 0;
    int count = 0;
};

// The first fingerCount entries of `fingers` and `touches` are in use and match index for index.
// The Held arrays last until release; the WentDown and WentUp arrays and the wheel last until the
// next beginFrame.
struct InputState {
    std::array<Finger, Input::MaxTouches> fingers{};
    std::array<Touch, Input::MaxTouches> touches{}; // what the game reads, rebuilt on change
    int fingerCount = 0;
    LastTap lastTap;

    std::array<bool, KeyCount> keyHeld{};
    std::array<bool, KeyCount> keyWentDown{};
    std::array<bool, KeyCount> keyWentUp{};

    vec2 mousePosition{0, 0};
    std::array<bool, MouseButtonCount> buttonHeld{};
    std::array<bool, MouseButtonCount> buttonWentDown{};
    std::array<bool, MouseButtonCount> buttonWentUp{};
    vec2 wheel{0, 0};
};

InputState s;

// A deferred lift counts at once though the phase still reads Began, so the same id can land again
// within the frame and take a new entry.
bool lifted(const Finger& finger) {
    return finger.deferredLift || finger.touch.phase == TouchPhase::Ended ||
           finger.touch.phase == TouchPhase::Canceled;
}

Finger* activeFinger(int fingerId) {
    for (int i = 0; i < s.fingerCount; ++i) {
        Finger& finger = s.fingers[static_cast<size_t>(i)];
        if (finger.touch.fingerId == fingerId && !lifted(finger)) return &finger;
    }
    return nullptr;
}

void publish(const Finger& finger) {
    // The index comes from the address, so `finger` must be the element inside s.fingers, never a
    // copy.
    const auto index = static_cast<size_t>(&finger - s.fingers.data());
    s.touches[index] = finger.touch;
}

void lift(int fingerId, TouchPhase phase) {
    Finger* finger = activeFinger(fingerId);
    if (!finger) return;
    if (finger->touch.phase == TouchPhase::Began) {
        finger->deferredLift = phase;
    } else {
        finger->touch.phase = phase;
        publish(*finger);
    }
    // A cancelled touch leaves lastTap alone, so it cannot start or extend a multi-tap. Unscaled
    // time keeps the tap window the same at any time scale.
    if (phase == TouchPhase::Ended) {
        s.lastTap = {finger->touch.position, Time::unscaledTime(), finger->touch.tapCount};
    }
}

size_t keyIndex(Key key) {
    return static_cast<size_t>(key);
}
size_t buttonIndex(MouseButton button) {
    return static_cast<size_t>(button);
}

} // namespace

int Input::touchCount() {
    return s.fingerCount;
}

const Touch& Input::touch(int index) {
    static const Touch none{};
    if (index < 0 || index >= s.fingerCount) return none;
    return s.touches[static_cast<size_t>(index)];
}

std::span<const Touch> Input::touches() {
    return {s.touches.data(), static_cast<size_t>(s.fingerCount)};
}

vec2 Input::mousePosition() {
    return s.mousePosition;
}
bool Input::mouseButton(MouseButton button) {
    return s.buttonHeld[buttonIndex(button)];
}
bool Input::mouseButtonDown(MouseButton button) {
    return s.buttonWentDown[buttonIndex(button)];
}
bool Input::mouseButtonUp(MouseButton button) {
    return s.buttonWentUp[buttonIndex(button)];
}
vec2 Input::mouseWheel() {
    return s.wheel;
}

bool Input::key(Key key) {
    return s.keyHeld[keyIndex(key)];
}
bool Input::keyDown(Key key) {
    return s.keyWentDown[keyIndex(key)];
}
bool Input::keyUp(Key key) {
    return s.keyWentUp[keyIndex(key)];
}
bool Input::backDown() {
    return keyDown(Key::Back);
}

bool Input::anyKey() {
    const auto held = [](bool b) { return b; };
    return std::ranges::any_of(s.keyHeld, held) || std::ranges::any_of(s.buttonHeld, held);
}

bool Input::anyKeyDown() {
    const auto down = [](bool b) { return b; };
    return std::ranges::any_of(s.keyWentDown, down) || std::ranges::any_of(s.buttonWentDown, down);
}

void Input::beginFrame() {
    int kept = 0;
    for (int i = 0; i < s.fingerCount; ++i) {
        // Copied, because survivors slide down over retired entries; `kept` never passes `i`, so
        // no unread entry is overwritten.
        Finger finger = s.fingers[static_cast<size_t>(i)];
        const TouchPhase phase = finger.touch.phase;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) continue;
        // A tap that landed and lifted in frame 1 reads Began there, Ended in frame 2, and is gone
        // in frame 3.
        if (finger.deferredLift) {
            finger.touch.phase = *finger.deferredLift;
            finger.deferredLift.reset();
        } else {
            finger.touch.phase = TouchPhase::Stationary;
        }
        finger.touch.deltaPosition = {0, 0};
        finger.positionAtFrameStart = finger.touch.position;
        s.fingers[static_cast<size_t>(kept)] = finger;
        s.touches[static_cast<size_t>(kept)] = finger.touch;
        ++kept;
    }
    s.fingerCount = kept;

    s.keyWentDown.fill(false);
    s.keyWentUp.fill(false);
    s.buttonWentDown.fill(false);
    s.buttonWentUp.fill(false);
    s.wheel = {0, 0};
}

void Input::pressKey(Key key) {
    const size_t i = keyIndex(key);
    // A key already held is ignored, so a repeated press raises no second keyDown. None and Count
    // are tested first and never reach the arrays.
    if (key == Key::None || key == Key::Count || s.keyHeld[i]) return;
    s.keyHeld[i] = true;
    s.keyWentDown[i] = true;
}

void Input::releaseKey(Key key) {
    const size_t i = keyIndex(key);
    if (key == Key::None || key == Key::Count || !s.keyHeld[i]) return;
    s.keyHeld[i] = false;
    s.keyWentUp[i] = true;
}

void Input::touchDown(int fingerId, vec2 position) {
    // Lifted fingers hold their entry until beginFrame. A landing that finds no room is dropped,
    // and its later moves and lift are ignored.
    if (activeFinger(fingerId) || s.fingerCount == MaxTouches) return;

    const float reach = MultiTapReachOfScreenHeight * static_cast<float>(Screen::height());
    // On a screen 720 pixels high the reach is 36 pixels: landing 0.2 s after a single tap lifted
    // and 30 pixels away gives tapCount 2.
    const bool again = s.lastTap.count > 0 && Time::unscaledTime() - s.lastTap.time <= MultiTapSeconds &&
                       glm::distance(position, s.lastTap.position) <= reach;

    Finger& finger = s.fingers[static_cast<size_t>(s.fingerCount++)];
    // Clears what a former finger left in the entry, such as a deferred lift.
    finger = Finger{};
    finger.touch.fingerId = fingerId;
    finger.touch.position = position;
    finger.touch.phase = TouchPhase::Began;
    finger.touch.tapCount = again ? s.lastTap.count + 1 : 1;
    finger.positionAtFrameStart = position;
    publish(finger);
}

void Input::touchMove(int fingerId, vec2 position) {
    Finger* finger = activeFinger(fingerId);
    if (!finger || finger->touch.position == position) return;
    finger->touch.position = position;
    // Measured from the frame's start, so several moves add up: x going from 10 to 14 to 11 gives
    // 1.
    finger->touch.deltaPosition = position - finger->positionAtFrameStart;
    if (finger->touch.phase != TouchPhase::Began) finger->touch.phase = TouchPhase::Moved;
    publish(*finger);
}

void Input::touchUp(int fingerId) {
    lift(fingerId, TouchPhase::Ended);
}
void Input::touchCancel(int fingerId) {
    lift(fingerId, TouchPhase::Canceled);
}
bool Input::fingerDown(int fingerId) {
    return activeFinger(fingerId) != nullptr;
}

void Input::setMousePosition(vec2 position) {
    s.mousePosition = position;
}

void Input::setMouseButton(MouseButton button, bool down) {
    const size_t i = buttonIndex(button);
    if (s.buttonHeld[i] == down) return;
    s.buttonHeld[i] = down;
    (down ? s.buttonWentDown : s.buttonWentUp)[i] = true;
}

void Input::addMouseWheel(vec2 turns) {
    s.wheel += turns;
}

void Input::releaseAll() {
    // Goes through the normal release calls so the game sees keyUp and Canceled; a finger that
    // landed this frame shows Canceled in the next.
    for (size_t i = 0; i < KeyCount; ++i)
        releaseKey(static_cast<Key>(i));
    for (size_t i = 0; i < MouseButtonCount; ++i)
        setMouseButton(static_cast<MouseButton>(i), false);
    for (int i = 0; i < s.fingerCount; ++i)
        touchCancel(s.fingers[static_cast<size_t>(i)].touch.fingerId);
}

void Input::reset() {
    // Unlike releaseAll, this forgets everything, the last tap included, without reporting a
    // release.
    s = InputState{};
}

} // namespace engine
