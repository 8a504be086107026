/*
 * Keeps a text with its layout and shows it as a string made by the font engine, known here only
 * by stringID. Creating and removing go through the font engine, while moves, colours and tweens
 * go to its sprite engine under the same id. awake() has to bind both engines before createEntity
 * can make a string. A changed text means a new string and a new id, so tweens are added after the
 * change. Without a usable string the tween presets do nothing, though the timed routines still
 * run their waits.
 */
#include "toolkit/strings/T2DString.h"

#include "core/controller/Kelvane.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "toolkit/facade2d/T2D.h"
#include "toolkit/fonts/FontEngine.h"
#include "toolkit/fonts/Utf8.h"

#include <algorithm>
#include <fmt/format.h>

using engine::vec3;

namespace {

constexpr float EstimatedCharacterWidth = 51; // 2D-layer units per character at size 1
constexpr float EstimatedHeight = 58;
constexpr float RollStepSeconds = 0.1f;
constexpr float AnnouncementRise = 100; // units risen while coming in
constexpr float AnnouncementLeave = 80; // units risen while going away

vec3 uniform(float v) {
    return vec3{v};
}

} // namespace

engine::Object* T2DString::holderOf(std::string_view _text) {
    engine::Object* owner = Kelvane::gameObjectInstance();
    if (!owner) engine::log::error("no controller to hold the text \"{}\"", _text);
    return owner;
}

void T2DString::awake() {
    fontEngine = T2D::fontEngine();
    m_fontGeneration = T2D::fontEngineGeneration();
    spriteEngine = fontEngine ? &fontEngine->spriteEngine() : nullptr;
    if (!fontEngine) engine::log::error("a toolkit string was made before the font engine");
}

// The generation tells a font engine set up anew from the one met in awake(), so an id isn't used
// on an engine that never issued it.
bool T2DString::bound() const {
    return fontEngine && m_fontGeneration == T2D::fontEngineGeneration();
}

bool T2DString::holdsString() const {
    return stringID >= 0 && bound();
}

void T2DString::describe(engine::Fields& fields) {
    fields.add("tweenInTime", tweenInTime).add("tweenOutTime", tweenOutTime);
}

// The layout is stored even when no string can be made, so renewEntity can try again from it.
// Meant for an object without a string: an id already held is overwritten, not removed.
void T2DString::createEntity(std::string_view _text, vec3 _position, float _size, FAlign _xAlignment,
                             FAlign _yAlignment, FontColor _fontColor) {
    text = _text;
    position = _position;
    size = _size;
    xAlignment = _xAlignment;
    yAlignment = _yAlignment;
    fontColor = _fontColor;
    stringID =
        bound() ? fontEngine->createString(text, position, size, xAlignment, yAlignment, fontColor) : -1;
}

// Removes before creating, so the old string's sprites are given back before new ones are asked
// for. Its tweens go with it and must be added again.
void T2DString::renewEntity() {
    removeEntity();
    stringID =
        bound() ? fontEngine->createString(text, position, size, xAlignment, yAlignment, fontColor) : -1;
}

void T2DString::removeEntity() {
    if (stringID == -1) return;
    // A font engine set up anew since took the old one's sprites along.
    if (bound()) {
        spriteEngine->removeTweens(stringID);
        fontEngine->removeStringWithAnchor(stringID);
    }
    stringID = -1;
}

void T2DString::setText(std::string_view _newText) {
    text = _newText;
    renewEntity();
}

// Stored without a string too, so that a later renewEntity places the text there.
void T2DString::setPosition(vec3 _position) {
    position = _position;
    if (holdsString()) spriteEngine->setSpritePosition(stringID, _position, false);
}

int T2DString::getWidth() const {
    if (text.empty()) return 0;
    // An estimate from the character count, cut to a whole number: four characters at size 0.5
    // give half of 4 times 51, which is 102.
    return static_cast<int>(size * (static_cast<float>(utf8::length(text)) * EstimatedCharacterWidth));
}

int T2DString::getHeight() const {
    return static_cast<int>(size * EstimatedHeight);
}

void T2DString::setTweenTimes(float _tweenInTime, float _tweenOutTime) {
    tweenInTime = _tweenInTime;
    tweenOutTime = _tweenOutTime;
}

void T2DString::setColor(engine::Color _newColor) {
    color = _newColor;
    if (holdsString()) spriteEngine->setSpriteColor(stringID, _newColor, false, true);
}

// Ends the routines before the string goes, so none of them acts on it afterwards. When onDestroy
// runs later it finds stringID at -1, so nothing is removed twice.
void T2DString::destroy() {
    text.clear();
    stopRoutines();
    removeEntity();
    // Also without a string (the sprite pool was full): a text its owner let go of must not stay
    // behind on the controller for the rest of the run.
    engine::destroy(this);
}

