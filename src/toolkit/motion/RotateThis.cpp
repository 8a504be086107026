/*
 * Multiplies the speed by the frame time, so 90 degrees per second turns 1.8 in a 0.02 s frame.
 */
#include "toolkit/motion/RotateThis.h"

#include "engine/base/Time.h"

void RotateThis::update() {
    transform().rotate(rotationSpeed * engine::Time::deltaTime());
}
