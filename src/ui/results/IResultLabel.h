/// The common behaviour of the main menu's result labels (the last round's score and coins, the
/// personal best): shown at once, slammed in from ten times their size, faded in, or faded out,
/// and a "ready" signal a while after they have finished showing, which the double label uses to
/// swap its two labels.
#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/widgets/UILabel.h"

#include <string_view>

class Timer;

enum class ResultLabelDisplayOption { Animate = 0, Immediate = 1 };
enum class ResultLabelOption { DEFAULT = 0, CoinsThenScoreSlamBothRollScore = 1, ScoreThenCoinsNoRoll = 2 };

class IResultLabel : public engine::Component {
public:
    static constexpr float SlamSeconds = 0.255f;
    static constexpr float SlamStartScale = 10;
    static constexpr float SlamSoundDelay = 0.1f; // seconds after the slam starts
    static constexpr std::string_view SlamSound = "SlamInScreen";

    /// Raised once a label has finished showing.
    engine::Signal<> hasCompletedShowingEvent;

    void addHasCompletedShowingEvent(void (*listener)()) { hasCompletedShowingEvent.add(listener); }
    template <class C> void addHasCompletedShowingEvent(C* owner, void (C::*method)()) {
        hasCompletedShowingEvent.add(owner, method);
    }
    template <class C> void removeHasCompletedShowingEvent(C* owner, void (C::*method)()) {
        hasCompletedShowingEvent.remove(owner, method);
    }

    virtual void showSlamIn(ResultLabelDisplayOption _option);
    virtual void showFadeIn(ResultLabelDisplayOption _option);
    virtual void hide(ResultLabelDisplayOption _option);

    float fadeDuration = 0.2f; // seconds
    float showDuration = 1;    // seconds a shown label rests before it is ready

    void onDisable() override;
    void describe(engine::Fields& f) override;

    /// Slams any widget's object in from ten times `base`, with the slam sound; shared with the stamp.
    static void slam(engine::Object& target, engine::vec3 base);

protected:
    /// The text widget the label drives.
    virtual engine::UILabel* widget() const = 0;
    /// The scale the label rests at.
    virtual engine::vec3 baseScale() const { return engine::vec3(1); }
    /// Runs when the label is ready, before the signal.
    virtual void beforeReady() {}

    void showNow();
    void hideNow();
    /// The common slam: shown, from ten times its size back to `baseScale`, the sound.
    void slamWidget();
    /// Clears the fade timer and arms it to call `then` after `seconds`.
    void armFadeTimer(float seconds, void (IResultLabel::*then)());
    void ready();
    void disableWidget();

    engine::Ref<Timer> fadeTimer;
};
