/// The last round's coins on the main menu, "$" and the number.
#pragma once

#include "ui/results/IResultLabel.h"

class ResultCoinLabel : public IResultLabel {
public:
    void setCoins(int _newCoins);
    int getCoins() const { return coins; }
    /// Shows the label and plays its "SlamInScreen" clip. No scene calls it.
    void stampInAnimation();

    engine::Ref<engine::UILabel> coinLabel;

    void describe(engine::Fields& f) override;

protected:
    engine::UILabel* widget() const override { return coinLabel.get(); }

private:
    int coins = 0;
};
