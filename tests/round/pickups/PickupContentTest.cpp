// The shipped pickup templates, from the game's own baked content: each carries its pickup with
// the values the rules rely on, and a trigger the collector can touch.
#include "../PickupFixture.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/particles/ParticleRegistration.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Template.h"
#include "round/letters/Letter.h"
#include "round/letters/LetterDictionary.h"
#include "round/mysterybox/MysteryBoxBreakEffect.h"
#include "round/pickups/BoostPickups.h"
#include "round/pickups/CoinPickups.h"
#include "round/pickups/CollectableLetter.h"
#include "round/pickups/PowerUpPickups.h"
#include "round/powerups/PowerupSpawner.h"
#include "toolkit/Toolkit3DComponents.h"
#include "world/WorldComponents.h"
#include "world/health/PropHealth.h"

namespace pickuptest {
namespace {

// Registering the component types and setting the resource root happen here, before a test body
// runs, so the tests can load a shipped template by its path alone. Nothing is instantiated in
// this file: the checks read the template's own objects.
class PickupContent : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::registerParticleComponents();
        engine::registerPhysicsComponents();
        engine::registerAnimationComponents();
        engine::registerAnimationResources();
        registerToolkit3DComponents();
        registerWorldComponents();
        registerPickupComponents();
        engine::Resources::setRoot(KRAAKEL_RESOURCES_DIR);
    }
    // Null covers two cases, a path that does not load and a template without a T, so a failed
    // assertion on the result does not tell which it was. The pointer is used after the local
    // handle is gone, so it relies on the template staying loaded without it.
    template <class T> static T* pickupOf(std::string_view path) {
        const auto prefab = engine::Template::load(path);
        return prefab ? prefab->component<T>() : nullptr;
    }
    // Looks at the root object's collider and not at its children. A path that does not load, a
    // root without a collider and a solid collider all give false.
    static bool hasTrigger(std::string_view path) {
        const auto prefab = engine::Template::load(path);
        const auto* collider = prefab ? prefab->root().getComponent<engine::Collider>() : nullptr;
        return collider && collider->isTrigger();
    }
};

TEST_F(PickupContent, TheSpawnQueuesPowerUpsAndTheRoomsPickupsCarryTheirKinds) {
    struct Case {
        const char* path;
        PowerupType kind;
    };
    // The position in PowerupTemplates decides the kind: 0 is the frenzy, 1 the bonus time, 2 the
    // double speed. Reordering that array without its users fails here, because pickupOf finds no
    // component of the expected type.
    const auto* disco = pickupOf<CollectableFrenzy>(PowerupSpawner::PowerupTemplates[0]);
    const auto* freeze = pickupOf<CollectableBonusTime>(PowerupSpawner::PowerupTemplates[1]);
    const auto* speed = pickupOf<CollectableDoubleSpeed>(PowerupSpawner::PowerupTemplates[2]);
    ASSERT_TRUE(disco && freeze && speed);
    // These are expectations and not assertions, so one run names each template that lacks its
    // trigger.
    for (const char* path :
         {"Collectables/Disco", "Collectables/TimeStop", "Collectables/PowerupSpeed", "Collectables/Star",
          "Collectables/Diamond", "Collectables/Coin", "Collectables/CoinExploder", "3DLetter_prefab"})
        EXPECT_TRUE(hasTrigger(path)) << path;
    ASSERT_TRUE(pickupOf<CollectableDoubleSize>("Collectables/Star"));
    const auto* diamond = pickupOf<CollectableDiamond>("Collectables/Diamond");
    ASSERT_TRUE(diamond);
    // Only the sign is checked. The amount can be tuned freely in the template, while one left at
    // zero fails.
    EXPECT_GT(diamond->coinCount, 0);
    const auto* coin = pickupOf<CollectableCoin>("Collectables/Coin");
    ASSERT_TRUE(coin);
    EXPECT_GT(coin->coinValue, 0);
}

TEST_F(PickupContent, EachFreeBoostTemplateFreesTheBoostItIsNamedFor) {
    struct Case {
        const char* name;
        BoostType boost;
    };
    for (const Case c : {Case{"CollectableBoostStar", BoostType::EndBlast},
                         Case{"CollectableBoostMultiplier", BoostType::ExtraMultiplier},
                         Case{"CollectableBoostHourGlass", BoostType::ExtraTime}}) {
        // The names are bare, so the folder is put in front: "CollectableBoostStar" loads from
        // "T3DRaw/CollectableBoostStar".
        const std::string path = std::string("T3DRaw/") + c.name;
        const auto* boost = pickupOf<CollectableBoost>(path);
        ASSERT_TRUE(boost) << path;
        EXPECT_EQ(boost->m_boostype, c.boost) << path;
        EXPECT_TRUE(boost->m_material) << path;
        // Loaded a second time because pickupOf hands back the component alone and the body is
        // looked up on the root. It needs no null check: the assertion above has already shown
        // that this path loads.
        const auto prefab = engine::Template::load(path);
        EXPECT_TRUE(prefab->root().getComponent<engine::Rigidbody>()) << "thrown out of the box: " << path;
    }
    // The break effect's own name list is walked too, so a name added there without a matching
    // template, or with one that is no boost pickup, is caught.
    for (const char* name : MysteryBoxBreakEffect::boostNameArray)
        EXPECT_TRUE(pickupOf<CollectableBoost>(std::string("T3DRaw/") + name)) << name;
    EXPECT_TRUE(pickupOf<CollectableBoostSunClock>("T3DRaw/CollectableTime"));
}

TEST_F(PickupContent, TheLetterHasAMeshForEveryLetterAndTheBoxBreaksIntoAReward) {
    const auto letter = engine::Template::load("3DLetter_prefab");
    ASSERT_TRUE(letter);
    EXPECT_TRUE(letter->component<CollectableLetter>());
    // The search includes the children, so the visible letter need not sit on the root beside its
    // CollectableLetter.
    const Letter* look = letter->root().getComponentInChildren<Letter>();
    ASSERT_TRUE(look);
    // The size is asserted before the loop, which by itself would pass a list that is too short.
    // Adding a letter to the dictionary therefore means adding a mesh here.
    ASSERT_EQ(look->int_mesh.size(), static_cast<size_t>(LetterDictionary::LetterCount));
    for (const auto& mesh : look->int_mesh)
        EXPECT_TRUE(mesh);
    EXPECT_TRUE(look->LetterMeshHolder && look->m_Renderer);

    const auto box = engine::Template::load("Collectables/MysteryBox");
    ASSERT_TRUE(box);
    const auto* health = box->component<PropHealth>();
    const auto* opens = box->component<MysteryBoxBreakEffect>();
    ASSERT_TRUE(health && opens);
    // Compares addresses and not types: the list must hold this very component of the box. Having
    // a break effect on the box is not enough, since the health has to know of it.
    EXPECT_NE(std::find_if(health->deathComponents.begin(), health->deathComponents.end(),
                           [&](const auto& death) { return death.get() == opens; }),
              health->deathComponents.end())
        << "its health opens it when it dies";
}

} // namespace
} // namespace pickuptest
