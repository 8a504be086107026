/*
 * Keeps the last coin count and writes it to the label as a dollar amount; showNow is inherited.
 */
#include "ui/results/ResultCoinLabel.h"

#include "engine/animation/Animation.h"
#include "engine/widgets/UILabel.h"

#include <string>

using namespace engine;

void ResultCoinLabel::setCoins(int _newCoins) {
    // The number is kept even without a label, so getCoins stays right.
    coins = _newCoins;
    if (coinLabel) coinLabel->setText("$" + std::to_string(coins));
}

void ResultCoinLabel::stampInAnimation() {
    showNow();
    if (auto* clips = getComponent<Animation>()) clips->play("SlamInScreen");
}

void ResultCoinLabel::describe(Fields& f) {
    IResultLabel::describe(f);
    f.add("coinLabel", coinLabel);
}
