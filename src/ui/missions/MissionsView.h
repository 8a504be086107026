/// The missions panel over the main menu and the paused round: the three missions of the set
/// as cards, the set number and what completing the set earns. While it is open the back key
/// closes it, quitting by the back key rests, and the 2D and 3D touch layers are off.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Ref.h"
#include "ui/menu/MenuPanel.h"

#include <string_view>
#include <vector>

namespace engine {
class UILabel;
}
class MissionCard;

class MissionsView : public MenuPanel {
public:
    static constexpr std::string_view count_text = "MISSION SET NUMBER ";
    /// Sets before this one earn a higher multiplier; from it on they pay coins.
    static constexpr int FirstCoinSet = 30;

    std::vector<engine::Ref<MissionCard>> missions;
    engine::Ref<engine::UILabel> rewardDescriptionLabel;
    engine::Ref<engine::UILabel> rewardValueLabel;
    engine::Ref<engine::UILabel> countLabel;
    engine::Color gradientTopMultiplier{1};
    engine::Color gradientBottomMultiplier{1};
    engine::Color colorMultiplier{1};
    engine::Color gradientTopCoins{1};
    engine::Color gradientBottomCoins{1};
    engine::Color colorCoins{1};

    static MissionsView* instance() { return s_instance.get(); }
    /// The view is open (there is one view; the pause and the menu root ask).
    static bool isViewShown() { return s_isShown; }

    void show() override;
    void hide() override;
    bool isShown() const override { return s_isShown; }
    /// Every card and label from the mission set.
    void updateMissionStates();
    void setMissionState(int _missionIndex, bool _isCompleted);
    void updateLabel();
    /// The back key and the panel's close button: closes it as the menu's missions button does.
    void onBackButton();

    void describe(engine::Fields& f) override;
    void awake() override;
    void onDestroy() override;

private:
    void onMissionsUpdated();
    void onMissionCompleted(int _slot);

    bool wasQuittingEnabledWhenShown = false;
    static inline bool s_isShown = false;
    static inline engine::Ref<MissionsView> s_instance;
};
