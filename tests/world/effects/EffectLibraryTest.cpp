// The named effects: made on request, with the lowest tier's cheaper versions, count and spacing
// limits; one-shot effects replayed in place; effects hung on weapons.
#include "world/effects/EffectLibrary.h"

#include "EffectsFixture.h"
#include "round/weapons/Weapon.h"
#include "world/damage/DamagePointKinds.h"
#include "world/effects/AfterBlast.h"
#include "world/effects/OnAttackStart.h"

using namespace effectstest;
using engine::Object;
using engine::Ref;

namespace {

// The tests write their own small templates into the fixture's resources folder instead of using
// shipped ones. The tag in each file tells which version the library handed out.
class Library : public EffectsTest {
protected:
    void effect(const std::string& folder, const std::string& name, const std::string& marker) {
        write(folder + "/" + name + ".yaml", "object: " + name + "\ntag: " + marker + "\n");
    }
    // The tier must be chosen before this call, and the files are written before the library is
    // added, so both are there when it starts. Spark exists in both folders, Feather only in the
    // full one and OnlyLow only in the low one, which covers each way the two can overlap.
    void makeLibrary() {
        effect("Effects", "Feather", "full");
        effect("Effects", "Spark", "full");
        effect("EffectsLow", "Spark", "low");
        effect("EffectsLow", "OnlyLow", "low");
        Object::create("Kelvane")->addComponent<EffectLibrary>();
    }
    /// Advances to game time `t`.
    void until(float t) {
        // Half a frame of slack stops at the frame nearest `t`, so rounding in the summed time
        // can't add one more. For 1 s, frame 59 gives 0.983 + 0.008 and goes on; frame 60 stops.
        // `t` is absolute, and a time already past runs nothing.
        while (engine::Time::time() + FrameSeconds / 2 < t)
            frames(1);
    }
};

// The refused request at 1.2 s must not restart the spacing, or the one at 1.35 s would come only
// 0.15 s after it and be refused too. Spark at 2.1 s is 0.75 s after the last Spark, so it is the
// Feather at 2 s that holds it back: the spacing is shared between names.
TEST_F(Library, TheLowestTierSwapsInCheaperVersionsAndSpacesLimitedEffects) {
    tier(1);
    makeLibrary();
    EXPECT_FALSE(EffectLibrary::Instance()->has("OnlyLow")) << "a cheap version replaces, it never adds";
    until(1);
    Object* first = EffectLibrary::getObject("Spark", {1, 0, 0});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->tag(), "low");
    EXPECT_EQ(first->transform().position(), (engine::vec3{1, 0, 0}));
    until(1.2f);
    EXPECT_EQ(EffectLibrary::getObject("Spark", {}), nullptr) << "0.2 s after the last";
    until(1.35f);
    EXPECT_NE(EffectLibrary::getObject("Spark", {}), nullptr) << "0.35 s after the last";

    until(2);
    EXPECT_NE(EffectLibrary::getObject("Feather", {}, true), nullptr) << "overridden: made at any time";
    until(2.1f);
    EXPECT_EQ(EffectLibrary::getObject("Spark", {}), nullptr) << "an overridden effect also spaces the next";
}

// Requests come 0.5 s apart, so spacing refuses none and only the count matters. The eleventh
// finds 10 alive and is made; the twelfth finds 11 and is refused.
TEST_F(Library, TheLowestTierAdmitsALimitedEffectWhileAtMostTenAreAlive) {
    tier(1);
    makeLibrary();
    std::vector<Ref<Object>> alive;
    for (int i = 0; i < 12; ++i) {
        until(1 + 0.5f * i);
        if (Object* made = EffectLibrary::getObject("Spark", {})) alive.emplace_back(made);
        frames(1);
    }
    EXPECT_EQ(alive.size(), 11u) << "refused only while 11 or more are alive";
    EXPECT_NE(EffectLibrary::getObject("Feather", {}, true), nullptr) << "overridden ones are not counted";
    engine::destroy(alive.front().get());
    until(9);
    // Eleven Sparks less the destroyed one. The overridden Feather is still there but adds
    // nothing, so the next Spark is admitted.
    EXPECT_EQ(EffectLibrary::effectCount, 10);
    EXPECT_NE(EffectLibrary::getObject("Spark", {}), nullptr);
}

