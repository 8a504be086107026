/*
 * Fills the daily-word dialog from the daily word module and colours its row of day stamps. show()
 * takes over touches, the back key, quitting and the dimmer; hide() gives them back, quitting and
 * the dimmer only if they were on before. updateLabels() rewrites the texts on opening and when a
 * new word arrives, while a call repeated each second keeps the countdown going and, for a
 * completed word, replaces the letters. The stamps read their colours from the dialog they point
 * to, so a stamp without that link keeps the colour it has.
 */
#include "ui/daily/DailyChallengeDialog.h"

#include "core/controller/Kelvane.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UITweens.h"
#include "progression/daily/DailyChallengeModule.h"
#include "toolkit/effects/ScreenDimmer.h"
#include "ui/back/BackStack.h"
#include "ui/back/QuitConfirmation.h"
#include "ui/menu/MainMenuView.h"
#include "ui/text/NotificationTextParser.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>

namespace {

// describe() registers the operation under this name, show() starts the repeating call by it, and
// hide() and destroy() cancel by it, so they all have to use the same text.
constexpr const char* TimeOperation = "updateTimeLeft";

std::string upper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for bytes above 127. Colour marks such as [808080] pass through
    // unchanged, as they contain no letters.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string coins(int amount) {
    return std::to_string(amount) + " COINS";
}

} // namespace

// The widget is looked up once here, so paint() has no effect before this has run. fadeTo() works
// on the object itself and does not need it.
void DayStamp::awake() {
    if (engine::Object* bg = BGSprite_OBJ.get()) m_bgsprite = bg->getComponent<engine::UIWidget>();
    ht_ChallengeCompletedPunch = Punch{.amount = {1, 1, 0}, .seconds = 1};
}

void DayStamp::paint(engine::Color color) {
    if (engine::UIWidget* bg = m_bgsprite.get()) bg->setColor(color);
}

void DayStamp::fadeTo(engine::Color color, float seconds) {
    if (engine::Object* bg = BGSprite_OBJ.get()) engine::UITweenColor::begin(*bg, seconds, color);
}

void DayStamp::setComplete() {
    if (const DailyChallengeDialog* d = dialog()) paint(d->Color_Done);
}

void DayStamp::setActive() {
    if (const DailyChallengeDialog* d = dialog()) paint(d->Color_Active);
}

void DayStamp::setInActive() {
    if (const DailyChallengeDialog* d = dialog()) paint(d->Color_Future);
}

void DayStamp::ThisChallenge_HasBeenDone() {
    if (const DailyChallengeDialog* d = dialog()) fadeTo(d->Color_Done, StateFadeSeconds);
}

void DayStamp::ThisChallenge_IsActive() {
    if (const DailyChallengeDialog* d = dialog()) fadeTo(d->Color_Active, StateFadeSeconds);
}

void DayStamp::ThisChallenge_IsInTheFuture() {
    if (const DailyChallengeDialog* d = dialog()) fadeTo(d->Color_Future, StateFadeSeconds);
}

// The highlight takes 0.2 s and the callers settle the colour after 0.5 s, so the cell stays
// highlighted for about 0.3 s. SettleSeconds has to stay above HighlightSeconds or the flash is
// cut short. The punch of the scale lasts a full second and runs on past the settling.
void DayStamp::celebrate() {
    if (engine::Object* root = ObjectRoot.get())
        engine::Tween::punchScale(*root, ht_ChallengeCompletedPunch.amount,
                                  ht_ChallengeCompletedPunch.seconds);
    if (const DailyChallengeDialog* d = dialog()) fadeTo(d->Color_Highlighted, HighlightSeconds);
}

void DayStamp::ThisChallenge_YouWon() {
    celebrate();
    schedule(SettleSeconds, [this] { ThisChallenge_HasBeenDone(); });
}

// Same timing as an ordinary win, but it settles on the active colour, since the row has no next
// cell to become active.
void DayStamp::ThisChallenge_YouWon_FINALDAY() {
    celebrate();
    schedule(SettleSeconds, [this] { ThisChallenge_IsActive(); });
}

// m_bgsprite is not listed because awake() derives it from BGSprite_OBJ.
void DayStamp::describe(engine::Fields& f) {
    f.add("ObjectRoot", ObjectRoot).add("MyReward_Label", MyReward_Label).add("BGSprite_OBJ", BGSprite_OBJ);
    f.add("DailyChallenge_MAIN_script", DailyChallenge_MAIN_script);
}

