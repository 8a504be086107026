/*
 * Computes the control positions from the screen size, converted to 2D units by the inverse scale
 * factor, and hands them out through static getters. The first getter called fills one shared
 * table, so the screen size and scale factor must be valid by then; later changes to them have no
 * effect. Phones reuse the tablet positions with a fixed offset added on each call.
 */
#include "round/player/PlayingStateUILayout.h"

#include "core/controller/Kelvane.h"
#include "engine/base/Screen.h"

namespace {
constexpr float TabletScale = 0.9f;
constexpr float TabletSideScale = 0.75f;
constexpr float SingleInset = 210, SingleHeight = 150; // 2D units
constexpr float DualInset = 140, DualHeight = 120;
} // namespace

struct PlayingStateUILayout::Tables {
    std::array<EntityTransform, EntryCount> ipad;
    std::array<EntityTransform, EntryCount> iphone;
    engine::vec3 moveSingle, attackSingle, moveDual, attackDual;
};

const PlayingStateUILayout::Tables& PlayingStateUILayout::tables() {
    static const Tables t = [] {
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        const float inv = Kelvane::screenInverseScaleFactor();
        Tables made;
        made.ipad = {EntityTransform(0, -h / 2 * inv, 0, TabletScale),
                     EntityTransform(-w / 2 * inv, 0, -90, TabletSideScale),
                     EntityTransform(w / 2 * inv, 0, 90, TabletSideScale)};
        made.iphone = {EntityTransform(0, -h / 2 * inv, 0, 1), EntityTransform(-w / 2 * inv, 0, -90, 1),
                       EntityTransform(w / 2 * inv, 0, 90, 1)};
        // With a width of 2048 and an inverse scale of 0.5, half the screen is 512 units, so the
        // move control lies at x = -512 + 210 = -302 and the attack control at 302.
        made.moveSingle = {-w / 2 * inv + SingleInset, SingleHeight, 0};
        made.attackSingle = {w / 2 * inv - SingleInset, SingleHeight, 0};
        // Two players sit at the left and right edges with their groups turned by 90 degrees, so a
        // group's x axis runs along the screen's height; hence h here, not w.
        made.moveDual = {-h / 2 * inv + DualInset, DualHeight, 0};
        made.attackDual = {h / 2 * inv - DualInset, DualHeight, 0};
        return made;
    }();
    return t;
}

const std::array<EntityTransform, PlayingStateUILayout::EntryCount>&
PlayingStateUILayout::ControllerGroupTransformsIpad() {
    return tables().ipad;
}
const std::array<EntityTransform, PlayingStateUILayout::EntryCount>&
PlayingStateUILayout::ControllerGroupTransformsIphone() {
    return tables().iphone;
}
engine::vec3 PlayingStateUILayout::controllerMovePositionSingleIpad() {
    return tables().moveSingle;
}
engine::vec3 PlayingStateUILayout::controllerAttackPositionSingleIpad() {
    return tables().attackSingle;
}
engine::vec3 PlayingStateUILayout::controllerMovePositionDualIpad() {
    return tables().moveDual;
}
engine::vec3 PlayingStateUILayout::controllerAttackPositionDualIpad() {
    return tables().attackDual;
}
engine::vec3 PlayingStateUILayout::controllerMovePositionSingleIphone() {
    // Moves the control 30 units towards the centre and 40 up; the attack side mirrors the x
    // offset.
    return tables().moveSingle + engine::vec3{30, 40, 0};
}
engine::vec3 PlayingStateUILayout::controllerAttackPositionSingleIphone() {
    return tables().attackSingle + engine::vec3{-30, 40, 0};
}
engine::vec3 PlayingStateUILayout::controllerMovePositionDualIphone() {
    return tables().moveDual + engine::vec3{15, 10, 0};
}
engine::vec3 PlayingStateUILayout::controllerAttackPositionDualIphone() {
    return tables().attackDual + engine::vec3{-15, 10, 0};
}
