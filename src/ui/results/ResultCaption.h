/// The heading over the main menu's result spot, which names what the spot shows at the moment:
/// the last round's score or the coins it banked. The two labels take turns in one place, so a
/// fixed heading would put "LAST ROUND" over a sum of money; this one follows the label that is
/// more visible, and keeps its text while both are hidden.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class UILabel;
}

class ResultCaption : public engine::Component {
public:
    engine::Ref<engine::UILabel> caption;
    engine::Ref<engine::UILabel> scoreLabel;
    engine::Ref<engine::UILabel> coinLabel;
    std::string scoreText = "LAST ROUND";
    std::string coinText = "COINS";

    void lateUpdate() override;
    void describe(engine::Fields& f) override;
};
