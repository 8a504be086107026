/*
 * Slides a board message in and out for the daily challenge: the letters collected so far, then
 * the finished word's reward. `start` subscribes to the challenge events and deactivates the
 * object. `initLetters` lays out a word, `onLetterCollected` starts a slide and its sound, and
 * `OnWordComplete` starts `writeWord`, which first waits for that slide to pass. The routines keep
 * in step only through the shared duration fields, so changing one shifts the waits built on it.
 */
#include "ui/daily/ChalkboardMessage.h"

#include "core/controller/Kelvane.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "engine/widgets/UITweens.h"
#include "progression/daily/DailyChallengeModule.h"

#include <algorithm>
#include <cctype>

using namespace engine;

namespace {

std::string upperWithBlank(std::string_view text) {
    std::string s(text);
    // `std::toupper` is undefined for negative values, so each character goes through `unsigned
    // char`. "cat" comes out as "CAT" plus a blank.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s + " ";
}

void show(UILabel* label, const std::string& text, float alpha) {
    if (!label) return;
    // A fade still running would overwrite the alpha set below, so it is switched off first.
    if (auto* fading = label->object().getComponent<UITweenAlpha>()) fading->setEnabled(false);
    label->setText(text);
    label->setAlpha(alpha);
}

} // namespace

void ChalkboardMessage::fade(UILabel& label, float from, float to, float seconds, float delay) {
    // Set at once, so the label already has its starting alpha while the delay runs.
    label.setAlpha(from);
    UITweenAlpha* tween = UITweenAlpha::begin(label.object(), seconds, to);
    tween->from = from;
    tween->setDelay(delay);
}

void ChalkboardMessage::sound(std::string_view name) {
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, std::string(name)});
}

void ChalkboardMessage::awake() {
    ht_ShowMessage = TweenSettings{.ease = Ease::OutBack};
    ht_HideMessage = TweenSettings{.ease = Ease::InBack};
    ht_PunchMessage = TweenSettings{};
}

void ChalkboardMessage::start() {
    show(reward.get(), "", 1);
    show(all.get(), "", 1);
    show(collected.get(), "", 1);
    // The object of `all` is the one that slides; without that label no slide runs.
    if (all) letterTransform = &all->object();
    DailyChallengeModule::buildStringEvent.add(this, &ChalkboardMessage::initLetters);
    DailyChallengeModule::letterCollectedEvent.add(this, &ChalkboardMessage::onLetterCollected);
    DailyChallengeModule::wordCompletedEvent.add(this, &ChalkboardMessage::OnWordComplete);
    resetPosition();
    // Comes last. The subscriptions stay until `onDestroy`, and a collected letter activates the
    // object again.
    object().setActive(false);
}

void ChalkboardMessage::onDestroy() {
    DailyChallengeModule::buildStringEvent.remove(this, &ChalkboardMessage::initLetters);
    DailyChallengeModule::letterCollectedEvent.remove(this, &ChalkboardMessage::onLetterCollected);
    DailyChallengeModule::wordCompletedEvent.remove(this, &ChalkboardMessage::OnWordComplete);
}

void ChalkboardMessage::resetPosition() {
    if (!letterTransform || !all) return;
    // A slide still under way would carry the letters off the new position.
    Tween::stop(*letterTransform);
    vec3 at = letterTransform->transform().localPosition();
    // Measures the printed text of `all`, so callers must set that text before they call this.
    at.x = all->printedSize().x + OffRightMargin;
    letterTransform->transform().setLocalPosition(at);
}

void ChalkboardMessage::tweenIn() {
    object().setActive(true);
    if (letterTransform) Tween::moveLocal(*letterTransform, vec3(0), tweenInTime, ht_ShowMessage);
}

void ChalkboardMessage::tweenOut() {
    if (!letterTransform) return;
    vec3 to = letterTransform->transform().localPosition();
    to.x = bgSprite ? bgSprite->width() : 0;
    TweenSettings settings = ht_HideMessage;
    Ref<ChalkboardMessage> self(this);
    settings.onComplete = [self] {
        if (self) self->onComplete();
    };
    Tween::moveLocal(*letterTransform, to, tweenOutTime, settings);
}

void ChalkboardMessage::onComplete() {
    // When the last letter's slide ends, `wordComplete` is already set, so the object stays active
    // for `writeWord`.
    if (!wordComplete) object().setActive(false);
}

