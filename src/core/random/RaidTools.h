/// Rotations in the ground plane. Nothing in the shipped game calls these; they belong to the
/// toolset all the same.
#pragma once

#include "core/random/ArrayTools.h"
#include "engine/base/Maths.h"

class RaidTools {
public:
    /// A rotation about the vertical axis only, from the angle about y of a random rotation.
    static engine::quat getRandomRotationInZXPlane() {
        const float yaw = engine::quatToEuler(engine::Random::rotation()).y;
        return engine::eulerToQuat({0, yaw, 0});
    }
    /// Looks from `_fromPosition` towards `_targetPoint`, level with the ground.
    static engine::quat getRotationToTargetPointInZXPlane(engine::vec3 _fromPosition,
                                                          engine::vec3 _targetPoint) {
        engine::vec3 direction = _targetPoint - _fromPosition;
        direction.y = 0;
        return engine::lookRotation(direction, {0, 1, 0});
    }
    template <class T> static std::vector<T>& shuffleArray(std::vector<T>& array) {
        return ArrayTools::shuffleArray(array);
    }
};
