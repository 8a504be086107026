// Stand-ins for Rufus until his real bodies land; each goes as its class is built.
#include "round/camera/GameCamera.h"
#include "round/player/Player.h"
#include "round/player/PlayerCharacter.h"
#include "round/weapons/Weapon.h"

engine::Camera* GameCamera::cam = nullptr;
Player::Player() = default;
void Player::createCharacter() {}
void Player::createControls() {}
void Player::removeControls() {}
void Player::destroyCharacter() {}
void PlayerCharacter::SetWeapon(Weapon*) {}
void PlayerCharacter::toggleTrail(bool) {}
void Attack::describe(engine::Fields& f) {
    f.add("damagePoint", damagePointTemplate).add("damage", damage).add("animationFrame", animationFrame);
}
