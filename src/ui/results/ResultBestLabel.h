/// The personal best on the main menu: faded in as the menu opens, or slammed in with the
/// "NEW BEST" stamp after a record round.
#pragma once

#include "ui/results/IResultLabel.h"
#include "ui/results/ResultNewBestStamp.h"

#include <string>

class ResultBestLabel : public IResultLabel {
public:
    void setHighScore(const std::string& _highScore);
    /// Writes the stored best while the label shows. No scene calls it.
    void onScoresUpdate();

    void showSlamIn(ResultLabelDisplayOption _option) override;
    void showFadeIn(ResultLabelDisplayOption _option) override;
    void hide(ResultLabelDisplayOption _option) override;

    engine::Ref<engine::UILabel> scoreLabel;
    engine::Ref<ResultNewBestStamp> stamp;

    void onDisable() override;
    void onDestroy() override { isAlreadyDestroyed = true; }
    void describe(engine::Fields& f) override;

protected:
    engine::UILabel* widget() const override { return scoreLabel.get(); }
    void beforeReady() override;

private:
    bool stampAnimate = false;
    bool isAlreadyDestroyed = false;
};
