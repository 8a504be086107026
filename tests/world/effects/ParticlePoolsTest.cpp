// The hit and death particle pools and the static bursts: made once, never grown, reused in turn.
#include "world/particles/ParticlePools.h"

#include "EffectsFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Template.h"
#include "toolkit/uv/UvFramesSelector.h"
#include "world/particles/DamageParticles.h"
#include "world/particles/StaticParticleEffect.h"

using namespace effectstest;
using engine::Object;
using engine::vec3;

namespace {

// Passed wherever a test looks at a burst's place or count and its rotation does not matter.
constexpr engine::quat NoTurn{1, 0, 0, 0};

// Fixture for the pools. A test picks its tier before it makes a pool, because the number of
// instances and their particle limits follow from the tier: three of 200 on tier 3, one of 60 on
// tier 1.
class Pools : public EffectsTest {
protected:
    // Writes just two of the hit colours, so any other name counts as unknown in these tests. The
    // system does not loop and emits five particles at time zero, so its clock tells how long ago
    // it was last started.
    void hitTemplates() {
        for (const char* name : {"ParticleHit_Turquoise", "ParticleHit_DarkGrey"})
            write(std::string("Effects/ParticleHit/") + name + ".yaml",
                  std::string("object: ") + name +
                      "\ncomponents:\n  - ParticleSystem: { looping: false, duration: 0.5,"
                      " startLifetime: { min: 1, max: 1 }, emission: { rateOverTime: 0, bursts: [{ time: 0, "
                      "count: 5 }] } }\n");
    }
    // The templates are written before the component is added, because the tests read the filled
    // queues straight afterwards, without running a frame.
    DamageParticlePool& hitPool() {
        hitTemplates();
        return *Object::create("Kelvane")->addComponent<DamageParticlePool>();
    }
    static vec3 at(const engine::Ref<engine::ParticleSystem>& system) {
        return system->transform().position();
    }
};

TEST_F(Pools, HitsOfOneColourTakeTheInstancesInTurnAndTheFourthRestartsTheFirst) {
    tier(3);
    DamageParticlePool& pool = hitPool();
    // A copy, so it keeps the order from before the first hit; the pool's own queue turns with
    // each use.
    const auto instances = pool.queueOf("ParticleHit_DarkGrey");
    ASSERT_EQ(instances.size(), 3u);
    for (const auto& system : instances) {
        EXPECT_EQ(system->settings().maxParticles, 200);
        EXPECT_FALSE(system->object().activeSelf()) << "parked until first used";
        EXPECT_EQ(at(system), DamageParticlePool::storagePosition);
    }
    // Hits 0, 1 and 2 take instances 0, 1 and 2, and hit 3 comes round to instance 0 again. The x
    // position carries the hit's number, so the places end up as 3, 1 and 2.
    for (int hit = 0; hit < 4; ++hit) {
        DamageParticlePool::Execute("ParticleHit_DarkGrey", {float(hit), 0, 0}, NoTurn);
        frames(6);
    }
    EXPECT_EQ(at(instances[0]), (vec3{3, 0, 0})) << "the oldest is the one reused";
    EXPECT_EQ(at(instances[1]), (vec3{1, 0, 0}));
    EXPECT_EQ(at(instances[2]), (vec3{2, 0, 0}));
    // Six frames of 1/60 s follow each hit. Instance 0 was restarted by the last one and stands at
    // about 0.1 s, while instance 1 has run on for 18 frames, about 0.3 s; 0.15 lies between the
    // two.
    EXPECT_LT(instances[0]->time(), 0.15f) << "the reused burst started over";
    EXPECT_GT(instances[1]->time(), 0.15f);
    EXPECT_EQ(pool.queueOf("ParticleHit_DarkGrey").size(), 3u) << "the pool never grows";
}

TEST_F(Pools, OnTheLowestTierEachColourHasOneSmallInstanceThatEveryHitRestarts) {
    tier(1);
    DamageParticlePool& pool = hitPool();
    const auto instances = pool.queueOf("ParticleHit_Turquoise");
    ASSERT_EQ(instances.size(), 1u);
    EXPECT_EQ(instances[0]->settings().maxParticles, 60);
    DamageParticlePool::Execute("ParticleHit_Turquoise", {1, 0, 0}, NoTurn);
    frames(10);
    DamageParticlePool::Execute("ParticleHit_Turquoise", {5, 0, 0}, NoTurn);
    EXPECT_EQ(at(instances[0]), (vec3{5, 0, 0}));
    // No frame runs after the second hit, so a restarted clock reads exactly zero. Without the
    // restart it would still show the ten frames since the first hit.
    EXPECT_EQ(instances[0]->time(), 0);
}

TEST_F(Pools, AnyOtherTypeShowsTurquoiseAndAnUnknownNameShowsNothing) {
    tier(3);
    DamageParticlePool& pool = hitPool();
    auto* prop = Object::create("Prop")->addComponent<DamageParticles>();
    prop->transform().setPosition({4, 0, 2});
    // A number with no colour of its own, which has to fall back to turquoise instead of failing.
    prop->myType = static_cast<DamageParticles::ParticleType>(9);
    // Added to the prop's own height: 0 + 1.5 gives the 1.5 expected below, with x and z
    // unchanged.
    prop->positionYFix = 1.5f;
    prop->explodeParticles();
    const auto turquoise = pool.queueOf("ParticleHit_Turquoise");
    EXPECT_TRUE(turquoise.back()->object().activeSelf()) << "the used one went to the back";
    EXPECT_EQ(at(turquoise.back()), (vec3{4, 1.5f, 2}));

    // An unknown name is logged and otherwise ignored, so a missing effect never stops the hit
    // that asked for it.
    DamageParticlePool::Execute("ParticleHit_Nope", {}, NoTurn);
    EXPECT_TRUE(loggedLine("no such particles "));
    // The template's word order differs from the enumerator's, so the name cannot be built from
    // the enumerator.
    EXPECT_EQ(DamageParticles::getEffectName(DamageParticles::ParticleType::SchoolWood),
              "ParticleHit_WoodSchool");
}

TEST_F(Pools, ARecolouredPropShowsItsNewColour) {
    tier(3);
    DamageParticlePool& pool = hitPool();
    auto* prop = Object::create("Prop")->addComponent<DamageParticles>();
    prop->setParticles(DamageParticles::ParticleType::Grey, true);
    prop->explodeParticles();
    EXPECT_TRUE(pool.queueOf("ParticleHit_DarkGrey").back()->object().activeSelf());
    // A used instance moves to the back of its queue, so a parked one at the back shows that
    // turquoise was not played as well.
    EXPECT_FALSE(pool.queueOf("ParticleHit_Turquoise").back()->object().activeSelf());
}

TEST_F(Pools, LoadingATemplateByNameReadsFromThePoolsFolder) {
    hitTemplates();
    // The two pools name their templates differently: the hit pool takes the whole file name,
    // while the death pool puts "Particles" before the name it is given, so "Big" finds
    // ParticlesBig.
    write("Effects/DeathParticles/ParticlesBig.yaml", "object: ParticlesBig\n");
    const auto hit = DamageParticlePool::LoadPrefabAs("ParticleHit_DarkGrey", "Dark");
    const auto death = DeathParticlePool::LoadPrefabAs("Big", "Big");
    ASSERT_TRUE(hit);
    ASSERT_TRUE(death);
    EXPECT_EQ(hit->path(), "Effects/ParticleHit/ParticleHit_DarkGrey");
    EXPECT_EQ(death->path(), "Effects/DeathParticles/ParticlesBig");
    // A missing template gives an empty result that the caller can test, not an exception.
    EXPECT_FALSE(DamageParticlePool::LoadPrefabAs("ParticleHit_Nope", "Nope"));
}

TEST_F(Pools, EveryMaterialLookHasItsOwnShardsFromTheGamesOwnContent) {
    // Has to come before the pool is made, so that the pool loads the game's real templates and
    // not ones written by a test.
    engine::Resources::setRoot(KRAAKEL_RESOURCES_DIR);
    tier(3);
    Object::create("Kelvane")->addComponent<DeathParticlePool>();
    std::vector<const engine::Mesh*> meshes;
    // Relies on the looks being numbered from 0 without gaps. A look added to the enum without a
    // death effect fails at the null check below.
    for (int look = 0; look < UvFrame::FrameTypeCount; ++look) {
        const auto frame = static_cast<UvFrame::frameType>(look);
        DeathParticles* entry = DeathParticlePool::instance()->entry(frame);
        ASSERT_NE(entry, nullptr) << look;
        engine::ParticleSystem* system = entry->particles();
        ASSERT_TRUE(system && system->mesh());
        EXPECT_EQ(system->settings().maxParticles, 50);
        const auto& uvs = UvFramesSelector::getFrame(UvFramesSelector::meshType::sirpale1, frame).uvs;
        // The sizes are compared first because std::equal gets no end for the second range and
        // would read past a shorter mesh.
        ASSERT_EQ(system->mesh()->uvs().size(), uvs.size());
        EXPECT_TRUE(std::equal(uvs.begin(), uvs.end(), system->mesh()->uvs().begin())) << "look " << look;
        meshes.push_back(system->mesh().get());
    }
    EXPECT_NE(meshes[0], meshes[1]) << "each look recolours a copy of its own";

    // The entry for a look stays the same object, so the one fetched after the burst is the one
    // that played it. Three frames give the burst time to emit.
    DeathParticlePool::Execute(UvFrame::frameType::Glass, {2, 1, 3}, NoTurn);
    frames(3);
    DeathParticles* glass = DeathParticlePool::instance()->entry(UvFrame::frameType::Glass);
    EXPECT_TRUE(glass->object().activeSelf());
    EXPECT_GT(glass->particles()->particleCount(), 0);
}

TEST_F(Pools, AStaticBurstHasOneMoreThanItsMinimumUpToItsMaximum) {
    auto* smoke = Object::create("Smoke")->addComponent<Smoke2Emiter>();
    smoke->minParticleSpawnCount = 3;
    smoke->maxParticleSpawnCount = 5;
    engine::ParticleSystem* system = smoke->getComponent<engine::ParticleSystem>();
    // The emitter does not bring a particle system along, so the test adds one and hands it over
    // through m_system.
    ASSERT_EQ(system, nullptr);
    system = smoke->object().addComponent<engine::ParticleSystem>();
    // With the system's own emission off and a lifetime of 100 s, the particle count is exactly
    // what one emitParticle call added.
    system->settings().emission.enabled = false;
    system->settings().startLifetime = engine::FloatRange::constant(100);
    smoke->m_system = system;
    // Indexed by the count of a burst, 0 to 5; the range check in the loop keeps a wrong count
    // from writing outside the array.
    bool seen[6] = {};
    for (int burst = 0; burst < 40; ++burst) {
        system->clear();
        Smoke2Emiter::emitParticle({0, 0, float(burst)}, NoTurn);
        const int count = system->particleCount();
        ASSERT_TRUE(count >= 0 && count <= 5);
        seen[count] = true;
    }
    // A minimum of 3 and a maximum of 5 allow 4 and 5. Forty bursts make it very unlikely that
    // either fails to turn up.
    EXPECT_TRUE(seen[4] && seen[5]);
    EXPECT_FALSE(seen[3]) << "never the minimum itself";
    // Each burst moves the one shared object, so it rests where the last of the forty, number 39,
    // was asked for.
    EXPECT_EQ(smoke->transform().position(), (vec3{0, 0, 39}));
}

} // namespace