void T2DString::onDestroy() {
    stopRoutines();
    if (stringID != -1) removeEntity();
}

// ---- presets ------------------------------------------------------------------------------------

void T2DString::addScaleTween(TweenStyle style, float from, float to, float duration, float delay) {
    if (!holdsString()) return;
    spriteEngine->addTweenToSprite(stringID, TweenProperty::child_and_local_scale, style, uniform(from),
                                   uniform(to), duration, delay);
}

void T2DString::addAlphaTween(float from, float to, float duration, float delay) {
    if (!holdsString()) return;
    spriteEngine->addTweenToSprite(stringID, TweenProperty::alpha, TweenStyle::linear, uniform(from),
                                   uniform(to), duration, delay);
}

void T2DString::scaleIn() {
    if (!holdsString()) return;
    spriteEngine->removeTweens(stringID);
    addScaleTween(TweenStyle::out_elastic, 0, 1, 1.0f, 0);
}

void T2DString::scaleOut() {
    if (!holdsString()) return;
    spriteEngine->removeTweens(stringID);
    addScaleTween(TweenStyle::in_out_cubic, 1, 0, 0.25f, 0);
}

void T2DString::tweenIn() {
    if (!holdsString()) return;
    spriteEngine->removeTweens(stringID);
    addScaleTween(TweenStyle::linear, 0, 1, 0.1f, 0);
}

void T2DString::fadeIn(float _delay) {
    addAlphaTween(0, 1, tweenInTime, _delay);
}

void T2DString::fadeOut(float _delay) {
    addAlphaTween(1, 0, tweenOutTime, _delay);
}

void T2DString::rollUpBounce(float _delay) {
    addScaleTween(TweenStyle::in_out_quad, 2, 1.1f, 0.2f, _delay);
}

void T2DString::slamInScreenSmall() {
    addScaleTween(TweenStyle::in_out_cubic, 1.5f, 1, 0.15f, 0);
}

void T2DString::bounceOnceFast(float _delay) {
    // Added in this order: while both wait, the later holds the scale at 1; it grows the string
    // first, then the earlier one shrinks it back.
    addScaleTween(TweenStyle::linear, 1.2f, 1, 0.075f, _delay + 0.075f);
    addScaleTween(TweenStyle::linear, 1, 1.2f, 0.075f, _delay);
}

// Leaves the position field alone, so renewEntity puts the text back at the stored position
// whatever a tween did.
void T2DString::tweenPosition(TweenStyle _tweenStyle, vec3 _startPosition, vec3 _endPosition, float _duration,
                              float _delay) {
    if (!holdsString()) return;
    spriteEngine->addTweenToSprite(stringID, TweenProperty::position, _tweenStyle, _startPosition,
                                   _endPosition, _duration, _delay);
}

// The slam runs from 0 to 0.15 s, the bounce grows until 0.225 and settles at 0.3. The slam is
// added last so that it sets the scale while the bounce tweens wait, as in bounceOnceFast.
void T2DString::slamInScreen() {
    bounceOnceFast(0.15f);
    addAlphaTween(0, 1, 0.05f, 0);
    addScaleTween(TweenStyle::in_out_cubic, 10, 1, 0.15f, 0);
}

void T2DString::tweenToScreen(float _duration) {
    // Pixels turned into layer units: a width of 1920 with an inverse factor of 0.5 gives 960.
    const float offScreen = static_cast<float>(engine::Screen::width()) * Kelvane::screenInverseScaleFactor();
    tweenPosition(TweenStyle::ease_out_back, vec3{offScreen, position.y, position.z}, position, _duration, 0);
}

void T2DString::tweenOutScreen(float _duration) {
    const float offScreen = static_cast<float>(engine::Screen::width()) * Kelvane::screenInverseScaleFactor();
    tweenPosition(TweenStyle::ease_out_back, position, vec3{-offScreen, position.y, position.z}, _duration,
                  0);
}

// The second move is added first, because the tween added later governs while the other waits.
// With moves of 0.3 s and a wait of 1 s, the text arrives at 0.3, leaves at 1.3 and ends at 1.6.
void T2DString::slideWaitSlide(TweenStyle _tweenStyle, vec3 _waitPosition, vec3 _endPosition,
                               float _singleMoveDuration, float _waitTime) {
    if (!holdsString()) return;
    spriteEngine->removeTweens(stringID);
    tweenPosition(_tweenStyle, _waitPosition, _endPosition, _singleMoveDuration,
                  _singleMoveDuration + _waitTime);
    tweenPosition(_tweenStyle, position, _waitPosition, _singleMoveDuration, 0);
}

// ---- timed sequences ----------------------------------------------------------------------------

