/*
 * Takes a Player through its whole life: controls without a character, the character, controls
 * bound to it, then both taken away. The order matters because an existing set of controls is left
 * as it is, and the repeated calls check that creating or destroying twice is harmless.
 */
#include "RufusFixture.h"
#include "round/controls/ControllerGroup.h"
#include "round/controls/HitCollider.h"
#include "round/player/Player.h"

#include <glm/geometric.hpp>

using namespace rufustest;

using PlayerRecord = RufusTest;

TEST_F(PlayerRecord, MakesHisNumberedCharacterAndOneSetOfControlsForIt) {
    Object::create("-SpawningPoint")->transform().setPosition({3, 0.1f, 4});
    Object::create("HitArea")->addComponent<HitCollider>();
    Player player;
    player.playerIndex = 1;
    player.createController(); // before the character: the controls command nobody
    EXPECT_EQ(player.controllerGroup->character(), nullptr);
    // The unbound set has to go first: a later createController would keep it, and its character
    // would stay null.
    player.destroyController();
    EXPECT_FALSE(player.controllerGroup);

    player.createCharacter();
    ASSERT_TRUE(player.character);
    EXPECT_EQ(player.character->name(), "Character1");
    EXPECT_LT(glm::distance(player.character->transform().position(), vec3{3, 0.1f, 4}), 1e-4f);
    EXPECT_NEAR(player.character->transform().forward().x, -1, 1e-4f) << "he looks along the world's -x";

    player.createController();
    ControllerGroup* group = player.controllerGroup.get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->character(), player.character->getComponent<PlayerCharacter>());
    player.createController();
    EXPECT_EQ(player.controllerGroup.get(), group) << "a second call changes nothing";
    EXPECT_TRUE(HitCollider::isEnabled());

    player.destroyController();
    player.destroyController();
    EXPECT_FALSE(HitCollider::isEnabled());
    player.destroyCharacter();
    player.destroyCharacter();
    // The reference is checked after a frame, so the test does not demand that it empties at once.
    frames(1);
    EXPECT_FALSE(player.character);
}
