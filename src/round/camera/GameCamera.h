/// The round's camera: glides between the menu view, the spawn point and Rufus with an
/// exponential ease, and follows Rufus while the round is on. It lives on the scene object
/// "Game" and steers the camera of the scene object "GameCamera".
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}
class Player;

class GameCamera : public engine::Component {
public:
    static constexpr float MenuDamping = 4;
    static constexpr float PlayerDamping = 7;
    static constexpr float ArriveDistance = 1; // world units: closer than this ends the glide

    /// The camera of the scene object "GameCamera"; set before the first frame, cleared when
    /// destroyed.
    static engine::Camera* cam;

    bool isInterpolatingMovement = false;
    bool isInterpolatingRotation = false;
    float movementDamping = 2;
    float rotationDamping = 2;
    engine::vec3 cameraTargetPosition{0};
    engine::quat cameraTargetRotation{1, 0, 0, 0};
    /// The menu view: its world pose is the menu target.
    engine::Ref<engine::Object> cameraPointMenu;
    /// The round's view: its world position is the offset from Rufus, its rotation the round's.
    engine::Ref<engine::Object> cameraPointPlayer;
    bool followPlayer = false;
    /// The followed player when set; otherwise player 0 of the round, looked up each time.
    Player* playerRef = nullptr;

    void describe(engine::Fields& f) override;
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void zoomToMenu();
    void zoomToPlayer();
    void zoomToSpawnPoint();
    void OnEnterIngame();
    void OnExitIngame() { followPlayer = false; }
    void OnStartCountDown();
    void OnTutorialEnter() { zoomToSpawnPoint(); }

private:
    void findCamera();

    engine::Ref<engine::Object> m_cameraObject;
};