engine::Routine T2DString::bounceOnce(float _delay) {
    addScaleTween(TweenStyle::ease_out_back, 1, 1.5f, 0.2f, _delay);
    co_await engine::seconds(_delay + 0.5f);
    addScaleTween(TweenStyle::ease_in_back, 1.5f, 1, 0.2f, 0.01f);
}

engine::Routine T2DString::tweenAnnouncementAndRemoval(vec3 _position, float _showTextDuration) {
    addAlphaTween(0, 1, 0.15f, 0);
    tweenPosition(TweenStyle::out_quad, _position + vec3{0, -AnnouncementRise, 0}, _position, 0.15f, 0);
    co_await engine::seconds(_showTextDuration);
    // A short show time can end before the 0.15 s entry does, and its tweens would then compete
    // with the exit. The string may also be gone by now.
    if (holdsString()) spriteEngine->removeTweens(stringID);
    addAlphaTween(1, 0, 0.075f, 0);
    tweenPosition(TweenStyle::out_quad, _position, _position + vec3{0, AnnouncementLeave, 0}, 0.1f, 0);
    // Covers both the 0.075 s fade and the 0.1 s move. Nothing may touch this object after the
    // destroy() that follows.
    co_await engine::seconds(0.1f);
    destroy();
}

// The list is taken by value because the routine outlives the call that started it. Each fadeIn
// must follow renewEntity, as the tween belongs to the new string id.
engine::Routine T2DString::fadeThroughStrings(std::vector<std::string> _strings) {
    for (size_t i = 0; i < _strings.size(); ++i) {
        fadeOut(i == 0 ? 0.0f : 0.8f);
        co_await engine::seconds(tweenOutTime + 0.5f);
        text = _strings[i];
        renewEntity();
        fadeIn(0);
        co_await engine::seconds(tweenInTime);
    }
}

// ---- number rolls -------------------------------------------------------------------------------

void T2DString::rollNumber(int64_t _lowNumber, int64_t _highNumber, int64_t _iterativeAddition,
                           std::string _prefix, bool _bounce, PEvent _pEvent) {
    if (_iterativeAddition < 0) {
        startRoutine(rollDownNumberCoroutine(_highNumber, _lowNumber, _iterativeAddition, std::move(_prefix),
                                             _bounce, _pEvent));
    } else {
        startRoutine(rollUpNumberCoroutine(_lowNumber, _highNumber, _iterativeAddition, std::move(_prefix),
                                           _bounce, _pEvent));
    }
}

void T2DString::showNumber(const std::string& _prefix, int64_t value) {
    text = fmt::format("{}{}", _prefix, value);
    renewEntity();
}

void T2DString::finishRoll(bool _bounce, PEvent _pEvent) {
    if (_bounce) bounceOnceFast(0);
    Kelvane::dispatchEvent(PEventObject{_pEvent});
}

engine::Routine T2DString::rollUpNumberCoroutine(int64_t _fromNumber, int64_t _toNumber,
                                                 int64_t _iterativeAddition, std::string _prefix,
                                                 bool _bounce, PEvent _pEvent) {
    // Nothing to count: the event still goes out at once, but no number is shown and there is no
    // bounce.
    if (_fromNumber >= _toNumber) {
        Kelvane::dispatchEvent(PEventObject{_pEvent});
        co_return;
    }
    // A step of 0 counts by one; so does a wrong-way step, which would never arrive.
    const int64_t step = _iterativeAddition > 0 ? _iterativeAddition : 1;
    int64_t v = _fromNumber;
    while (v < _toNumber) {
        // Capped at the target so an uneven step still ends on it: 0 to 10 by 4 shows 4, 8, 10.
        // The starting number itself isn't shown.
        v = std::min(v + step, _toNumber);
        showNumber(_prefix, v);
        co_await engine::seconds(RollStepSeconds);
    }
    finishRoll(_bounce, _pEvent);
}

engine::Routine T2DString::rollDownNumberCoroutine(int64_t _fromNumber, int64_t _toNumber,
                                                   int64_t _iterativeAddition, std::string _prefix,
                                                   bool _bounce, PEvent _pEvent) {
    if (_fromNumber <= _toNumber) {
        Kelvane::dispatchEvent(PEventObject{_pEvent});
        co_return;
    }
    const int64_t step = _iterativeAddition < 0 ? _iterativeAddition : -1;
    int64_t v = _fromNumber;
    while (v > _toNumber) {
        // The step is negative here, so max does the capping: 10 to 0 by -4 shows 6, 2, 0.
        v = std::max(v + step, _toNumber);
        showNumber(_prefix, v);
        co_await engine::seconds(RollStepSeconds);
    }
    finishRoll(_bounce, _pEvent);
}
