/*
 * Checks that the camera rig glides the scene's camera to a marker object and, when following, to
 * the player marker shifted by the character's position. The fixture builds both markers, the rig
 * and then the camera, so GameCamera::cam is set only once a frame has run. Long single steps
 * finish a glide at once and allow a tight comparison, while following is measured over seconds
 * with a tolerance of one unit.
 */
#include "RufusFixture.h"
#include "round/camera/GameCamera.h"
#include "round/player/Player.h"

#include <glm/geometric.hpp>

using namespace rufustest;

namespace {

class Camera : public RufusTest {
protected:
    void SetUp() override {
        RufusTest::SetUp();
        Object* game = Object::create("Game");
        menuPoint = Object::create("-CameraPointMenu", game);
        menuPoint->transform().setPose({10, 40, -40}, engine::eulerToQuat({50, 315, 0}));
        playerPoint = Object::create("-CameraPointPlayer", game);
        playerPoint->transform().setPose({21, 32, -21}, engine::eulerToQuat({45, 315, 0}));
        rig = game->addComponent<GameCamera>();
        rig->cameraPointMenu = menuPoint;
        rig->cameraPointPlayer = playerPoint;
        // The camera comes after its rig, as in the game scene: the rig finds it when it starts.
        Object* eye = Object::create("GameCamera");
        eye->addComponent<engine::Camera>();
        cameraObject = eye;
    }
    vec3 cameraAt() const { return cameraObject->transform().position(); }

    GameCamera* rig = nullptr;
    Object* menuPoint = nullptr;
    Object* playerPoint = nullptr;
    Object* cameraObject = nullptr;
};

} // namespace

TEST_F(Camera, GlidesToTheMenuAndALongFrameLandsExactlyOnTheTarget) {
    frames(1);
    ASSERT_EQ(GameCamera::cam, cameraObject->getComponent<engine::Camera>());
    frames(1);
    const float first = glm::distance(cameraAt(), menuPoint->transform().position());
    EXPECT_GT(first, 1.0f) << "one frame covers only a share of the way";
    // A share of 0.5 x 4 = 2 would carry the camera as far beyond the target as it was short of
    // it, so the rig has to stop at the whole way.
    world->step(0.5f, false); // 0.5 s x damping 4 > 1
    EXPECT_LT(glm::distance(cameraAt(), menuPoint->transform().position()), 1e-4f);
}

TEST_F(Camera, FollowsRufusFromThePlayerPointAndAimsAtThePointAloneWithoutHim) {
    // The player has no character at first, so the target must be the marker alone, not a read
    // through a null character.
    Player player;
    rig->playerRef = &player;
    frames(1);
    rig->zoomToPlayer();
    world->step(0.5f, false);
    EXPECT_LT(glm::distance(cameraAt(), playerPoint->transform().position()), 1e-4f) << "no character yet";

    PlayerCharacter& r = rufus({5, 0.1f, 7});
    player.character = &r.object();
    rig->followPlayer = true;
    seconds(2);
    // With Rufus near (5, 0.1, 7) the marker at (21, 32, -21) gives a target of about (26, 32.1,
    // -14): his position is added without turning the offset.
    EXPECT_LT(glm::distance(cameraAt(), playerPoint->transform().position() + r.transform().position()),
              1.0f);
    hold(r, {1, 0, 0}, 1.0f);
    // He is stopped first so that the target rests and the glide can close the gap it built up
    // behind him.
    r.Stop();
    seconds(1.5f);
    EXPECT_LT(glm::distance(cameraAt(), playerPoint->transform().position() + r.transform().position()), 1.0f)
        << "it keeps up with him";
}
