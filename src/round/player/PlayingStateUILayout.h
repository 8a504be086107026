/// Where each player's controls go on the 2D interface, for one or two players on phones and
/// tablets; filled once, from the screen size when first used.
#pragma once

#include "engine/base/Maths.h"
#include "toolkit/entities/EntityTransform.h"

#include <array>

class PlayingStateUILayout {
public:
    static constexpr int EntryCount = 3;

    /// Entry `playerIndex + playerCount - 1`: the lone player takes 0 (bottom centre).
    static const std::array<EntityTransform, EntryCount>& ControllerGroupTransformsIpad();
    static const std::array<EntityTransform, EntryCount>& ControllerGroupTransformsIphone();

    static engine::vec3 controllerMovePositionSingleIpad();
    static engine::vec3 controllerAttackPositionSingleIpad();
    static engine::vec3 controllerMovePositionDualIpad();
    static engine::vec3 controllerAttackPositionDualIpad();
    static engine::vec3 controllerMovePositionSingleIphone();
    static engine::vec3 controllerAttackPositionSingleIphone();
    static engine::vec3 controllerMovePositionDualIphone();
    static engine::vec3 controllerAttackPositionDualIphone();

private:
    struct Tables;
    static const Tables& tables();
};
