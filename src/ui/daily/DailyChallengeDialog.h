/// The daily-word dialog over the main menu or the pause menu: today's word with the collected
/// letters in colour and the missing ones grey, today's reward, a row of day stamps for the
/// streak and the time left; once the word is complete, a countdown to the next one. All
/// numbers come from the daily word module. The menu root opens, closes and destroys it.
#pragma once

#include "engine/base/Maths.h"
#include "ui/menu/MenuPanel.h"

#include <vector>

class DailyChallengeModule;
class DailyChallengeDialog;
namespace engine {
class UILabel;
class UIWidget;
} // namespace engine

/// One day cell of the streak row: its reward, and a background coloured by its state. The
/// `set...` calls colour it at once; the `ThisChallenge_...` ones fade to the colour, and a win
/// punches the cell and flashes it before it settles.
class DayStamp : public engine::Component {
public:
    /// A punch of the cell's scale: how far and for how long.
    struct Punch {
        engine::vec3 amount{0};
        float seconds = 0;
    };
    /// Seconds of the fades between states, of the win's highlight, and before a win settles.
    static constexpr float StateFadeSeconds = 0.01f;
    static constexpr float HighlightSeconds = 0.2f;
    static constexpr float SettleSeconds = 0.5f;

    engine::Ref<engine::Object> ObjectRoot;
    engine::Ref<engine::UILabel> MyReward_Label;
    engine::Ref<engine::Object> BGSprite_OBJ;
    engine::Ref<DailyChallengeDialog> DailyChallenge_MAIN_script;
    /// Filled at creation: x 1, y 1, over 1 s.
    Punch ht_ChallengeCompletedPunch;

    void setComplete();
    void setActive();
    void setInActive();

    void ThisChallenge_HasBeenDone();
    void ThisChallenge_IsActive();
    void ThisChallenge_IsInTheFuture();
    /// Punch and highlight, then done.
    void ThisChallenge_YouWon();
    /// Punch and highlight on the last cell of the row, which then stays active.
    void ThisChallenge_YouWon_FINALDAY();

    void awake() override;
    void describe(engine::Fields& f) override;

private:
    void paint(engine::Color color);
    void fadeTo(engine::Color color, float seconds);
    void celebrate();
    const DailyChallengeDialog* dialog() const { return DailyChallenge_MAIN_script.get(); }
    engine::Ref<engine::UIWidget> m_bgsprite;
};

class DailyChallengeDialog : public MenuPanel {
public:
    static constexpr float TimeUpdateSeconds = 1;
    static inline bool isShownNow = false;

    engine::Ref<engine::UILabel> collectedLetters;
    engine::Ref<engine::UILabel> timeLeft;
    engine::Ref<engine::UILabel> notificationLabel;
    engine::Ref<engine::UILabel> priceLabel;
    std::vector<engine::Ref<DayStamp>> DayStamps;
    engine::Color Color_Highlighted{1};
    engine::Color Color_Future{0.5f, 0.5f, 0.5f, 1};
    engine::Color Color_Active{1, 0.8f, 0.2f, 1};
    engine::Color Color_Done{0.3f, 0.75f, 0.4f, 1};

    /// Once, by the menu root at its creation: the stamps' rewards and the new-word listener.
    void initialize();
    void show() override;
    void hide() override;
    bool isShown() const override { return isShownNow; }
    /// The clean-up, once, while the dialog is alive.
    void destroy();

    void onBackButton();
    void onNewChallenge(std::string_view _word);
    void updateLabels();
    void updateTimeLeft();
    /// Done before the streak's day, active on it, future after; a streak past the row shows
    /// all done with the last one active.
    void setDaysCompleted(int _completedDays);

    /// Stamp animations for a day won and for a streak broken; nothing in the game calls them.
    /// A win moves the active day on by one (the last day of the row stays active), a miss starts
    /// the row again.
    void DailyChallengeCompleted();
    void DailyChallengeMissed();

    int currentDay() const { return CurrentDailyChallenge; }

    void onDestroy() override { destroy(); }
    void describe(engine::Fields& f) override;

private:
    DailyChallengeModule* module();

    int CurrentDailyChallenge = 0;
    bool isAlive = true;
    bool wasQuittingEnabledWhenShown = false;
    bool wasDimmedWhenShown = false;
    engine::Ref<DailyChallengeModule> moduleReference;
};
