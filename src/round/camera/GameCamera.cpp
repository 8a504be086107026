/*
 * Moves the camera by targets: the zoom methods only write a target, a damping and the
 * interpolation flags, and update() then carries the camera object towards it frame by frame. The
 * named operations pick the target as the round changes state. While followPlayer is set, update()
 * renews the target from the followed character before each step. The camera object is looked up
 * in awake, and once more in start if that found none.
 */
#include "round/camera/GameCamera.h"

#include "core/timing/ConstantTime.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "round/camera/SceneLookup.h"
#include "round/game/GameModule.h"
#include "round/player/Player.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

engine::Camera* GameCamera::cam = nullptr;

namespace {
constexpr std::string_view CameraObjectName = "GameCamera";
constexpr std::string_view SpawnPointName = "-SpawningPoint";
constexpr float SameRotationTolerance = 1e-6f;
} // namespace

void GameCamera::describe(engine::Fields& f) {
    // Damping values read from content last only until start(), whose zoomToMenu() sets both to
    // MenuDamping.
    f.add("cameraPointMenu", cameraPointMenu)
        .add("cameraPointPlayer", cameraPointPlayer)
        .add("movementDamping", movementDamping)
        .add("rotationDamping", rotationDamping);
    f.operation<&GameCamera::OnEnterIngame>("OnEnterIngame");
    f.operation<&GameCamera::OnExitIngame>("OnExitIngame");
    f.operation<&GameCamera::OnStartCountDown>("OnStartCountDown");
    f.operation<&GameCamera::OnTutorialEnter>("OnTutorialEnter");
}

void GameCamera::awake() {
    findCamera();
}

void GameCamera::start() {
    // A scene still being built may not show its later objects to a look-up yet.
    if (!m_cameraObject) findCamera();
    zoomToMenu();
}

void GameCamera::findCamera() {
    if (engine::Object* found = SceneLookup::find(CameraObjectName)) {
        m_cameraObject = found;
        cam = found->getComponent<engine::Camera>();
    }
}

void GameCamera::onDestroy() {
    cam = nullptr;
}

void GameCamera::zoomToMenu() {
    // With no menu point the previous target stays, yet the glide is still armed.
    if (engine::Object* point = cameraPointMenu.get()) {
        cameraTargetPosition = point->transform().position();
        cameraTargetRotation = point->transform().rotation();
    }
    movementDamping = rotationDamping = MenuDamping;
    isInterpolatingMovement = isInterpolatingRotation = true;
}

void GameCamera::zoomToPlayer() {
    // Player 0 is asked for anew each time: the round rebuilds its records, and a record kept
    // from an earlier round would be gone.
    Player* followed = playerRef;
    if (!followed && GameModule::instance && !GameModule::instance->players.empty())
        followed = GameModule::instance->players.front();
    engine::Object* point = cameraPointPlayer.get();
    engine::vec3 target = point ? point->transform().position() : engine::vec3{0};
    // With the point at (0, 10, -8) and the character at (3, 0, 5), the target becomes (3, 10,
    // -3); without a character it stays at the point itself.
    if (followed)
        if (engine::Object* character = followed->character.get())
            target += character->transform().position();
    cameraTargetPosition = target;
    if (point) cameraTargetRotation = point->transform().rotation();
    movementDamping = rotationDamping = PlayerDamping;
    isInterpolatingMovement = isInterpolatingRotation = true;
}

void GameCamera::zoomToSpawnPoint() {
    engine::vec3 target = cameraPointPlayer ? cameraPointPlayer->transform().position() : engine::vec3{0};
    if (engine::World::exists())
        if (engine::Object* spawn = engine::World::current().find(SpawnPointName))
            target += spawn->transform().position();
    cameraTargetPosition = target;
    // Only the position is aimed here; the rotation target and its damping stay as they are.
    movementDamping = PlayerDamping;
    isInterpolatingMovement = true;
}

void GameCamera::OnEnterIngame() {
    // Outside the tutorial, following starts with the countdown instead.
    if (!GameModule::isInTutorialMode()) return;
    zoomToPlayer();
    followPlayer = true;
}

void GameCamera::OnStartCountDown() {
    zoomToSpawnPoint();
    zoomToPlayer();
    followPlayer = true;
}

void GameCamera::update() {
    // Also sets both interpolation flags again each frame, so coming within ArriveDistance does
    // not end the following.
    if (followPlayer) zoomToPlayer();
    engine::Object* camera = m_cameraObject.get();
    if (!camera) return;
    engine::Transform& t = camera->transform();
    // Without the controller (a bare scene) nothing measures the constant time.
    const float dt =
        ConstantTime::deltaTime() > 0 ? ConstantTime::deltaTime() : engine::Time::unscaledDeltaTime();
    if (isInterpolatingMovement) {
        // The cap keeps a long frame from overshooting: at PlayerDamping 7, a dt of 0.05 covers
        // 0.35 of the gap, while 0.2 gives 1.4 and is cut to 1, landing on the target.
        const float k = std::min(dt * movementDamping, 1.0f);
        const engine::vec3 next = glm::mix(t.position(), cameraTargetPosition, k);
        t.setPosition(next);
        // The glide ends where it is, without snapping, so just under one world unit may remain.
        if (glm::distance(next, cameraTargetPosition) < ArriveDistance) isInterpolatingMovement = false;
    }
    if (isInterpolatingRotation) {
        const float k = std::min(dt * rotationDamping, 1.0f);
        engine::quat from = t.rotation();
        engine::quat to = cameraTargetRotation;
        if (glm::dot(from, to) < 0) to = -to; // the short way round
        // Blending the components shortens the quaternion, so it is normalized before it serves as
        // a rotation.
        const engine::quat next =
            glm::normalize(glm::quat(from.w + (to.w - from.w) * k, from.x + (to.x - from.x) * k,
                                     from.y + (to.y - from.y) * k, from.z + (to.z - from.z) * k));
        t.setRotation(next);
        // The sign is dropped because q and -q are the same rotation, and the blend may have run
        // towards the negated target.
        if (std::abs(glm::dot(next, cameraTargetRotation)) > 1 - SameRotationTolerance)
            isInterpolatingRotation = false;
    }
}