// Looks the module up on first need and tries again while it has not been found, so a dialog made
// before the controller still gets it later. The result can be null, and code that uses it has to
// check.
DailyChallengeModule* DailyChallengeDialog::module() {
    if (!moduleReference)
        if (Kelvane* controller = Kelvane::instance())
            moduleReference = controller->findModule<DailyChallengeModule>();
    return moduleReference.get();
}

void DailyChallengeDialog::initialize() {
    module();
    // The shorter of the two lists ends the loop, so stamps beyond the last price keep the label
    // they have.
    for (size_t i = 0; i < DayStamps.size() && i < DailyChallengeModule::prices.size(); ++i)
        if (DayStamp* stamp = DayStamps[i].get())
            if (engine::UILabel* reward = stamp->MyReward_Label.get())
                reward->setText(coins(DailyChallengeModule::prices[i]));
    // Removing first keeps a single listener even if this runs twice.
    DailyChallengeModule::newWordAvailableEvent.remove(this, &DailyChallengeDialog::onNewChallenge);
    DailyChallengeModule::newWordAvailableEvent.add(this, &DailyChallengeDialog::onNewChallenge);
}

void DailyChallengeDialog::show() {
    isShownNow = true;
    // Read before quitting is turned off, so that hide() does not enable quitting that was already
    // off when the dialog opened.
    wasQuittingEnabledWhenShown = QuitConfirmation::isQuitEnabled();
    if (wasQuittingEnabledWhenShown) QuitConfirmation::disableQuittingWithBackButton();
    BackStack::onPressEvent.remove(this, &DailyChallengeDialog::onBackButton);
    BackStack::onPressEvent.add(this, &DailyChallengeDialog::onBackButton);
    Kelvane::updateTouches = false;
    // The dialog brings its own board: a dimmer that was up (the pause menu's) comes back after.
    wasDimmedWhenShown = ScreenDimmer::isShown();
    ScreenDimmer::hide();
    // Activation has to come before updateLabels(), which returns early on an inactive object.
    // updateTimeLeft() follows because, for a completed word, it overwrites the letters just
    // written. The direct call is also needed because the repeating one first fires after a
    // second.
    object().setActive(true);
    updateLabels();
    updateTimeLeft();
    invokeRepeating(TimeOperation, TimeUpdateSeconds, TimeUpdateSeconds);
}

void DailyChallengeDialog::hide() {
    BackStack::onPressEvent.remove(this, &DailyChallengeDialog::onBackButton);
    isShownNow = false;
    Kelvane::updateTouches = true;
    if (wasDimmedWhenShown) ScreenDimmer::show();
    object().setActive(false);
    cancelInvoke(TimeOperation);
    if (wasQuittingEnabledWhenShown) QuitConfirmation::enableQuittingWithBackButton();
}

// onDestroy() calls this too, so isAlive turns the second pass after an explicit destroy() into
// nothing. The new-word event is static and outlives the dialog, so the listener has to come off
// here.
void DailyChallengeDialog::destroy() {
    if (!isAlive) return;
    BackStack::onPressEvent.remove(this, &DailyChallengeDialog::onBackButton);
    isShownNow = false;
    isAlive = false;
    cancelInvoke(TimeOperation);
    moduleReference = nullptr;
    DailyChallengeModule::newWordAvailableEvent.remove(this, &DailyChallengeDialog::onNewChallenge);
}

// Goes through the menu view's daily word button handler instead of calling hide() directly;
// without a menu view the key does nothing here.
void DailyChallengeDialog::onBackButton() {
    if (MainMenuView* view = MainMenuView::instance()) view->dailyWordButtonPressed();
}

// The word is not needed, as updateLabels() reads everything back from the module. On an inactive
// dialog nothing changes, and the next show() catches up.
void DailyChallengeDialog::onNewChallenge(std::string_view _word) {
    (void)_word;
    updateLabels();
}

// With C and A collected and T missing, the letters become CA[808080]T[-]. The streak is read from
// the module each time, replacing whatever day the stamp animations left in CurrentDailyChallenge.
void DailyChallengeDialog::updateLabels() {
    DailyChallengeModule* daily = module();
    if (!object().activeInHierarchy() || !daily) return;
    // The widget toolkit draws the letters between the marks grey.
    if (collectedLetters)
        collectedLetters->setText(
            upper(daily->getCompletedLetters() + "[808080]" + daily->getUnCompletedLetters() + "[-]"));
    if (priceLabel) priceLabel->setText(coins(daily->getRewardToday()));
    CurrentDailyChallenge = daily->getDaysInRow();
    setDaysCompleted(CurrentDailyChallenge);
    if (notificationLabel)
        notificationLabel->setText(daily->isCompleted() ? "COME BACK AND WIN:" : "COLLECT LETTERS AND WIN:");
}

