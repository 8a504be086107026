/*
 * Keeps a boost's armed flag, price and look in step with the store. A tap goes through
 * OnButtonPressed to setToggle, which moves the coins by a CoinsReceived event, saves the flag and
 * recolours the card. awake has to run before refreshToggleFromSavedState, as it sets the template
 * price and the key that the refresh reads.
 */
#include "progression/boosts/BoostButton.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIWidget.h"
#include "progression/coins/CoinModule.h"

#include <string>

void BoostButton::describe(engine::Fields& f) {
    f.add("boost", boost).add("costLabel", costLabel).add("myRenderer", myRenderer);
    f.add("scalingTransform", scalingTransform).add("selectedColor", selectedColor);
    f.add("deselectedColor", deselectedColor).add("cost", cost);
    f.operation<&BoostButton::OnButtonPressed>("OnButtonPressed");
}

void BoostButton::awake() {
    fixedCost = cost;
    boostStateDataKey = std::string(DataKeys::getKeyForBoostState(boost).value_or(""));
}

void BoostButton::refreshToggleFromSavedState() {
    if (const auto usesKey = DataKeys::getKeyForBoostUsesCount(boost)) {
        const bool free = SaveManager::loadValueInt(*usesKey) <= 0;
        // With a template price of 500, a uses count of 0 makes cost 0; a count of 1 brings the
        // 500 back from fixedCost.
        cost = free ? 0 : fixedCost;
        if (engine::UILabel* label = costLabel.get())
            label->setText(free ? std::string(FreeText) : "$" + std::to_string(fixedCost));
    }
    const bool stored = !boostStateDataKey.empty() && SaveManager::loadValueBool(boostStateDataKey);
    setToggle(stored, false);
    // setToggle returns early when the flag is unchanged, so the look is set here as well.
    setVisualState(isSelected);
}

void BoostButton::OnButtonPressed() {
    if (isSelected) {
        setToggle(false, true);
    } else if (CoinModule::checkBalance(cost)) {
        setToggle(true, true);
    } else {
        Kelvane::dispatchEvent(PEventObject{PEvent::NoCoins});
    }
}

void BoostButton::setToggle(bool _isSelected, bool _doHandleCoins) {
    if (_isSelected == isSelected) return;
    if (_doHandleCoins) {
        if (_isSelected && SaveManager::loadValueInt(DataKeys::COINS) < cost) {
            Kelvane::dispatchEvent(PEventObject{PEvent::NoCoins});
            return;
        }
        // A cost of 500 sends -500 on arming and 500 on disarming. The false marks coins from
        // outside the round, which CoinModule books straight to the stored balance.
        Kelvane::dispatchEvent(CoinPEventObject{PEvent::CoinsReceived, _isSelected ? -cost : cost, false});
    }
    isSelected = _isSelected;
    // A boost without a stored state (the coin magnet) has nothing to remember.
    if (!boostStateDataKey.empty()) SaveManager::saveValue(boostStateDataKey, isSelected);
    setVisualState(isSelected);
}

void BoostButton::setVisualState(bool _isSelected) {
    if (engine::UIWidget* card = myRenderer.get())
        card->setColor(_isSelected ? selectedColor : deselectedColor);
    if (engine::Object* scaled = scalingTransform.get())
        scaled->transform().setLocalScale(_isSelected ? scaleSelected : scaleDeselected);
}