TEST_F(Library, HigherTiersRefuseNothingAndAnUnknownNameAnswersNoneWithAWarning) {
    tier(3);
    makeLibrary();
    // Twenty requests without a frame between them, which on the lowest tier would fail at the
    // second one through spacing alone.
    for (int i = 0; i < 20; ++i)
        ASSERT_NE(EffectLibrary::getObject("Spark", {}), nullptr) << i;
    EXPECT_EQ(EffectLibrary::getObject("Spark", {})->tag(), "full");
    // The override lifts the limits but can't make up for a missing template.
    EXPECT_EQ(EffectLibrary::getObject("Nope", {}, true), nullptr);
    EXPECT_TRUE(loggedLine("no effect named Nope"));
}

TEST_F(Library, AnAttackStartEffectAppearsForItsAttackOrForAnyWithMinusOne) {
    tier(3);
    makeLibrary();
    Object* weaponObject = Object::create("Weapon");
    auto* weapon = weaponObject->addComponent<Weapon>();
    const struct {
        int attackIndex;
        int started;
        bool shows;
    } cases[] = {{1, 0, false}, {1, 1, true}, {-1, 0, true}, {-1, 3, true}};
    for (const auto& c : cases) {
        // Left unplaced until its fields are set, so it joins the weapon with its effect name and
        // attack index already known.
        Object* holder = Object::createUnplaced("Trail");
        auto* onStart = holder->addComponent<OnAttackStart>();
        onStart->effectName = "Spark";
        onStart->attackIndex = c.attackIndex;
        holder->place(weaponObject);
        // Effects from earlier cases may still be counted, so only the difference is compared.
        const int before = EffectLibrary::effectCount;
        weapon->AttackStarted.raise(c.started);
        frames(1);
        EXPECT_EQ(EffectLibrary::effectCount - before, c.shows ? 1 : 0)
            << "attackIndex " << c.attackIndex << ", attack " << c.started;
        // A watcher left over from the third case, with -1, would answer the fourth case's attack
        // as well and make the count 2 instead of 1.
        engine::destroy(holder);
        frames(1);
    }
    weapon->AttackStarted.raise(1);
    frames(1);
    EXPECT_EQ(weapon->AttackStarted.size(), 0u) << "a destroyed watcher has unsubscribed";
}

// The swing happens at (3, 4, 5) and the point moves off before the blast is due. The feather is
// expected at (3, 1, 5): x and z from the swing, height fixed at 1.
TEST_F(Library, AnAfterBlastComesItsDelayAfterEachSwingWhereTheSwingWasAtHeightOne) {
    tier(3);
    makeLibrary();
    Object* point = Object::create("Helper");
    point->addComponent<SphericalDamagePoint>();
    auto* blast = point->addComponent<AfterBlast>();
    blast->blastDelay = 0.5f;
    blast->effectName = "Feather";
    // A frame for the blast to start and find its damage point before the swing; a swing before
    // that could go unheard.
    frames(1);
    point->transform().setPosition({3, 4, 5});
    point->getComponent<SphericalDamagePoint>()->ApplyForces(10, FallofType::Constant);
    point->transform().setPosition({-8, 4, 0}); // where it is later does not count
    const float swung = engine::Time::time();
    Object* feather = nullptr;
    // The limit is an absolute game time, hence `swung + 2`. If no feather comes the answer is -1,
    // which fails the check on the delay.
    const float appeared = timeWhen(
        [&] {
            feather = world->find("Feather(Clone)");
            return feather != nullptr;
        },
        swung + 2);
    EXPECT_NEAR(appeared - swung, 0.5f, 2 * FrameSeconds);
    ASSERT_NE(feather, nullptr);
    EXPECT_EQ(feather->transform().position(), (engine::vec3{3, 1, 5}));

    Object* lonely = Object::create("NoPoint");
    const Ref<AfterBlast> without(lonely->addComponent<AfterBlast>());
    frames(2);
    EXPECT_FALSE(without) << "without a damage point it removes itself";
}

} // namespace
