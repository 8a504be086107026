/*
 * Switches the stamp's object on and runs the slam it shares with the result labels, or puts it
 * away.
 */
#include "ui/results/ResultNewBestStamp.h"

#include "ui/results/IResultLabel.h"

using namespace engine;

void ResultNewBestStamp::slamIn() {
    if (isAlreadyDestroyed || !widget) return;
    widget->setActive(true);
    IResultLabel::slam(*widget, targetScaleAtSlamEnd);
}

void ResultNewBestStamp::hide() {
    if (isAlreadyDestroyed || !widget) return;
    // Whatever size the widget had, it is stored away at its resting scale.
    widget->transform().setLocalScale(targetScaleAtSlamEnd);
    widget->setActive(false);
}

void ResultNewBestStamp::describe(Fields& f) {
    f.add("widget", widget).add("targetScaleAtSlamEnd", targetScaleAtSlamEnd);
}
