/*
 * Checks the ray, overlap, sweep and closest-point queries against small scenes whose answers can
 * be worked out by hand. Each test places colliders with the fixture's builders and then asks
 * through the static Physics calls, mostly without running a step first, so the queries must see
 * objects as they are at the moment of the call. Layers and trigger settings decide what is
 * considered, while sizes and distances decide what is reached. Several expectations also fix the
 * order of the results: nearest first for rays and sweeps, handle order for overlaps.
 */
#include "PhysicsFixture.h"
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace engine::test {
namespace {

using Queries = PhysicsTest;

// Sets one bit per listed layer, so {13, 14} gives 8192 + 16384 = 24576, and an empty list gives
// 0, which matches no layer. The one is shifted as a LayerMask so that the shift has the mask's
// own type; a layer must be smaller than that type's width in bits.
constexpr LayerMask layers(std::initializer_list<int> list) {
    LayerMask mask = 0;
    for (int layer : list)
        mask |= LayerMask{1} << layer;
    return mask;
}
// The prop layers the game's damage volumes look at.
constexpr LayerMask PropLayers = layers({13, 14, 20});

// The crate's near face is at z = 5 - 0.5 = 4.5, which is both the hit's z and its distance, since
// the ray starts at z = 0.
TEST_F(Queries, RaycastReportsPointNormalDistanceAndWhatWasHit) {
    Object& crate = box("Crate", {0, 0.5f, 5});
    Object& wall = staticBox("Wall", {0, 0.5f, 10}, {4, 4, 0.5f});
    body(crate).setUseGravity(false);

    auto hit = Physics::raycast({0, 0.5f, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(glm::length(hit->normal - vec3(0, 0, -1)), 0, 1e-3f);
    EXPECT_EQ(hit->collider, &collider(crate));
    EXPECT_EQ(hit->rigidbody, &body(crate));
    EXPECT_EQ(&hit->transform(), &crate.transform());

    // Past the crate: the static wall, which has no body.
    auto beyond = Physics::raycast({0, 0.5f, 6}, {0, 0, 1});
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->collider, &collider(wall));
    EXPECT_EQ(beyond->rigidbody, nullptr);
    // The wall is 0.5 thick, so its near face is at 9.75, which is 3.75 from the ray's start at z
    // = 6.
    EXPECT_NEAR(beyond->distance, 3.75f, 1e-3f);

    EXPECT_FALSE(Physics::raycast({0, 0.5f, 0}, {0, 0, 1}, 4.0f)) << "stops at its length";
    EXPECT_FALSE(Physics::raycast({0, 0.5f, 0}, {0, 0, -1})) << "nothing behind";

    // The indexed checks below rely on the order: the crate at 4.5 comes before the wall at 9.75.
    const auto all = Physics::raycastAll({0, 0.5f, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, &collider(crate));
    EXPECT_EQ(all[1].collider, &collider(wall));
}

// The near faces lie at 2.5, 5.5, 8.5 and 11.5. The boxes are created out of order, so a query
// that merely kept hits as they came could not be relied on to pass.
TEST_F(Queries, RaysIntoABufferKeepTheNearestHitsInOrder) {
    // Four boxes along the ray, met by Bullet in no promised order.
    for (float z : {12.0f, 3.0f, 9.0f, 6.0f})
        staticBox(("Box" + std::to_string(int(z))).c_str(), {0, 0, z}, vec3(1));
    const auto names = [](std::span<const RaycastHit> hits) {
        std::vector<std::string> found;
        for (const RaycastHit& h : hits)
            found.push_back(h.collider->object().name());
        return found;
    };
    // Six slots for four hits: the returned count says how many are filled, and only that part of
    // the buffer is read.
    std::array<RaycastHit, 6> roomy;
    const int all = Physics::raycastNonAlloc({0, 0, 0}, {0, 0, 1}, roomy);
    EXPECT_EQ(names({roomy.data(), size_t(all)}),
              (std::vector<std::string>{"Box3", "Box6", "Box9", "Box12"}));
    // With fewer slots than hits, a nearer hit must push out a farther one already stored;
    // stopping once the buffer is full could keep Box12 and lose Box6.
    std::array<RaycastHit, 2> tight;
    const int kept = Physics::raycastNonAlloc({0, 0, 0}, {0, 0, 1}, tight);
    EXPECT_EQ(names({tight.data(), size_t(kept)}), (std::vector<std::string>{"Box3", "Box6"}));
    std::array<RaycastHit, 1> one;
    EXPECT_EQ(Physics::raycastNonAlloc({0, 0, 0}, {0, 0, 1}, one), 1);
    EXPECT_EQ(one[0].collider->object().name(), "Box3");
    EXPECT_NEAR(one[0].distance, 2.5f, 1e-3f);
    // A length of 7 reaches the faces at 2.5 and 5.5 but not the one at 8.5.
    EXPECT_EQ(Physics::raycastNonAlloc({0, 0, 0}, {0, 0, 1}, roomy, 7.0f), 2) << "within its length";
    EXPECT_EQ(Physics::raycastNonAlloc({0, 0, 0}, {0, 0, -1}, roomy), 0);
    // An empty buffer has room for nothing, so the count is 0 although the ray crosses four boxes.
    EXPECT_EQ(Physics::raycastNonAlloc({0, 0, 0}, {0, 0, 1}, std::span<RaycastHit>{}), 0);
}

// Three boxes stand in line, each nearer one removable by its own filter: the trigger by the
// trigger setting, the next by its layer. The name of the first hit thus tells which filters were
// applied.
TEST_F(Queries, RaysLeaveOutMaskedLayersAndTriggersWhenAsked) {
    Object& trigger = staticBox("Zone", {0, 0, 3}, vec3(1));
    collider(trigger).setTrigger(true);
    Object& hidden = staticBox("Hidden", {0, 0, 6}, vec3(1));
    hidden.setLayer(Physics::IgnoreRaycastLayer);
    Object& target = staticBox("Target", {0, 0, 9}, vec3(1));
    target.setLayer(13);

    const auto first = [](LayerMask mask, QueryTriggers triggers) {
        auto hit = Physics::raycast({0, 0, 0}, {0, 0, 1}, Physics::Infinity, mask, triggers);
        return hit ? hit->collider->object().name() : std::string("nothing");
    };
    EXPECT_EQ(first(Physics::DefaultRaycastLayers, QueryTriggers::UseGlobal), "Zone");
    EXPECT_EQ(first(Physics::DefaultRaycastLayers, QueryTriggers::Ignore), "Target");
    // AllLayers includes the layer that the default mask leaves out, so the ray now stops one box
    // earlier than in the check before.
    EXPECT_EQ(first(Physics::AllLayers, QueryTriggers::Ignore), "Hidden");
    EXPECT_EQ(first(layers({13}), QueryTriggers::Collide), "Target");
    EXPECT_EQ(first(layers({5}), QueryTriggers::Collide), "nothing");
    // Switched only here, because the first UseGlobal check above needs triggers to be hit. The
    // same call now passes through the zone, and Hidden is still off the default mask.
    Physics::setQueriesHitTriggers(false);
    EXPECT_EQ(first(Physics::DefaultRaycastLayers, QueryTriggers::UseGlobal), "Target");
}

// The x position comes from the layer: 13, 14, 20 and 5 stand at x = 0, 1, 7 and -8. With a radius
// of 3.3 only the first two props are in reach.
TEST_F(Queries, OverlapSphereFindsEachColliderOnTheMaskOnce) {
    std::vector<Object*> props;
    for (int layer : {13, 14, 20, 5}) {
        Object& prop = staticBox("Prop", {float(layer - 13), 0, 2}, vec3(0.5f));
        prop.setLayer(layer);
        props.push_back(&prop);
    }
    Object& far = staticBox("Far", {0, 0, 3.6f}, vec3(0.5f)); // its near face 3.35 away
    far.setLayer(13);
    // A desk of two parts under one body is found part by part.
    Object& desk = *Object::create("Desk");
    desk.setLayer(13);
    desk.transform().setPosition({0, 0, -2});
    desk.addComponent<Rigidbody>()->setKinematic(true);
    std::vector<Collider*> deskParts;
    // The legs are children with colliders of their own while the body sits on the desk, so the
    // result must hold two colliders for one body.
    for (float x : {-0.5f, 0.5f}) {
        Object& leg = *Object::create("Leg", &desk);
        leg.setLayer(13);
        leg.transform().setLocalPosition({x, 0, 0});
        deskParts.push_back(leg.addComponent<BoxCollider>());
    }

    const auto found = Physics::overlapSphere({0, 0, 0}, 3.3f, PropLayers);
    std::vector<Collider*> expected = {&collider(*props[0]), &collider(*props[1]), deskParts[0],
                                       deskParts[1]};
    // Comparing vectors compares order as well, so the expected list is sorted by handle, index
    // first and then generation, as the query returns its finds. A collider reported twice would
    // also fail the comparison.
    std::sort(expected.begin(), expected.end(), [](const Collider* a, const Collider* b) {
        return std::pair(a->handle().index, a->handle().generation) <
               std::pair(b->handle().index, b->handle().generation);
    });
    EXPECT_EQ(found, expected) << "layer 20 is too far, layer 5 is off the mask, Far is just out of reach";
    EXPECT_TRUE(Physics::checkSphere({0, 0, 0}, 3.4f, layers({13})));
    EXPECT_FALSE(Physics::checkSphere({0, 0, 6}, 1, PropLayers));
}

// The first step runs with the crate at the origin. The move and the layer change after it are
// followed by no further step, so a query that used the state of the last step would still find
// the crate at its old place.
TEST_F(Queries, SeeWhatMovedOrChangedLayerSinceTheLastStep) {
    Object& crate = staticBox("Crate", {0, 0, 0}, vec3(1));
    steps(1);
    crate.transform().setPosition({10, 0, 0});
    EXPECT_TRUE(Physics::checkSphere({10, 0, 0}, 0.1f));
    EXPECT_FALSE(Physics::checkSphere({0, 0, 0}, 0.1f));
    crate.setLayer(14);
    EXPECT_TRUE(Physics::checkSphere({10, 0, 0}, 0.1f, layers({14})));
    EXPECT_FALSE(Physics::checkSphere({10, 0, 0}, 0.1f, layers({13})));
}

// The capsule's underside starts at y = -0.5 and the top of Below is at -2.75, hence the distance
// of 2.25. Aside begins at x = 3.75, well beyond the capsule's reach of 0.5.
TEST_F(Queries, CapsuleCastsMeetWhatLiesAlongTheSweep) {
    // A swing: a capsule along z from the origin, swept down; one prop under its start, one
    // further down, one beside the path.
    Object& touching = staticBox("Touching", {0, 0, 1}, vec3(0.5f));
    Object& below = staticBox("Below", {0, -3, 1}, vec3(0.5f));
    Object& aside = staticBox("Aside", {4, -3, 1}, vec3(0.5f));
    for (Object* o : {&touching, &below, &aside})
        o->setLayer(13);

    const auto all = Physics::capsuleCastAll({0, 0, 0}, {0, 0, 2}, 0.5f, {0, -1, 0}, 5, PropLayers);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, &collider(touching));
    // capsuleCastAll does report what the capsule overlaps at its start, with distance 0, which
    // also puts it first. The single cast below leaves it out.
    EXPECT_EQ(all[0].distance, 0);
    EXPECT_EQ(all[1].collider, &collider(below));
    EXPECT_NEAR(all[1].distance, 2.25f, 0.02f); // from 0.5 above its top face

    const auto first = Physics::capsuleCast({0, 0, 0}, {0, 0, 2}, 0.5f, {0, -1, 0}, 5, PropLayers);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->collider, &collider(below)) << "what it starts in is not met on the way";
    EXPECT_NEAR(first->point.y, -2.75f, 0.02f);
    EXPECT_NEAR(first->normal.y, 1, 0.01f);
    // A sweep of 2 ends short of the 2.25 needed, and the prop overlapped at the start does not
    // count as a hit either.
    EXPECT_FALSE(Physics::capsuleCast({0, 0, 0}, {0, 0, 2}, 0.5f, {0, -1, 0}, 2, PropLayers));

    const auto sphere = Physics::sphereCast({4, 3, 1}, 0.5f, {0, -1, 0}, 10, PropLayers);
    ASSERT_TRUE(sphere);
    EXPECT_EQ(sphere->collider, &collider(aside));
    // The sphere's underside starts at 3 - 0.5 = 2.5 and meets the top face at -2.75, so it
    // travels 5.25.
    EXPECT_NEAR(sphere->distance, 5.25f, 0.02f);
}

// One query point with two expected answers: the nearest point of the axis-aligned bounds and that
// of the turned box itself. PrintTo makes a failing case show its name.
struct PointCase {
    const char* name;
    friend void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }
    vec3 query;
    vec3 onBounds;
    vec3 onShape;
};
class ClosestPoints : public PhysicsTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(ClosestPoints, OfBoundsAndOfTheShape) {
    // A 2 x 2 x 2 box turned 45 degrees about y at (0, 1, 0): its bounds reach 1.414 in x and z.
    Object& crate = staticBox("Crate", {0, 1, 0}, vec3(2));
    crate.transform().setEulerAngles({0, 45, 0});
    const Collider& c = collider(crate);
    const PointCase& p = GetParam();
    EXPECT_NEAR(glm::length(c.closestPointOnBounds(p.query) - p.onBounds), 0, 1e-3f);
    EXPECT_NEAR(glm::length(c.closestPoint(p.query) - p.onShape), 0, 1e-3f);
}
// FacingAFace tells the two answers apart. The bounds clamp (3, 1, 3) to their corner at 1.414 in
// x and z, while the box's face lies 1 from its centre along the diagonal, which is 0.707 in each.
// AlongX points at a vertical edge of the box, where both answers agree, and a point inside comes
// back unchanged.
INSTANTIATE_TEST_SUITE_P(
    RotatedBox, ClosestPoints,
    ::testing::Values(PointCase{"Inside", {0.1f, 1.2f, 0}, {0.1f, 1.2f, 0}, {0.1f, 1.2f, 0}},
                      PointCase{"Above", {0, 5, 0}, {0, 2, 0}, {0, 2, 0}},
                      PointCase{"AlongX", {5, 1, 0}, {1.41421f, 1, 0}, {1.41421f, 1, 0}},
                      PointCase{"FacingAFace", {3, 1, 3}, {1.41421f, 1, 1.41421f}, {0.70711f, 1, 0.70711f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Queries, ClosestPointOfRoundShapesAndBoundsOfABodyPart) {
    Object& pole = *Object::create("Pole");
    pole.transform().setPosition({5, 0, 0});
    auto& capsule = *pole.addComponent<CapsuleCollider>();
    capsule.setRadius(0.5f);
    capsule.setHeight(3);
    EXPECT_NEAR(glm::length(capsule.closestPoint({5, 10, 0}) - vec3(5, 1.5f, 0)), 0, 1e-3f);
    EXPECT_NEAR(glm::length(capsule.closestPoint({8, 0.2f, 0}) - vec3(5.5f, 0.2f, 0)), 0, 1e-3f);
    EXPECT_NEAR(glm::length(capsule.bounds().extents - vec3(0.5f, 1.5f, 0.5f)), 0, 1e-3f);

    Object& orb = ball("Orb", {0, 4, 0}, 1);
    body(orb).setUseGravity(false);
    EXPECT_NEAR(glm::length(collider(orb).closestPoint({0, 4, 3}) - vec3(0, 4, 1)), 0, 1e-3f);
    // The orb's bounds run to x = 1 and y = 5, so the answer is an edge point of the bounds that
    // lies off the sphere itself.
    EXPECT_NEAR(glm::length(collider(orb).closestPointOnBounds({3, 7, 0}) - vec3(1, 5, 0)), 0, 1e-3f);
}

TEST_F(Queries, HitStaticTriangleMeshesAndHullsOnBodies) {
    // A ramp of two triangles rising along +x, as a static mesh.
    Object& ramp = *Object::create("Ramp");
    // The slope rises 2 over 4, so the downward ray at x = 2 must meet it at y = 1. Both triangles
    // share the diagonal from corner 0 to corner 2.
    const std::vector<vec3> corners = {{0, 0, -2}, {4, 2, -2}, {4, 2, 2}, {0, 0, 2}};
    const std::vector<uint32_t> triangles = {0, 1, 2, 0, 2, 3};
    ramp.addComponent<MeshCollider>()->setTriangles(corners, triangles);
    auto down = Physics::raycast({2, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(down);
    EXPECT_EQ(down->collider->object().name(), "Ramp");
    EXPECT_NEAR(down->point.y, 1, 1e-3f);

    // With a floor under it, the same slope on a body becomes a wedge's hull; it falls and rests.
    floor(-3);
    Object& wedge = *Object::create("Wedge");
    wedge.transform().setPosition({10, 0, 0});
    std::vector<vec3> solid = corners;
    // No triangle uses these two corners, so they count only as points of the hull. They give the
    // wedge its flat bottom at y = 0.
    solid.insert(solid.end(), {{4, 0, -2}, {4, 0, 2}});
    wedge.addComponent<MeshCollider>()->setTriangles(solid, triangles);
    wedge.addComponent<Rigidbody>();
    seconds(2);
    auto onWedge = Physics::raycast({12, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(onWedge);
    EXPECT_EQ(onWedge->rigidbody, &body(wedge));
    // The body's origin is level with the wedge's bottom, so at rest it has the floor's own
    // height, with no half size to add.
    EXPECT_NEAR(body(wedge).position().y, -3, 0.05f);
}

} // namespace
} // namespace engine::test
