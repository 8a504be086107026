// Rufus's look in star mode, on the real character template: the gold shine goes on all of him and
// sweeps across it while star mode lasts, and both stop when it ends.
#include "RufusFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "round/starmode/StarMode.h"
#include "toolkit/uv/TextureAnimation.h"

using namespace rufustest;

namespace {

using StarLook = RufusTest;

TEST_F(StarLook, StarModeSweepsAShineAcrossRufusAndTakesItAwayWhenItEnds) {
    Object& model = *rufus().object().find("Model");
    Object& hips = *model.find("Hips");
    // Gives the material a part wears, by its path below Model. Nothing is checked on the way, so
    // the path must name a part that has a MeshRenderer.
    auto skin = [&](const char* part) {
        return model.find(part)->getComponent<engine::MeshRenderer>()->sharedMaterial();
    };
    auto* body = hips.getComponent<engine::MeshRenderer>();
    auto* shine = hips.getComponent<TextureAnimation>();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(shine, nullptr) << "the template carries the scroll";
    // Kept so the end of the test can tell that the very same material comes back, not merely a
    // similar one.
    const auto plain = body->sharedMaterial();
    frames(10);
    EXPECT_FALSE(shine->enabled()) << "no scroll before star mode";

    StarMode::BonusSizeStarted.raise();
    const auto star = body->sharedMaterial();
    ASSERT_NE(star, plain);
    EXPECT_NE(star->mainTexture(), nullptr) << "the star material has a texture to scroll";
    EXPECT_EQ(shine->StarMaterial, star) << "the scroll moves the material Rufus wears";
    EXPECT_TRUE(shine->enabled());
    // Two samples seven frames apart show motion; a single non-zero offset could have been there
    // from the start.
    frames(7);
    const vec2 early = star->mainTextureOffset();
    frames(7);
    const vec2 later = star->mainTextureOffset();
    EXPECT_NE(early, later) << "the shine moves";
    EXPECT_GT(glm::length(later), 0.0f);
    EXPECT_FLOAT_EQ(later.x, later.y) << "along the diagonal of its stripes";

    for (const char* part : {"Hips/Head", "Hips/ArmL", "LegR"})
        EXPECT_EQ(skin(part), star) << part << " shines too";

    StarMode::BonusSizeEnded.raise();
    EXPECT_EQ(body->sharedMaterial(), plain);
    EXPECT_EQ(skin("LegR"), plain);
    EXPECT_FALSE(shine->enabled());
    // Sampled after the end signal, since the offset need not return to zero. The wait that
    // follows is again seven frames, which was enough to show movement while the scroll ran.
    const vec2 stopped = star->mainTextureOffset();
    frames(7);
    EXPECT_EQ(star->mainTextureOffset(), stopped) << "and stops when star mode ends";
}

} // namespace
