/*
 * Writes each text on the label in the hidden role, then swaps the roles, so the visible label is
 * not rewritten in view. `showAndRotate` does both and starts a repeating timer that calls it
 * again. `awake` has to run first, as it assigns the roles.
 */
#include "ui/chalkboard/RotatingTextsLabel.h"

#include "core/timing/Timer.h"
#include "engine/widgets/UILabel.h"

void RotatingTextsLabel::awake() {
    shownLabel = labelA;
    hiddenLabel = labelB;
}

void RotatingTextsLabel::setTexts(std::vector<Text> _texts) {
    texts = std::move(_texts);
    lastShownTextIndex = -1;
}

// The pointer leads into `texts`, so it holds only until `setTexts` replaces the list. Starting
// from -1, three texts give the indices 0, 1, 2, 0.
const RotatingTextsLabel::Text* RotatingTextsLabel::nextText() {
    if (texts.empty()) return nullptr;
    int index = lastShownTextIndex + 1;
    if (index >= static_cast<int>(texts.size())) index = 0;
    lastShownTextIndex = index;
    return &texts[static_cast<size_t>(index)];
}

void RotatingTextsLabel::showAndRotate() {
    if (engine::UILabel* label = hiddenLabel.get()) {
        const Text* text = nextText();
        if (!text) {
            label->setText({});
        } else if (const auto* coloured = std::get_if<StringAndColor>(text)) {
            label->setText(coloured->stringText);
            label->setColor(coloured->color);
        } else {
            label->setText(std::get<std::string>(*text));
        }
    }
    rotateLabels();
    if (!rotationTimer) rotationTimer = engine::Ref<Timer>(Timer::create());
    // A timer already running is not set again, so an extra call shows the next text early without
    // starting a second rotation.
    if (Timer* timer = rotationTimer.get(); timer && !timer->running()) {
        // The callback tests this reference before the call, so a tick that finds the component
        // gone does nothing.
        engine::Ref<RotatingTextsLabel> self(this);
        timer->setTimer(
            RotationSeconds,
            [self] {
                if (self) self->showAndRotate();
            },
            true);
    }
}

void RotatingTextsLabel::rotateLabels() {
    std::swap(shownLabel, hiddenLabel);
    if (engine::UILabel* hidden = hiddenLabel.get()) hidden->setEnabled(false);
    if (engine::UILabel* shown = shownLabel.get()) shown->setEnabled(true);
}

// Leaves the timer alone: while it runs, its next tick enables a label again, so pair this with
// `stopRotation` to keep both hidden.
void RotatingTextsLabel::Hide() {
    if (engine::UILabel* a = labelA.get()) a->setEnabled(false);
    if (engine::UILabel* b = labelB.get()) b->setEnabled(false);
}

void RotatingTextsLabel::stopRotation() {
    if (Timer* timer = rotationTimer.get()) timer->resetClear();
}

void RotatingTextsLabel::onDestroy() {
    if (Timer* timer = rotationTimer.get()) timer->destroy();
}

void RotatingTextsLabel::describe(engine::Fields& f) {
    f.add("labelA", labelA).add("labelB", labelB);
}
