/*
 * Keeps a boost's armed state in step with the coins, the save and the listeners of
 * toggleStateChangedEvent. A release and the load in awake both end in setToggle, which flips the
 * state, raises the event and saves; only the release moves coins. The price tag is a separate T2D
 * string that this button creates and destroys.
 */
#include "ui/buttons/T3DToggleBoostButton.h"

#include "core/controller/Kelvane.h"
#include "core/events/PEventObject.h"
#include "core/persistence/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "progression/coins/CoinModule.h"
#include "progression/shop/GearShopModule.h"
#include "toolkit/facade2d/T2D.h"
#include "toolkit/strings/T2DString.h"

#include <fmt/format.h>

namespace {
// A price with more characters than this loses its last three digits to a "K".
constexpr std::size_t LongestPlainPrice = 4;
} // namespace

void T3DToggleBoostButton::awake() {
    T3DButton::awake();
    loadState();
}

void T3DToggleBoostButton::loadState() {
    currentState = SaveManager::loadValueInt(boostLoadName) > 0 ? BoostSelectionState::Selected
                                                                : BoostSelectionState::Deselected;
    updateToggleState(currentState);
}

// Raises the state as it stands, so listeners hear one even when setToggle finds nothing to
// change; if the loaded state differs, setToggle raises the new one as well. Coins stay untouched,
// as loading is no purchase.
void T3DToggleBoostButton::updateToggleState(BoostSelectionState _state) {
    toggleStateChangedEvent.raise(isToggledState);
    setToggle(_state == BoostSelectionState::Selected, false);
}

void T3DToggleBoostButton::setToggle(bool _isToggled, bool _doHandleCoins) {
    if (_isToggled == isToggledState) return;
    // Arming a boost that costs 500 needs the balance and sends -500; disarming it sends 500 back.
    // A failed balance check returns before the state changes, so the toggle stays off and nothing
    // is saved.
    if (_doHandleCoins) {
        if (_isToggled && !CoinModule::checkBalance(boostCost)) {
            Kelvane::dispatchEvent(PEventObject{PEvent::NoCoins});
            return;
        }
        Kelvane::dispatchEvent(
            CoinPEventObject{PEvent::CoinsReceived, _isToggled ? -boostCost : boostCost, false});
    }
    isToggledState = _isToggled;
    toggleStateChangedEvent.raise(isToggledState);
    currentState = isToggledState ? BoostSelectionState::Selected : BoostSelectionState::Deselected;
    saveState();
}

void T3DToggleBoostButton::onButtonRelease() {
    // Listeners run before the flip and still see the old state.
    buttonPressed.raise(this);
    setToggle(!isToggledState, true);
}

void T3DToggleBoostButton::saveState() const {
    // Stores the enum's number; loadState takes a value above 0 as Selected.
    SaveManager::saveValue(boostLoadName, static_cast<int>(currentState));
}

void T3DToggleBoostButton::setScale(engine::vec3 _scale) {
    normalScale = _scale;
    transform().setLocalScale(_scale);
}

std::string T3DToggleBoostButton::priceText(int _cost) {
    std::string text = std::to_string(_cost);
    // 1250 has four characters and stays as it is; 12999 has five and becomes "12K", cut and not
    // rounded.
    if (text.size() > LongestPlainPrice) text = text.substr(0, text.size() - 3) + "K";
    return text;
}

void T3DToggleBoostButton::drawPriceTag() {
    drawPriceTag(priceText(boostCost));
}

void T3DToggleBoostButton::drawPriceTag(const std::string& _text) {
    // Removes the earlier tag, so a redraw replaces it and does not add a second.
    T2D::safeDestroy(priceTag);
    const engine::vec3 world =
        transform().position() + engine::vec3(0, priceTagYOffset * GearShopModule::relativeScaleFactorTM, 0);
    priceTag = T2D::createString(_text, Kelvane::ConvertT3DtoT2DPoint(world), PRICE_TAG_FONT_SIZE,
                                 FAlign::CENTER, FAlign::CENTER, FontColor::Gold, 1);
    engine::log::info("Price drawn relative to ({}, {}, {}) (3D space))", world.x, world.y, world.z);
}

void T3DToggleBoostButton::onDestroy() {
    T3DButton::onDestroy();
    T2D::safeDestroy(priceTag);
    engine::log::info("Price cleared");
}

void T3DToggleBoostButton::describe(engine::Fields& f) {
    T3DButton::describe(f);
    f.add("boostCost", boostCost).add("boostLoadName", boostLoadName).add("priceTagYOffset", priceTagYOffset);
}