void ChalkboardMessage::initLetters(std::string_view words, int count) {
    const std::string s = upperWithBlank(words);
    if (all) all->setFontSize(LetterFontSize);
    if (collected) collected->setFontSize(LetterFontSize);
    show(all.get(), s, 1);
    if (tweenLetters) show(tweenLetters.get(), tweenLetters->text(), 0);
    // Clamped to the string, blank included: for "CAT", a count of 2 gives "CA", and a negative
    // one gives an empty text.
    show(collected.get(),
         s.substr(0, static_cast<size_t>(std::clamp<int>(count, 0, static_cast<int>(s.size())))), 1);
    show(reward.get(), "", 1);
    resetPosition();
    wordComplete = false;
}

void ChalkboardMessage::onLetterCollected(std::string_view collectedLetters) {
    object().setActive(true);
    const std::string s = upperWithBlank(collectedLetters);
    // The letters before the newest one: all but it and the blank.
    show(collected.get(), s.size() >= 2 ? s.substr(0, s.size() - 2) : std::string(), 1);
    if (tweenLetters) {
        // Holds all the letters, newest included, over the older ones in `collected`: after "CAT",
        // "CA" is there at once and the full text fades in once the board has arrived.
        show(tweenLetters.get(), s, 0);
        fade(*tweenLetters, 0, 1, tweenLettersFadeIntTime, tweenInTime + 0.1f);
    }
    startRoutine(tweenInOut());
    startRoutine(dispatchAudio());
}

void ChalkboardMessage::OnWordComplete(std::string_view, int price) {
    lastRewarPrice = price;
    // Set now rather than in the routine, because the last letter's slide can end while
    // `writeWord` is still waiting.
    wordComplete = true;
    startRoutine(writeWord());
}

Routine ChalkboardMessage::tweenInOut() {
    co_await nextFrame();
    tweenIn();
    co_await seconds(tweenInTime + displayCollectedLettersTime);
    tweenOut();
}

Routine ChalkboardMessage::dispatchAudio() {
    co_await seconds(tweenInTime + 0.1f);
    sound("LetterCollected");
}

Routine ChalkboardMessage::writeWord() {
    // The length of `tweenInOut` plus 0.3 s, so a letter slide started together with this routine
    // is over before the labels are reused.
    co_await seconds(tweenOutTime + tweenInTime + displayCollectedLettersTime + 0.3f);
    show(tweenLetters.get(), "", 0);
    // Invisible, but `resetPosition` needs its width to place the board.
    show(all.get(), "completed ", 0);
    resetPosition();
    show(collected.get(), "completed", 1);
    tweenIn();
    co_await seconds(tweenInTime);
    sound("WordComplete");
    co_await seconds(displayCompletedLettersTime);
    if (collected) fade(*collected, 1, 0, tweenPriceFadeTime, tweenPriceFadeTime);
    // With T for `tweenPriceFadeTime`, the word fades out from T to 2T. `showReward` starts at T +
    // 0.1 and delays its own fade by T, so the price begins to appear 0.1 s after the word is
    // gone.
    co_await seconds(tweenPriceFadeTime + 0.1f);
    co_await showReward();
    if (reward) fade(*reward, 1, 0, tweenLettersFadeIntTime, tweenPriceFadeTime);
    co_await seconds(tweenPriceFadeTime + 0.1f);
    // Cleared before the slide out, so that `onComplete` deactivates the object this time.
    wordComplete = false;
    tweenOut();
    co_await seconds(tweenOutTime);
    show(reward.get(), "", 0);
}

Routine ChalkboardMessage::showReward() {
    if (reward) {
        show(reward.get(), std::to_string(lastRewarPrice) + " COINS", 0);
        fade(*reward, 0, 1, tweenLettersFadeIntTime, tweenPriceFadeTime);
    }
    sound("LetterReward");
    // Covers the fade's delay and the display time, and runs without a reward label too, so the
    // later steps keep their timing.
    co_await seconds(displayCompletedLettersTime + tweenPriceFadeTime + 0.1f);
}

void ChalkboardMessage::describe(Fields& f) {
    f.add("all", all)
        .add("collected", collected)
        .add("placeHolder", placeHolder)
        .add("tweenLetters", tweenLetters);
    f.add("reward", reward).add("bgSprite", bgSprite);
    f.add("displayCompletedLettersTime", displayCompletedLettersTime)
        .add("displayCollectedLettersTime", displayCollectedLettersTime);
    f.add("tweenInTime", tweenInTime).add("tweenOutTime", tweenOutTime);
    f.add("tweenLettersFadeIntTime", tweenLettersFadeIntTime).add("tweenPriceFadeTime", tweenPriceFadeTime);
}
