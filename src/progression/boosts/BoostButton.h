/// One boost's toggle on the boosts panel: arms the boost for the next round for its price (the
/// first use of each boost is free), disarms it with a refund of the price shown, and shows the
/// price ("FREE" or "$" and the price) and whether it is armed.
#pragma once

#include "core/persistence/BoostType.h"
#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class UILabel;
class UIWidget;
} // namespace engine

class BoostButton : public engine::Component {
public:
    static constexpr engine::vec3 scaleSelected{1, 1, 1};
    static constexpr engine::vec3 scaleDeselected{0.7f, 0.7f, 0.7f};
    static constexpr const char* FreeText = "FREE";

    /// A tap: disarm with refund when armed, else arm when the coins cover the price, else tell
    /// the player they are short (NoCoins).
    void OnButtonPressed();
    /// Takes the price and the armed flag from the store, moving no coins.
    void refreshToggleFromSavedState();
    /// Arms or disarms; with `_doHandleCoins` charges or refunds `cost`. Arming that the coins
    /// do not cover sends NoCoins and leaves it disarmed.
    void setToggle(bool _isSelected, bool _doHandleCoins);
    void setVisualState(bool _isSelected);

    BoostType boostType() const { return boost; }
    bool selected() const { return isSelected; }
    int price() const { return cost; }

    void describe(engine::Fields& f) override;
    void awake() override;

private:
    BoostType boost = BoostType::EndBlast;
    engine::Ref<engine::UILabel> costLabel;
    /// The card whose colour shows the state.
    engine::Ref<engine::UIWidget> myRenderer;
    engine::Ref<engine::Object> scalingTransform;
    engine::Color selectedColor{1, 1, 1, 1};
    engine::Color deselectedColor{0.6f, 0.6f, 0.6f, 1};
    int cost = 0;      // the price of the next arming
    int fixedCost = 0; // the template's price
    std::string boostStateDataKey;
    bool isSelected = false;
};