void DailyChallengeDialog::updateTimeLeft() {
    DailyChallengeModule* daily = module();
    if (!daily) return;
    if (daily->isCompleted() && collectedLetters) collectedLetters->setText("NEXT CHALLENGE IN");
    if (timeLeft)
        timeLeft->setText(
            upper(NotificationTextParser::parseTimeLeftFull(std::chrono::seconds(daily->challengeLeft()))));
}

// With today's word completed, a streak of 3 gives day 2: stamps 0 and 1 are done and stamp 2 is
// active. With the word still open, the same streak gives day 3. The lower limit covers a
// completed word with a streak of 0, and a missing module counts as not completed.
void DailyChallengeDialog::setDaysCompleted(int _completedDays) {
    DailyChallengeModule* daily = module();
    // A completed word has already counted today in the streak.
    const int day = std::max(0, _completedDays - (daily && daily->isCompleted() ? 1 : 0));
    const int count = static_cast<int>(DayStamps.size());
    for (int i = 0; i < count; ++i) {
        DayStamp* stamp = DayStamps[static_cast<size_t>(i)].get();
        if (!stamp) continue;
        if (i < day)
            stamp->setComplete();
        else if (i == day)
            stamp->setActive();
        else
            stamp->setInActive();
    }
    // In a row of 5, a day of 7 has coloured all five as done, so the last one is set back to
    // active. The check of the count keeps back() off an empty row.
    if (day >= count && count > 0)
        if (DayStamp* last = DayStamps.back().get()) last->setActive();
}

// With 5 stamps and day 1 won, stamp 1 celebrates, the day becomes 2 and stamp 2 turns active; the
// loop then fades stamp 0 to done and stamps 3 and 4 to future.
void DailyChallengeDialog::DailyChallengeCompleted() {
    const int last = static_cast<int>(DayStamps.size()) - 1;
    const auto stamp = [this](int i) {
        return i >= 0 && i < static_cast<int>(DayStamps.size()) ? DayStamps[static_cast<size_t>(i)].get()
                                                                : nullptr;
    };
    const int won = CurrentDailyChallenge;
    if (won < last) {
        if (DayStamp* s = stamp(won)) s->ThisChallenge_YouWon();
        CurrentDailyChallenge = won + 1;
        if (DayStamp* s = stamp(CurrentDailyChallenge)) s->ThisChallenge_IsActive();
    } else if (DayStamp* s = stamp(won)) {
        s->ThisChallenge_YouWon_FINALDAY();
    }
    // The current day and the one before it are left out: a win has just started an animation on
    // one of them, and a second fade would disturb its highlight.
    for (int i = 0; i <= last; ++i)
        if (DayStamp* s = stamp(i)) {
            if (i < CurrentDailyChallenge - 1)
                s->ThisChallenge_HasBeenDone();
            else if (i > CurrentDailyChallenge)
                s->ThisChallenge_IsInTheFuture();
        }
}

// Resets only the stamps and the day held here; the next updateLabels() on an active dialog takes
// the day from the module again.
void DailyChallengeDialog::DailyChallengeMissed() {
    CurrentDailyChallenge = 0;
    for (size_t i = 0; i < DayStamps.size(); ++i)
        if (DayStamp* s = DayStamps[i].get()) {
            if (i == 0)
                s->ThisChallenge_IsActive();
            else
                s->ThisChallenge_IsInTheFuture();
        }
}

void DailyChallengeDialog::describe(engine::Fields& f) {
    f.add("collectedLetters", collectedLetters).add("timeLeft", timeLeft);
    f.add("notificationLabel", notificationLabel).add("priceLabel", priceLabel).add("DayStamps", DayStamps);
    f.add("Color_Highlighted", Color_Highlighted).add("Color_Future", Color_Future);
    f.add("Color_Active", Color_Active).add("Color_Done", Color_Done);
    f.operation<&DailyChallengeDialog::updateTimeLeft>(TimeOperation);
    f.operation<&DailyChallengeDialog::onBackButton>("onBackButton");
}
