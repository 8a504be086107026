/// A line or block of bitmap-font text on the 2D layer (scores, timers, countdowns, price tags),
/// as a component of the controller's object that owns one string of the font engine. It keeps
/// what it was made with, so it can rebuild the string when the text changes, and drives the
/// string's anchor with animation presets, timed sequences and number rolls.
///
/// Positions are 2D-layer units; `size` multiplies the font's texels. Tweens run on frame time
/// that ignores the time scale; the waits of the sequences and rolls run in scaled game time.
///
/// A string that found the sprite pool full holds no sprite (`stringID` -1): its presets and
/// colour changes then do nothing, while sequences still wait and rolls still count, try to
/// rebuild the text and raise their event.
#pragma once

#include "core/events/PEvent.h"
#include "core/events/TextEnums.h"
#include "engine/scene/Component.h"
#include "toolkit/strings/T2DEntity.h"
#include "toolkit/tween/TweenStyle.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class FontEngine;
class SpriteEngine;

class T2DString : public engine::Component, public T2DEntity {
public:
    /// Adds a T to the controller's object (its creation hook binds the font engine), lays the
    /// text out and returns it; nullptr when there is no controller.
    template <std::derived_from<T2DString> T = T2DString>
    static T* createString(std::string_view _text, engine::vec3 _position, float _size, FAlign _xAlignment,
                           FAlign _yAlignment, FontColor _fontColor) {
        engine::Object* owner = holderOf(_text);
        if (!owner) return nullptr;
        T* created = owner->addComponent<T>();
        created->createEntity(_text, _position, _size, _xAlignment, _yAlignment, _fontColor);
        return created;
    }

    /// Stores the six values and lays out a string with them; called once, on a fresh component.
    void createEntity(std::string_view _text, engine::vec3 _position, float _size, FAlign _xAlignment,
                      FAlign _yAlignment, FontColor _fontColor);
    /// Replaces the string with a new one from the stored values, without the old one's tweens.
    void renewEntity();
    /// Ends the string's tweens and returns it to the pool.
    void removeEntity();

    void setText(std::string_view _newText);
    const std::string& getText() const { return text; }
    /// Stores the position and moves the anchor there.
    void setPosition(engine::vec3 _position);
    engine::vec3 getPosition() const { return position; }
    /// Estimates from fixed per-character figures (51 wide, 58 high at size 1), not the font.
    int getWidth() const;
    int getHeight() const;
    void setTweenTimes(float _tweenInTime, float _tweenOutTime);
    /// Red, green and blue on the anchor and glyphs; the given alpha on their vertices.
    void setColor(engine::Color _newColor);

    /// Clears the text, stops the routines, removes the string if it holds one and destroys the
    /// component; calling it again does nothing more.
    void destroy() override;

    // ---- presets: tweens on the anchor ----------------------------------------------------------
    /// Elastic growth from nothing, 1 s.
    virtual void scaleIn();
    virtual void scaleOut();
    /// Straight growth from nothing, 0.1 s.
    virtual void tweenIn();
    void fadeIn(float _delay);
    void fadeOut(float _delay);
    void rollUpBounce(float _delay);
    void slamInScreenSmall();
    /// A pop to 1.2 and back in 0.15 s, `_delay` after the call.
    void bounceOnceFast(float _delay);
    void tweenPosition(TweenStyle _tweenStyle, engine::vec3 _startPosition, engine::vec3 _endPosition,
                       float _duration, float _delay);
    /// Falls from ten times its size while fading in, then pops.
    void slamInScreen();
    /// Flies in from one screen width right of the layer's centre.
    void tweenToScreen(float _duration);
    /// Flies out to one screen width left of the layer's centre.
    void tweenOutScreen(float _duration);
    void slideWaitSlide(TweenStyle _tweenStyle, engine::vec3 _waitPosition, engine::vec3 _endPosition,
                        float _singleMoveDuration, float _waitTime);

    // ---- timed sequences: start them with `startRoutine` ----------------------------------------
    engine::Routine bounceOnce(float _delay);
    /// Rises 100 units into `_position` while fading in, stays `_showTextDuration` s, rises 80
    /// more while fading out, then destroys the string and the component.
    engine::Routine tweenAnnouncementAndRemoval(engine::vec3 _position, float _showTextDuration);
    engine::Routine fadeThroughStrings(std::vector<std::string> _strings);

    // ---- number rolls ---------------------------------------------------------------------------
    /// Counts the text from one number to the other, `_iterativeAddition` a step (negative counts
    /// down from `_highNumber`), one step every 0.1 s, then bounces when asked and dispatches
    /// `_pEvent`. Callers that restart a roll stop the component's routines first.
    void rollNumber(int64_t _lowNumber, int64_t _highNumber, int64_t _iterativeAddition, std::string _prefix,
                    bool _bounce, PEvent _pEvent);
    engine::Routine rollUpNumberCoroutine(int64_t _fromNumber, int64_t _toNumber, int64_t _iterativeAddition,
                                          std::string _prefix, bool _bounce, PEvent _pEvent);
    engine::Routine rollDownNumberCoroutine(int64_t _fromNumber, int64_t _toNumber,
                                            int64_t _iterativeAddition, std::string _prefix, bool _bounce,
                                            PEvent _pEvent);

    // ---- hooks ----------------------------------------------------------------------------------
    void awake() override;
    void onDestroy() override;
    void describe(engine::Fields& fields) override;

    FontEngine* fontEngine = nullptr;
    SpriteEngine* spriteEngine = nullptr;
    /// The anchor id of the string, or -1 while the component holds none.
    int stringID = -1;
    std::string text;
    /// Where the string was made; tweens move the anchor without changing it.
    engine::vec3 position{0};
    float size = 0;
    /// The last colour given to `setColor`; nothing reads it.
    engine::Color color{0};
    FAlign xAlignment = FAlign::LEFT;
    FAlign yAlignment = FAlign::LEFT;
    FontColor fontColor = FontColor::Silver;
    float tweenInTime = 0.2f;  // seconds of `fadeIn`
    float tweenOutTime = 0.2f; // seconds of `fadeOut`

    /// The controller's object, which holds every string; nullptr (and a log line) without one.
    static engine::Object* holderOf(std::string_view _text);

private:
    /// Still on the facade's font engine (a new one may have been set up since).
    bool bound() const;
    bool holdsString() const;
    int m_fontGeneration = -1;
    void addScaleTween(TweenStyle style, float from, float to, float duration, float delay);
    void addAlphaTween(float from, float to, float duration, float delay);
    void showNumber(const std::string& _prefix, int64_t value);
    void finishRoll(bool _bounce, PEvent _pEvent);
};
