// The small behaviours that finish effects off: sparkles, trails, the disco made once, replayed
// one-shot effects and the shared lightning emitter.
#include "EffectsFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "round/game/GameModule.h"
#include "world/effects/MegaDiscoEffect.h"
#include "world/effects/OneShotExplosion.h"
#include "world/effects/SparkleEffects.h"
#include "world/effects/ToggleTrailRenderer.h"
#include "world/impacts/LightningParticles.h"

using namespace effectstest;
using engine::Object;
using engine::Ref;

namespace {

// Fixture for the small effects; the sparkle template is written for every test, since both the
// shiny things and the coins load it.
class SmallEffects : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        write("SparkleStars/SparkleStars.yaml",
              "object: SparkleStars\ncomponents:\n  - ParticleSystem: {}\n");
    }
    // Counts direct children only, by the "(Clone)" name that an instantiated template gets.
    static int sparkles(const Object& on) {
        int found = 0;
        for (const engine::Transform* child : on.transform().children())
            found += child->object().name() == "SparkleStars(Clone)" ? 1 : 0;
        return found;
    }
};

TEST_F(SmallEffects, ShinyThingsSparkleOnlyAboveTheLowestTierAwayFromAndroidWhileCoinsAlwaysDo) {
    // The first case passes both conditions and each of the others breaks exactly one, so a
    // failure points to the tier or to the platform.
    const struct {
        int tier;
        engine::PlatformKind platform;
        int shiny;
    } cases[] = {{3, engine::PlatformKind::Desktop, 1},
                 {1, engine::PlatformKind::Desktop, 0},
                 {3, engine::PlatformKind::Android, 0}};
    for (const auto& c : cases) {
        engine::Device::setPlatform(c.platform);
        // The previous case's device has to be gone, which takes a frame, before tier() can set
        // another.
        engine::destroy(world->find("TheDevice"));
        frames(1);
        tier(c.tier);
        // Placing the object is what makes its sparkle, so position, offset and size must be set
        // before place(). The sparkles are counted right after it, without a frame.
        Object* thing = Object::createUnplaced("Trophy");
        thing->transform().setPosition({2, 1, 0});
        auto* shiny = thing->addComponent<SparkleEffect>();
        shiny->upwardsModifier = 3;
        shiny->startSize = 2.5f;
        thing->place();
        EXPECT_EQ(sparkles(*thing), c.shiny) << "tier " << c.tier;
        Object* coin = Object::create("Coin");
        coin->addComponent<CoinEffects>();
        // Checked in every case, including those where the shiny thing stays plain: coins depend
        // on neither tier nor platform.
        ASSERT_EQ(sparkles(*coin), 1) << "tier " << c.tier;
        if (c.shiny) {
            const Object& sparkle = thing->transform().child(0).object();
            // The thing stands at height 1 and upwardsModifier lifts the sparkle by 3, hence 4.
            EXPECT_EQ(sparkle.transform().position(), (engine::vec3{2, 4, 0}));
            EXPECT_FLOAT_EQ(sparkle.getComponent<engine::ParticleSystem>()->settings().startSize.min, 2.5f);
        }
    }
}

TEST_F(SmallEffects, AParticleTrailStaysOnWhenSwitchedOnTwiceAndGoesWithItsComponent) {
    Object* weapon = Object::create("Weapon");
    Object* trail = Object::create("Trail", weapon);
    auto* toggle = weapon->addComponent<ToggleParticleTrail>();
    toggle->trailObject = trail;
    // The component switches its trail off when it starts, which takes a frame.
    frames(1);
    EXPECT_FALSE(trail->activeSelf()) << "silent until an attack";
    // The argument sets the state and does not flip it, so a second `true` must leave the trail
    // on.
    toggle->toggleTrailRenderer(true);
    toggle->toggleTrailRenderer(true);
    EXPECT_TRUE(trail->activeSelf());
    const Ref<Object> trailRef(trail);
    // Only the component is destroyed. It takes the separate trail object with it, while the
    // weapon that carried it stays.
    engine::destroy(toggle);
    frames(1);
    EXPECT_FALSE(trailRef);
    EXPECT_TRUE(world->find("Weapon"));
}

