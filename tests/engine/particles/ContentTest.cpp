// Particle systems read from templates: their settings by name, the renderer they draw through
// (added, or the one content names), their children, and copies of live effects.
#include "ParticleFixture.h"
#include "engine/particles/ParticleRegistration.h"
#include "engine/render/Material.h"
#include "engine/render/RenderRegistration.h"
#include "engine/resources/ResourceTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

using namespace engine;
using namespace engine::test;

namespace {

// Loads the Effects/Sparks template from the tests' own content folder and checks it at three
// stages: the settings as read, an instance that has woken and run, and a copy of a running
// instance. Types have to be registered and the resource root set before the first load, which
// SetUp does for each test; TearDown clears the resources again, so that no test relies on what
// another loaded.
class Content : public ParticleTest {
protected:
    void SetUp() override {
        registerResourceTypes();
        registerRenderResources();
        registerRenderComponents();
        registerParticleComponents();
        Resources::setRoot(KRAAKEL_SOURCE_DIR "/tests/engine/particles/content");
    }
    void TearDown() override { Resources::clear(); }

    static int renderersOn(const Object& o) {
        return static_cast<int>(o.getComponents<MeshRenderer>().size());
    }
};

TEST_F(Content, ATemplateGivesEverySettingByName) {
    const auto sparks = Template::load("Effects/Sparks");
    ASSERT_TRUE(sparks);
    const ParticleSettings& s = sparks->component<ParticleSystem>()->settings();
    EXPECT_FALSE(s.looping);
    EXPECT_FLOAT_EQ(s.startLifetime.max, 0.8f);
    EXPECT_FLOAT_EQ(s.startSpeed.min, 6);
    EXPECT_FLOAT_EQ(s.startColor.to.r, colorFromHex("#E5483F").r);
    EXPECT_EQ(s.simulationSpace, SimulationSpace::World);
    EXPECT_EQ(s.maxParticles, 24);
    ASSERT_EQ(s.emission.bursts.size(), 2u);
    EXPECT_EQ(s.emission.bursts[1].count, 16);
    EXPECT_EQ(s.shape.kind, EmitterShapeKind::Hemisphere);
    EXPECT_FLOAT_EQ(s.shape.radius, 0.5f);
    ASSERT_EQ(s.colorOverLifetime.size(), 2u);
    EXPECT_FLOAT_EQ(s.colorOverLifetime[1].color.a, 0);
    EXPECT_EQ(s.textureSheet.tilesX, 2);
    // A frame of -1 gives each particle a frame picked at random instead of a fixed one.
    EXPECT_EQ(s.textureSheet.frame, -1);
}

TEST_F(Content, AnInstancePlaysOnWakingThroughItsRenderersWithinItsLimit) {
    Object* sparks = Template::load("Effects/Sparks")->instantiate();
    auto* root = sparks->getComponent<ParticleSystem>();
    auto* splinters = sparks->find("Splinters")->getComponent<ParticleSystem>();
    auto* puff = sparks->find("Puff")->getComponent<ParticleSystem>();

    EXPECT_EQ(root->material()->path(), "Materials/Spark");
    EXPECT_EQ(root->renderer()->object().layer(), 3);
    EXPECT_EQ(renderersOn(*sparks), 1);                    // added at waking
    EXPECT_EQ(renderersOn(*sparks->find("Splinters")), 1); // the one content gave
    EXPECT_EQ(splinters->renderer(), sparks->find("Splinters")->getComponent<MeshRenderer>());

    run(0.3f);
    EXPECT_EQ(root->particleCount(), 24); // two bursts of 16 against a limit of 24
    // The mesh holds one copy of the splinter's own mesh for each of its five particles.
    EXPECT_EQ(splinters->renderer()->mesh()->vertexCount(), 5 * splinters->mesh()->vertexCount());
    EXPECT_FALSE(puff->isPlaying());
    // Puff did not start on waking. Stopping and clearing the root first makes the play that
    // follows a fresh start, which must reach the children too.
    root->stop(StopMode::Clear);
    root->play();
    EXPECT_TRUE(puff->isPlaying());
}

TEST_F(Content, ACopyOfALiveEffectDrawsThroughItsOwnRendererAndMesh) {
    Object* original = Template::load("Effects/Sparks")->instantiate();
    run(Frame);
    Object* copy = Object::clone(*original);
    // The copy needs a frame of its own to wake and fill its mesh.
    run(Frame);
    EXPECT_EQ(renderersOn(*copy), 1);
    auto* system = copy->getComponent<ParticleSystem>();
    EXPECT_EQ(system->renderer()->mesh(), copy->getComponent<MeshRenderer>()->mesh());
    // Sharing the original's mesh would make each effect overwrite what the other draws.
    EXPECT_NE(system->renderer()->mesh(), original->getComponent<MeshRenderer>()->mesh());
    // One burst of 16. A copy that kept the original's particles and fired its own burst as well
    // would stand at the limit of 24.
    EXPECT_EQ(system->particleCount(), 16);
}

} // namespace
