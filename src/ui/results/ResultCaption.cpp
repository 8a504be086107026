/*
 * Every late update compares how strongly the score and coin labels show and gives the heading the
 * text of the stronger one, writing only when the text differs.
 */
#include "ui/results/ResultCaption.h"

#include "engine/widgets/UILabel.h"

namespace {

/// How much of a label shows: nothing when it is switched off.
float shown(const engine::UILabel* label) {
    return label && label->enabled() && label->object().activeInHierarchy() ? label->alpha() : 0;
}

} // namespace

void ResultCaption::lateUpdate() {
    engine::UILabel* heading = caption.get();
    if (!heading) return;
    const float score = shown(scoreLabel.get());
    const float coins = shown(coinLabel.get());
    // A tie while both are partly visible also keeps the current text; coins at 0.7 against score
    // at 0.3 pick coinText.
    if (score == coins) return;
    const std::string& text = coins > score ? coinText : scoreText;
    if (heading->text() != text) heading->setText(text);
}

void ResultCaption::describe(engine::Fields& f) {
    f.add("caption", caption).add("scoreLabel", scoreLabel).add("coinLabel", coinLabel);
    f.add("scoreText", scoreText).add("coinText", coinText);
}
