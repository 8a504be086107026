/*
 * Runs a position and a rotation tween together on the current instance's object.
 */
#include "world/effects/CameraShake.h"

#include "engine/tween/Tween.h"

void CameraShake::shakeCamera() {
    if (CameraShake* current = instance()) current->shake();
}

void CameraShake::shake() {
    engine::Tween::shakePosition(object(), engine::vec3{1, 1, 1}, ShakeSeconds);
    engine::Tween::shakeRotation(object(), engine::vec3{1, 1, 1}, ShakeSeconds);
}

void CameraShake::onDestroy() {
    engine::Tween::stop(object());
    // A newer instance may have taken over; it must stay registered.
    if (s_instance.get() == this) s_instance.reset();
}
