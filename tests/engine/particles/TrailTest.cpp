// Ribbon trails: they grow as their object moves, fade and go once their points are older than
// their time, narrow and fade along their length, face the camera, and start a new ribbon when
// emitting comes back on.
#include "ParticleFixture.h"
#include "engine/render/Camera.h"

#include <algorithm>

using namespace engine;
using namespace engine::test;

namespace {

class Trail : public ParticleTest {
protected:
    TrailRenderer& makeTrail() {
        Object* o = Object::createUnplaced("Sword");
        auto* trail = o->addComponent<TrailRenderer>();
        trail->setTime(0.5f);
        trail->setMinVertexDistance(0.5f);
        trail->setWidth(1);
        o->place();
        return *trail;
    }
    /// Moves the trail's object by `step` every frame for `seconds`.
    void sweep(TrailRenderer& trail, vec3 step, float seconds, std::vector<size_t>* counts = nullptr) {
        run(seconds, [&] {
            trail.transform().setPosition(trail.transform().position() + step);
            if (counts) counts->push_back(trail.renderer()->mesh()->vertexCount());
        });
    }
    static size_t drawnVertices(const TrailRenderer& trail) {
        const Mesh& mesh = *trail.renderer()->mesh();
        return mesh.drawable() ? mesh.vertexCount() : 0;
    }
};

TEST_F(Trail, GrowsWithMovementAndFadesAwayItsTimeAfterStopping) {
    TrailRenderer& trail = makeTrail();
    std::vector<size_t> counts;
    sweep(trail, {0.25f, 0, 0}, 20 * Frame, &counts);
    counts.push_back(drawnVertices(trail));
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    EXPECT_NEAR(static_cast<int>(counts.back()), 2 * 11,
                2); // a point every half unit over five, two vertices each

    run(0.3f);
    EXPECT_GT(drawnVertices(trail), 0u); // the newest points are not yet half a second old
    run(0.3f);
    EXPECT_EQ(drawnVertices(trail), 0u);
    EXPECT_LE(trail.pointCount(), 1);
}

TEST_F(Trail, NarrowsAndFadesAlongItsLengthFacingTheCamera) {
    Object* eye = Object::create("Camera");
    eye->setTag("MainCamera");
    eye->transform().setPosition({0, 20, -20});
    eye->transform().setEulerAngles({45, 0, 0});
    eye->addComponent<Camera>();
    TrailRenderer& trail = makeTrail();
    trail.widthOverLength() = {{0, 1}, {1, 0}};
    trail.colorOverLength() = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    sweep(trail, {0.2f, 0, 0.1f}, 20 * Frame);

    const std::vector<vec3> v = drawnPositions(*trail.renderer());
    const auto colours = trail.renderer()->mesh()->colors();
    ASSERT_GE(v.size(), 8u);
    const size_t head = v.size() - 2;
    EXPECT_NEAR(glm::distance(v[head], v[head + 1]), 1, 1e-3f); // full width at the object
    EXPECT_LT(glm::distance(v[0], v[1]), 0.6f); // the oldest end is older than a third of its time
    EXPECT_NEAR(colours[head].a, 1, 1e-3f);
    EXPECT_LT(colours[0].a, 0.6f);
    const vec3 forward = eye->transform().forward();
    for (size_t i = 0; i < v.size(); i += 2)
        EXPECT_NEAR(glm::dot(v[i + 1] - v[i], forward), 0, 1e-3f);
}

TEST_F(Trail, EmittingAgainStartsANewRibbonAndClearForgetsIt) {
    TrailRenderer& trail = makeTrail();
    trail.setTime(5);
    sweep(trail, {0.25f, 0, 0}, 10 * Frame);
    trail.setEmitting(false);
    run(Frame); // lets go of the object
    const size_t before = drawnVertices(trail);
    sweep(trail, {0, 0, 1}, 10 * Frame); // ten units off, unseen
    EXPECT_EQ(drawnVertices(trail), before);
    trail.setEmitting(true);
    sweep(trail, {0.25f, 0, 0}, 10 * Frame);
    EXPECT_GT(drawnVertices(trail), before);

    // No triangle spans the gap between the two ribbons.
    const std::vector<vec3> v = drawnPositions(*trail.renderer());
    const auto indices = trail.renderer()->mesh()->indices();
    for (size_t i = 0; i < indices.size(); i += 3)
        for (int k = 0; k < 3; ++k)
            EXPECT_LT(glm::distance(v[indices[i + k]], v[indices[i + (k + 1) % 3]]), 3);

    trail.clear();
    run(Frame);
    EXPECT_EQ(drawnVertices(trail), 0u);
}

} // namespace
