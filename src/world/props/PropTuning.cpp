/*
 * Sets up props as they awake: body settings, which are skipped where there is no Rigidbody, a
 * template placed once, and a count of a group's props.
 */
#include "world/props/PropTuning.h"

#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"

namespace {
float spread(float width) {
    // A full width of 0.4 gives offsets from -0.2 to 0.2.
    return engine::Random::range(-width / 2, width / 2);
}
} // namespace

void PropCenterOfMass::awake() {
    if (auto* body = getComponent<engine::Rigidbody>()) body->setCenterOfMass(centerOfMass);
}

void PropRandomCenterOfMass::awake() {
    // Drawn x, y, z in this order so a seed gives the same props.
    const float x = spread(maxVariationX);
    const float y = spread(maxVariationY);
    const float z = spread(maxVariationZ);
    if (auto* body = getComponent<engine::Rigidbody>()) body->setCenterOfMass({x, y, z});
}

void UseCustomSolverIterations::awake() {
    if (auto* body = getComponent<engine::Rigidbody>()) body->setSolverIterations(solverIterations);
}

void PropSpawner::awake() {
    if (prefab) prefab->instantiate(transform().position(), transform().rotation(), &object());
    // Removes just this component; its object must stay, being the parent of the placed prop.
    engine::destroy(this);
}

void CubicleScript::awake() {
    propCount = static_cast<int>(transform().childCount());
}

void CubicleScript::propDestroyed() {
    // The count falls before the test, so with three children the third call raises Destroyed.
    if (--propCount <= 0 && !Destroyed.empty()) Destroyed.raise(this);
}
