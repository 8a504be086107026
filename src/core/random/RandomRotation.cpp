/*
 * Replaces the chosen local Euler angles of the target object with random ones. The present angles
 * are read first, so unchosen axes keep theirs.
 */
#include "core/random/RandomRotation.h"

#include "engine/base/Random.h"

void RandomRotation::start() {
    if (!m_spriteObject) m_spriteObject = &object();
    engine::Transform& t = m_spriteObject->transform();
    engine::vec3 angles = t.localEulerAngles();
    if (rotateX) angles.x = engine::Random::range(0.0f, 360.0f);
    if (rotateY) angles.y = engine::Random::range(0.0f, 360.0f);
    if (rotateZ) angles.z = engine::Random::range(0.0f, 360.0f);
    t.setLocalEulerAngles(angles);
}