TEST_F(SmallEffects, TheDiscoIsMadeOnceAndItsParticlesNeverOnTheLowestTier) {
    write("Effects/DiscoIngame/DiscoInGame.yaml", "object: DiscoInGame\n");
    write("Effects/DiscoIngame/DiscoParticles.yaml", "object: DiscoParticles\n");
    // Looks at the scene's root objects only, which is where the disco and its particles are put.
    const auto count = [this](const char* name) {
        int n = 0;
        for (Object* root : world->activeScene()->roots())
            n += root->name() == name ? 1 : 0;
        return n;
    };
    tier(1);
    MegaDiscoEffect::checkIfNeeded();
    MegaDiscoEffect::checkIfNeeded();
    EXPECT_EQ(count("DiscoInGame(Clone)"), 1);
    EXPECT_EQ(count("DiscoParticles(Clone)"), 0);
    MegaDiscoEffect::unload(); // the round module went: the next game entry makes them again
    MegaDiscoEffect::checkIfNeeded();
    // After unload the next check makes a new disco, while the first one is still among the roots,
    // so the count is 2.
    EXPECT_EQ(count("DiscoInGame(Clone)"), 2);
}

TEST_F(SmallEffects, ADelayedOneShotPlaysAfterItsDelayUnlessTheRoundEndsFirst) {
    Object* holder = Object::createUnplaced("Stars");
    auto* system = holder->addComponent<engine::ParticleSystem>();
    // Neither starting by itself nor looping, the system can only be playing because the one-shot
    // started it.
    system->settings().playOnAwake = false;
    system->settings().looping = false;
    auto* shot = holder->addComponent<OneShotExplosion>();
    holder->place();
    ASSERT_EQ(shot->GetSystemCount(), 1);
    shot->Activate({1, 2, 3}, 1);
    const float asked = engine::Time::time();
    const float played = timeWhen([&] { return system->isPlaying(); }, asked + 3);
    EXPECT_NEAR(played - asked, 1, 2 * FrameSeconds);
    EXPECT_EQ(holder->transform().position(), (engine::vec3{1, 2, 3}));

    // Stopped and cleared, so that the first run cannot be mistaken for the second request being
    // played.
    system->stop(engine::StopMode::Clear);
    shot->Activate({0, 0, 0}, 0.5f);
    // Six frames are 0.1 s of the 0.5 s delay, so the request is still waiting when the round
    // ends.
    frames(6);
    GameModule::gameEnded.raise();
    // timeWhen gives a negative value when its condition never held. One second is well past the
    // 0.4 s that were left of the delay.
    EXPECT_LT(timeWhen([&] { return system->isPlaying(); }, engine::Time::time() + 1), 0);
}

TEST_F(SmallEffects, TheLightningEmitterShowsSparksWhereStruckAndHidesWhenNoneIsLeft) {
    // Emission is off in the template, so the sparks counted below come from execute alone.
    write("Effects2/LightningSystem.yaml",
          "object: LightningSystem\ncomponents:\n  - ParticleSystem: { looping: false, duration: 0.1, "
          "emission: { enabled: false } }\n  - LightningParticles: {}\n");
    tier(1);
    LightningParticles::execute({0, 0, 0}, 1); // no emitter yet: nothing, and no failure
    LightningParticles::Init();
    LightningParticles* emitter = LightningParticles::emiterObject();
    ASSERT_NE(emitter, nullptr);
    engine::ParticleSystem* system = emitter->getComponent<engine::ParticleSystem>();
    // The emitter's particle limit on the lowest tier.
    EXPECT_EQ(system->settings().maxParticles, 10);
    // Without any spark the emitter hides itself, and a strike has to switch it on again before it
    // can show anything.
    frames(30);
    EXPECT_FALSE(emitter->object().activeSelf());
    LightningParticles::execute({3, 2, 1}, 0.5f);
    EXPECT_TRUE(emitter->object().activeSelf());
    EXPECT_EQ(emitter->transform().position(), (engine::vec3{3, 2, 1}));
    // A strike on this tier gives one or two sparks, so both counts are accepted.
    const int sparks = system->particleCount();
    EXPECT_TRUE(sparks == 1 || sparks == 2) << sparks;
    const float struck = engine::Time::time();
    const float hidden = timeWhen([&] { return !emitter->object().activeSelf(); }, struck + 3);
    // The second argument of execute is the sparks' life, 0.5 s here, and the emitter stays
    // visible for just that long.
    EXPECT_NEAR(hidden - struck, 0.5f, 3 * FrameSeconds) << "once the last spark is gone";
    LightningParticles::Init();
    // The old emitter goes during this frame. Its removal must not clear the shared pointer, which
    // already names the new one.
    frames(1);
    EXPECT_NE(LightningParticles::emiterObject(), nullptr);
    EXPECT_EQ(world->findAll<LightningParticles>().size(), 1u) << "a new emitter replaces the old";
}

} // namespace
