// Every weapon of the shop in Rufus's hand: its combo runs through and each of its hits lands
// in front of him, and every clip it swings with is one of his attack clips.
#include "../player/RufusFixture.h"
#include "engine/animation/Animation.h"
#include "round/player/PlayerAnimations.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using namespace rufustest;

namespace {

struct Case {
    WeaponType type;
    int attacks; // the combo's length
};

// The nine weapons beyond the first, in the shop's order, with the inflatable bat for company.
const Case AllWeapons[] = {
    {WeaponType::NerfBat, 3},   {WeaponType::WoodenRuler, 3}, {WeaponType::Broom, 3},
    {WeaponType::Pen, 3},       {WeaponType::HockeyStick, 3}, {WeaponType::Bat, 3},
    {WeaponType::Guitar, 3},    {WeaponType::FireAxe, 3},     {WeaponType::Katana, 4},
    {WeaponType::Lightning, 3},
};

std::string nameOf(WeaponType type) {
    return std::string(engine::EnumNames<WeaponType>::names[static_cast<size_t>(type)]);
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << nameOf(c.type);
}

class Weapons : public RufusTest, public ::testing::WithParamInterface<Case> {};

} // namespace

// A chair (health 20) stands 3 units ahead of him; each time one breaks the next stands in its
// place. Pressing once during every attack must run the whole combo in order, and every attack
// must break the chair in front: a hit volume turned the wrong way or out of reach breaks none.
TEST_P(Weapons, EveryAttackOfTheComboBreaksTheChairInFrontOfHim) {
    const Case c = GetParam();
    PlayerCharacter& r = rufus();
    r.SetWeapon(c.type);
    frames(2);
    Weapon* weapon = r.currentWeapon();
    ASSERT_NE(weapon, nullptr);
    ASSERT_EQ(static_cast<int>(weapon->attacks.size()), c.attacks);

    std::vector<int> started;
    struct Listener : engine::Handled {
        std::vector<int>* into;
        void on(int index) { into->push_back(index); }
    } listener;
    listener.into = &started;
    weapon->AttackStarted.add(&listener, &Listener::on);

    const vec3 ahead{0, 0.75f, 3};
    engine::Ref<PropHealth> chair = &prop(ahead, 20);
    int broken = 0;
    r.Attack();
    for (int frame = 0; frame < 60 * 4 && broken < c.attacks; ++frame) {
        if (!chair) {
            ++broken;
            seconds(0.05f); // let the pieces of the last one clear the spot
            chair = &prop(ahead, 20);
        }
        if (weapon->isAttacking() && !weapon->hasQueuedAttack() &&
            static_cast<int>(started.size()) < c.attacks)
            r.Attack();
        frames(1);
    }
    std::vector<int> order(c.attacks);
    for (int i = 0; i < c.attacks; ++i)
        order[i] = i;
    ASSERT_GE(static_cast<int>(started.size()), c.attacks);
    EXPECT_EQ(std::vector<int>(started.begin(), started.begin() + c.attacks), order);
    EXPECT_EQ(broken, c.attacks) << "one chair per attack";
}

// An attack clip that Rufus does not carry plays nothing, and one not named among his attack
// clips runs at the walking speed instead of the attack speed; a hit frame past the clip's end
// would land after he has finished the swing.
TEST_P(Weapons, EveryAttackSwingsWithOneOfHisAttackClipsAndLandsInsideIt) {
    const Case c = GetParam();
    PlayerCharacter& r = rufus();
    r.SetWeapon(c.type);
    frames(2);
    engine::Animation* clips = r.animations()->animation();
    const auto& list = PlayerAnimations::ATTACK_ANIMATION_LIST;
    for (const ::Attack& attack : r.currentWeapon()->attacks) {
        ASSERT_TRUE(attack.animation);
        const std::string name = attack.animation->name();
        SCOPED_TRACE(name);
        EXPECT_NE(clips->state(name), nullptr);
        EXPECT_NE(std::find(list.begin(), list.end(), name), list.end());
        EXPECT_LT(attack.animationFrame / 60.0f, attack.animation->length());
    }
}

INSTANTIATE_TEST_SUITE_P(AllTen, Weapons, ::testing::ValuesIn(AllWeapons),
                         [](const auto& info) { return nameOf(info.param.type); });
