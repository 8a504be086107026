/*
 * Paints a mission card as done or open and sells the skip. The look is pushed in from outside
 * through the two state setters, and the card itself remembers only its slot. A skip checks the
 * saved coins, completes the mission through the mission set and then reports the payment as a
 * negative coin event, without writing the balance here.
 */
#include "ui/missions/MissionCard.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "progression/missions/MissionSet.h"

#include <algorithm>

void MissionCard::describe(engine::Fields& f) {
    f.add("descriptionLabel", descriptionLabel)
        .add("checkmark", checkmark)
        .add("skipButtonParent", skipButtonParent)
        .add("costLabel", costLabel)
        .add("textColorOn", textColorOn)
        .add("textColorOff", textColorOff)
        .add("checkmarkColorOn", checkmarkColorOn)
        .add("checkmarkColorOff", checkmarkColorOff);
    f.operation<&MissionCard::UI_skipMission>("UI_skipMission");
}

void MissionCard::setAsComplete() {
    if (auto* label = descriptionLabel.get()) label->setColor(textColorOn);
    if (auto* parent = skipButtonParent.get()) parent->setActive(false);
    if (auto* mark = checkmark.get()) mark->setColor(checkmarkColorOn);
}

void MissionCard::setAsIncomplete() {
    if (auto* label = descriptionLabel.get()) label->setColor(textColorOff);
    if (auto* parent = skipButtonParent.get()) parent->setActive(true);
    if (auto* label = costLabel.get())
        label->setText("SKIP $" + std::to_string(getSkipCost(DataKeys::getCurrentMissionSet())));
    if (auto* mark = checkmark.get()) mark->setColor(checkmarkColorOff);
}

void MissionCard::setDescriptionText(const std::string& _text) {
    std::string shown = _text;
    // Only a to z change. Other bytes pass as they are, so a multi-byte UTF-8 character stays
    // intact but is not capitalised.
    std::transform(shown.begin(), shown.end(), shown.begin(), [](unsigned char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    if (auto* label = descriptionLabel.get()) label->setText(std::move(shown));
}

int MissionCard::getSkipCost(int _currentMissionSet) {
    // Set 1 costs 200, set 2 costs 210 and set 29 costs 200 + 10 * 28 = 480; set 30 then drops to
    // the flat 80.
    if (_currentMissionSet >= LateSetNumber) return SKIP_LATE_COST;
    return SKIP_BASE_COST + SKIP_COST_INCREASE_FACTOR * (_currentMissionSet - 1);
}

void MissionCard::UI_skipMission() {
    // Read once, before the skip, so the price checked is the price charged even if the skip
    // changes the current set. A balance equal to the price is enough.
    const int price = getSkipCost(DataKeys::getCurrentMissionSet());
    if (SaveManager::loadValueInt(DataKeys::COINS) < price) {
        Kelvane::dispatchEvent(PEventObject{PEvent::NoCoins});
        return;
    }
    MissionSet::skipMission(missionIndex);
    Kelvane::dispatchEvent(CoinPEventObject{PEvent::CoinsReceived, -price, false});
}
