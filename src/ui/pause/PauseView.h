/// The pause menu on the menu canvas ("/PauseMenu"), in one of three states: out of a round
/// (nothing shown), in a round (the pause button), paused (resume, restart, exit, missions and
/// daily word, and the sound toggle). In a round the back key and leaving the application pause;
/// while paused the back key resumes, unless the missions view or the daily-word dialog is open
/// (the back key closes those first).
#pragma once

#include "engine/scene/Component.h"
#include "ui/buttons/SceneButtons.h"

class PauseView : public engine::Component {
public:
    engine::Ref<engine::Object> resumeObject;
    engine::Ref<engine::Object> restartObject;
    engine::Ref<engine::Object> exitObject;
    engine::Ref<engine::Object> missionsObject;
    engine::Ref<engine::Object> dailyWordObject;
    engine::Ref<engine::Object> pauseBackgroundDimmer;
    engine::Ref<engine::Object> pauseObject;

    void setStateOutGame();
    void setStateInGame();
    void setStatePaused();

    void onBackButtonIngame();
    void onBackButtonPaused();

    void awake() override;
    void start() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;

private:
    void setMenuButtonsActive(bool active);
    void dropBackKey();
    /// The pause button's press, for leaving the application.
    void pressPauseButton();
    void listenToSuspension(bool listen);

    engine::Ref<VarnoPEventButton> pauseButton;
};
