/*
 * Adds to the current local position, so moves made by other code are kept.
 */
#include "toolkit/motion/SineFloater.h"

#include "engine/base/Time.h"

#include <cmath>

void SineFloater::update() {
    const float swing = std::sin(engine::Time::time() * speed);
    transform().setLocalPosition(transform().localPosition() + swing * power);
}
