/// A 3D on/off button that arms one boost for the next round, for coins, with its price drawn
/// under it; kept for 3D shop layouts, which no scene of the game uses (the boosts menu uses
/// widget buttons). Its stored int under `boostLoadName` is 1 while armed, 0 while not.
#pragma once

#include "engine/base/Signal.h"
#include "toolkit/buttons/T3DButton.h"

#include <string>

class T2DString;

class T3DToggleBoostButton : public T3DButton {
public:
    enum class BoostSelectionState { Deselected = 0, Selected = 1 };

    static constexpr float PRICE_TAG_FONT_SIZE = 0.27f;

    /// Coins.
    int boostCost = 0;
    /// Raised with the new armed flag.
    engine::Signal<bool> toggleStateChangedEvent;
    engine::Signal<T3DToggleBoostButton*> buttonPressed;
    /// The stored key of the boost, set in the template.
    std::string boostLoadName;
    /// Toolkit units, times the shop's relative scale factor; negative is below the button.
    float priceTagYOffset = -0.15f;

    /// Reads the stored state and shows it, without charging.
    void loadState();
    /// Raises the current flag first (for followers that start in step), then shows `_state`.
    void updateToggleState(BoostSelectionState _state);
    /// Arms or disarms; with `_doHandleCoins` arming charges `boostCost` (or sends NoCoins and
    /// stays disarmed when the balance is short) and disarming refunds it. No change, nothing.
    void setToggle(bool _isToggled, bool _doHandleCoins);
    bool isToggled() const { return isToggledState; }
    BoostSelectionState getState() const { return currentState; }
    void saveState() const;
    void setScale(engine::vec3 _scale);

    /// The price in the toolkit's 2D layer: above four digits the last three become "K".
    void drawPriceTag();
    void drawPriceTag(const std::string& _text);
    /// The text `drawPriceTag` shows for a price.
    static std::string priceText(int _cost);

    void awake() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;

protected:
    void onButtonRelease() override;

private:
    bool isToggledState = false;
    BoostSelectionState currentState = BoostSelectionState::Deselected;
    engine::Ref<T2DString> priceTag;
    engine::vec3 normalScale{1};
};
