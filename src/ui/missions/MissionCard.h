/// One card of the missions view: the mission's long text, its check mark, and for a mission not
/// yet done a skip button with its price. The skip completes the mission at once for coins.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

class MissionCard : public engine::Component {
public:
    /// The skip price in set 1, and its rise per set, up to set 29.
    static constexpr int SKIP_BASE_COST = 200;
    static constexpr int SKIP_COST_INCREASE_FACTOR = 10;
    /// From set 30 on a skip costs this.
    static constexpr int SKIP_LATE_COST = 80;
    static constexpr int LateSetNumber = 30;

    engine::Ref<engine::UILabel> descriptionLabel;
    engine::Ref<engine::UISprite> checkmark;
    engine::Ref<engine::Object> skipButtonParent;
    engine::Ref<engine::UILabel> costLabel;
    engine::Color textColorOn{1};
    engine::Color textColorOff{1};
    engine::Color checkmarkColorOn{1};
    engine::Color checkmarkColorOff{1};
    /// The slot of the set this card shows; set by the view.
    int missionIndex = -1;

    void setAsComplete();
    void setAsIncomplete();
    /// Shown in capitals.
    void setDescriptionText(const std::string& _text);
    static int getSkipCost(int _currentMissionSet);
    /// The skip button: NoCoins when the balance is short, else the mission completes and its
    /// price is taken.
    void UI_skipMission();

    void describe(engine::Fields& f) override;
};
