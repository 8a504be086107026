/// The main menu screen: the play button, the missions and daily-word buttons, the quality
/// button, the version, and a coin-gift button that shows only once an advert for the coin gift
/// is ready (never, with advertising off). It does not decide when it shows: it comes with the menu state and
/// is hidden at creation. Play goes straight into the first round, and through the gear shop after.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <string>

class ResultBestLabel;
class ResultDoubleLabel;

class MainMenuView : public engine::Component {
public:
    /// Below the menu canvas: where the menu avatar's head goes.
    static constexpr const char* AvatarSpawnPath =
        "MainMenuView/Anchor_Center/Mid_Root/Avatar_ja_liitutaulu/AvatarHead_Spawnpoint";
    /// Seconds before the first coin-gift poll, and between polls.
    static constexpr float PollDelay = 0.5f;
    static constexpr float PollInterval = 1.0f;

    /// The personal best, and the last round's score and coins taking turns.
    engine::Ref<ResultBestLabel> hiScoreLabel;
    engine::Ref<ResultDoubleLabel> resultLabel;
    engine::Ref<engine::Object> QualityButton;
    engine::Ref<engine::Object> coinGiftButton;

    static MainMenuView* instance() { return s_instance.get(); }
    /// The avatar's spawn point, looked up by its path each call; nullptr without one.
    static engine::Transform* getAvatarParentTransform();

    void ShowView();
    void HideView(bool hideAtStart);

    /// Each closes whatever panel is open, and opens its own when it was closed.
    void missionButtonPressed();
    void dailyWordButtonPressed();
    void UI_playButtonPressed();
    /// Opens the coin gift over the menu; its button shows only while an advert is ready for it.
    void UI_coinGiftButtonPressed();

    /// For the personal-best module: the text of the best, its fade-in as the menu opens, and its
    /// slam-in with the stamp when a round has just beaten it.
    void setPersonalBest(const std::string& _personalBestScore);
    void showPersonalBest();
    void slamInPersonalBest();

    /// The coin-gift poll: first after 0.5 s, then every second while the menu shows.
    void startCheckingEarnCoinsAvailability();
    void stopCheckingEarnCoinsAvailability();
    void checkEarnCoinsAvailability();

    void awake() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;

private:
    static inline engine::Ref<MainMenuView> s_instance;
};
