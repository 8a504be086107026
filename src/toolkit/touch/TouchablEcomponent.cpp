/*
 * Empties its geometry on each fill yet accepts every screen point, so it can take touches while
 * staying invisible.
 */
#include "toolkit/touch/TouchablEcomponent.h"

void TouchablEcomponent::fillGeometry(engine::UIGeometry& geometry) {
    geometry.clear();
}

bool TouchablEcomponent::isRaycastLocationValid(engine::vec2 screenPoint,
                                                const engine::Camera* eventCamera) const {
    (void)screenPoint;
    (void)eventCamera;
    return true;
}
