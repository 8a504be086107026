// The sprite layer: its pool and free stack, hierarchies and what children take from their
// parents, colours on records and vertices, the quads' corners and texture coordinates, hiding,
// uploads, re-sorting, the resizing mesh, 2D angles, and sprite id -1.
#include "toolkit/sprites/SpriteEngine.h"

#include "Toolkit2DFixture.h"
#include "engine/render/Mesh.h"

#include <vector>

using engine::Color;
using engine::vec2;
using engine::vec3;

namespace {

// Drives the sprite layer through its public calls and compares sprite records, vertex arrays and
// the uploaded mesh with numbers worked out by hand. A sprite has an id, which is its slot in the
// pool, and a vertDataId, which says where its four vertices lie; the second can change when quads
// are sorted or the mesh resizes. Colours and texture coordinates reach the layer's arrays at the
// call, while positions, scale and visibility show in the corners after update(). Tests therefore
// make their changes, run update() where geometry matters, and look the quad up again through the
// helpers.
const T2DSpriteFrame Square(0, 0, 10, 10);

class SpriteEngineTest : public test::ToolkitWorld {
protected:
    // The texture is 256 by 128 pixels, which the expected texture coordinates depend on. With
    // `resizing` the vertex arrays follow the number of alive sprites instead of the size of the
    // pool.
    SpriteEngine make(int slots, bool resizing = false) {
        return SpriteEngine(test::SpriteMaterial, nullptr, 8, slots, 256, 128, resizing, true);
    }
    /// The four corners of a sprite's quad: top right, bottom right, bottom left, top left.
    static std::vector<vec3> corners(const SpriteEngine& sprites, int id) {
        // Looked up at each call, because a sort or a resize gives the sprite another quad. Using
        // the sprite id here would read some other sprite's corners.
        const int v = sprites.sprite(id).vertDataId;
        return {sprites.vertices().begin() + 4 * v, sprites.vertices().begin() + 4 * v + 4};
    }
    static std::vector<Color> quadColors(const SpriteEngine& sprites, int id) {
        // Reads the layer's own colour array, which setSpriteColor and setSpriteAlpha write at
        // once, so no frame step is needed before it.
        const int v = sprites.sprite(id).vertDataId;
        return {sprites.colors().begin() + 4 * v, sprites.colors().begin() + 4 * v + 4};
    }
    static bool isAlive(const SpriteEngine& sprites, int id) {
        for (int alive : sprites.aliveList())
            if (alive == id) return true;
        return false;
    }
};

// For results that went through scaling or rotation, where rounding can make an exact comparison
// fail.
void expectNear(vec3 actual, vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(SpriteEngineTest, AFreshPoolHandsOutItsHighestIdFirstAndTheLastFreedIdNext) {
    SpriteEngine sprites = make(500);
    // Free ids lie on a stack with the highest on top, so a pool of 500 starts at 499 and counts
    // down.
    EXPECT_EQ(sprites.addSprite({0, 0, 0}, Square), 499);
    EXPECT_EQ(sprites.addSprite({0, 0, 0}, Square), 498);
    EXPECT_EQ(sprites.addSprite({0, 0, 0}, Square), 497);
    sprites.removeSprite(498);
    // Were the id put on the free stack a second time, two later sprites could be given the same
    // slot.
    sprites.removeSprite(498); // not alive any more: nothing
    EXPECT_EQ(sprites.addSprite({0, 0, 0}, Square), 498);
    EXPECT_EQ(sprites.aliveSprites(), 3);
}

TEST_F(SpriteEngineTest, AFullPoolAnswersMinusOneAndChangesNothing) {
    SpriteEngine sprites = make(3);
    for (int i = 0; i < 3; ++i)
        ASSERT_GE(sprites.addSprite({0, 0, 0}, Square), 0);
    // The pool does not grow. The caller gets -1, and the alive list and free count stay as they
    // were.
    EXPECT_EQ(sprites.addSprite({1, 2, 3}, Square), -1);
    EXPECT_EQ(sprites.aliveSprites(), 3);
    EXPECT_EQ(sprites.aliveList().size(), 3u);
    EXPECT_EQ(sprites.freeCount(), 0);
}

TEST_F(SpriteEngineTest, RemovingAParentFreesItsWholeSubtreeAndItsQuadsShowNothing) {
    SpriteEngine sprites = make(8);
    const int parent = sprites.addSprite({50, 50, 0}, Square);
    const int a = sprites.addSprite({60, 50, 0}, Square);
    const int b = sprites.addSprite({70, 50, 0}, Square);
    sprites.addChildToSprite(parent, a, true, true, true, true);
    sprites.addChildToSprite(parent, b, true, true, true, true);
    sprites.update();
    // Makes sure the quad covered something before the removal; otherwise the zero corners
    // expected below would prove nothing.
    ASSERT_NE(corners(sprites, b)[0], vec3(0));
    const int freeBefore = sprites.freeCount();
    sprites.removeSprite(parent);
    sprites.update();
    // The parent and its two children: 5 free slots before, 8 after.
    EXPECT_EQ(sprites.freeCount(), freeBefore + 3);
    for (int id : {parent, a, b}) {
        EXPECT_FALSE(isAlive(sprites, id));
        // The records can still be read after removal, and in a mesh of fixed size their quads
        // keep their place, so they must shrink to a point to show nothing.
        for (vec3 corner : corners(sprites, id))
            EXPECT_EQ(corner, vec3(0)) << "sprite " << id;
    }
}

TEST_F(SpriteEngineTest, RemovingAChildKeepsItsSiblingsInTheirOrder) {
    SpriteEngine sprites = make(8);
    const int parent = sprites.addSprite({0, 0, 0}, Square);
    std::vector<int> children;
    for (int i = 0; i < 4; ++i) {
        children.push_back(sprites.addSprite({static_cast<float>(i), 0, 0}, Square));
        sprites.addChildToSprite(parent, children.back(), true, true, true, true);
    }
    // A second entry for the same child would make childAmount 4 after the removal below.
    sprites.addChildToSprite(parent, children[2], true, true, true, true); // already there: nothing
    sprites.removeSprite(children[1]);
    const VarnoSprite& p = sprites.sprite(parent);
    ASSERT_EQ(p.childAmount, 3);
    // The children behind the gap move up by one. Filling the gap with the last child would give
    // 0, 3, 2 and change the order in which siblings are visited.
    EXPECT_EQ(std::vector<int>(p.children.begin(), p.children.begin() + 3),
              (std::vector<int>{children[0], children[2], children[3]}));
}

TEST_F(SpriteEngineTest, AChildListThatGrewPastTwentyIsTwentyAgainOnceItsSpriteIsRemoved) {
    SpriteEngine sprites = make(64);
    const int parent = sprites.addSprite({0, 0, 0}, Square);
    for (int i = 0; i < 40; ++i)
        sprites.addChildToSprite(parent, sprites.addSprite({0, 0, 0}, Square));
    // The list grows past its usual 20 entries to take all forty children, with none refused.
    EXPECT_EQ(sprites.sprite(parent).children.size(), 40u);
    EXPECT_EQ(sprites.sprite(parent).childAmount, 40);
    sprites.removeSprite(parent);
    // The slot will be used again, so its list goes back to the starting size and the next sprite
    // there does not inherit the long one.
    EXPECT_EQ(sprites.sprite(parent).children.size(), 20u);
    EXPECT_EQ(sprites.aliveSprites(), 0);
}

TEST_F(SpriteEngineTest, AColourWithoutItsAlphaShowsTheGivenAlphaUntilTheRecordsColourIsWrittenAgain) {
    SpriteEngine sprites = make(4);
    const int id = sprites.addSprite({0, 0, 0}, Square);
    // The false keeps alpha out of the record: that stays at 1 while the vertices get 0.3.
    sprites.setSpriteColor(id, {1, 0, 0, 0.3f}, false, true);
    EXPECT_EQ(sprites.sprite(id).color, Color(1, 0, 0, 1));
    for (Color c : quadColors(sprites, id))
        EXPECT_EQ(c, Color(1, 0, 0, 0.3f));
    // Vertices are written again from the record, so the colour is still red and the 0.3 gives way
    // to 0.8.
    sprites.setSpriteAlpha(id, 0.8f);
    for (Color c : quadColors(sprites, id))
        EXPECT_EQ(c, Color(1, 0, 0, 0.8f));
}

TEST_F(SpriteEngineTest, ChildrenFollowColourAndAlphaOnlyAsTheyInheritThemButTakeBothOnceWhenAttached) {
    SpriteEngine sprites = make(4);
    const int parent = sprites.addSprite({0, 0, 0}, Square);
    sprites.setSpriteColor(parent, {0.2f, 0.4f, 0.6f, 0.5f}, true, true);
    const int loner = sprites.addSprite({0, 0, 0}, Square);
    const int follower = sprites.addSprite({0, 0, 0}, Square);
    // The last two flags are for colour and alpha. Attaching copies both from the parent even when
    // they are off, so the loner starts with the parent's colour and then keeps it.
    sprites.addChildToSprite(parent, loner, false, false, false, false);
    sprites.addChildToSprite(parent, follower, false, false, true, true);
    EXPECT_EQ(sprites.sprite(loner).color, Color(0.2f, 0.4f, 0.6f, 0.5f));
    // The parent's changes go down to the follower's record and its vertices within the call,
    // without a frame step.
    sprites.setSpriteColor(parent, {1, 1, 0, 1}, false, true);
    sprites.setSpriteAlpha(parent, 0.25f);
    EXPECT_EQ(sprites.sprite(loner).color, Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_EQ(sprites.sprite(follower).color, Color(1, 1, 0, 0.25f));
    for (Color c : quadColors(sprites, follower))
        EXPECT_EQ(c, Color(1, 1, 0, 0.25f));
}

TEST_F(SpriteEngineTest, ALocalPositionGivesTheDistanceAndAngleToTheParentInThePlane) {
    SpriteEngine sprites = make(2);
    const int id = sprites.addSprite({0, 0, 0}, Square);
    sprites.setSpritePosition(id, {3, 4, 9}, true);
    // The z of 9 does not count: the square root of 3 * 3 + 4 * 4 is 5.
    EXPECT_FLOAT_EQ(sprites.sprite(id).distToParent, 5);
    // The angle is measured from the y axis, not the x axis: the arc tangent of 3 / 4 is 36.87
    // degrees, where 4 / 3 would give 53.13.
    EXPECT_NEAR(sprites.sprite(id).angleToParent, 36.87f, 0.01f);
}

TEST_F(SpriteEngineTest, AQuadsCornersComeFromItsSizeScaleAndTheScaleItInheritsFromItsParent) {
    SpriteEngine sprites = make(4);
    const int id = sprites.addSprite({5, 5, 0}, T2DSpriteFrame(0, 0, 10, 20));
    sprites.update();
    const std::vector<vec3> plain = corners(sprites, id);
    // The position is the centre. Half of 10 by 20 is 5 and 10, so x runs from 0 to 10 and y from
    // -5 to 15.
    EXPECT_EQ(plain, (std::vector<vec3>{{10, 15, 0}, {10, -5, 0}, {0, -5, 0}, {0, 15, 0}}));

    const int parent = sprites.addSprite({0, 0, 0}, Square);
    sprites.setSpriteScale(parent, 3);
    sprites.setSpriteScale(id, 2);
    // The second flag is the one for scale. The child's own 2 times the parent's 3 makes 6, so the
    // half sizes become 30 and 60.
    sprites.addChildToSprite(parent, id, false, true, false, false);
    sprites.update();
    const std::vector<vec3> scaled = corners(sprites, id);
    // The centre is still at 5, 5: the inherited scale enlarges the quad but does not push the
    // child away from its parent.
    expectNear(scaled[0], vec3{5 + 30, 5 + 60, 0});
    expectNear(scaled[2], vec3{5 - 30, 5 - 60, 0});
}

TEST_F(SpriteEngineTest, AHierarchyHungUnderANewRootFollowsChangesAtEveryLevel) {
    SpriteEngine sprites = make(4);
    const int root = sprites.addSprite({0, 0, 0}, Square);
    const int middle = sprites.addSprite({10, 0, 0}, Square);
    const int leaf = sprites.addSprite({20, 0, 0}, Square);
    sprites.addChildToSprite(middle, leaf, true, true, true, true); // built from the bottom up
    sprites.addChildToSprite(root, middle, true, true, true, true);
    sprites.update();
    // firstParent is the top of the hierarchy, not the direct parent. Hanging middle under root
    // therefore has to reach down to leaf, which was attached earlier.
    EXPECT_EQ(sprites.sprite(leaf).firstParent, root);
    sprites.setSpritePosition(leaf, {0, 5, 0}, true);
    sprites.update();
    // The local position counts from middle, which stands at x 10, so the leaf lands at 10 + 0, 0
    // + 5.
    expectNear(sprites.sprite(leaf).globalPos, vec3{10, 5, 0});
}

TEST_F(SpriteEngineTest, TextureCoordinatesFollowTheFrameAndItsFlips) {
    SpriteEngine sprites = make(2);
    const int id = sprites.addSprite({0, 0, 0}, T2DSpriteFrame(0, 0, 64, 32));
    const int v = 4 * sprites.sprite(id).vertDataId;
    const auto uvs = [&] {
        return std::vector<vec2>(sprites.uvs().begin() + v, sprites.uvs().begin() + v + 4);
    };
    // Frame pixels count down from the top of the texture while v counts up. So 64 / 256 gives u
    // from 0 to 0.25, and 32 / 128 gives v from 1 down to 0.75, in the same corner order as the
    // vertices.
    EXPECT_EQ(uvs(), (std::vector<vec2>{{0.25f, 1}, {0.25f, 0.75f}, {0, 0.75f}, {0, 1}}));
    sprites.setSpriteFrame(id, T2DSpriteFrame(0, 0, 64, 32, true, false));
    EXPECT_EQ(uvs(), (std::vector<vec2>{{0, 1}, {0, 0.75f}, {0.25f, 0.75f}, {0.25f, 1}}));
    // Unflipped, this frame has v 0.5 at its top edge and 0.25 at its bottom edge; the second flag
    // swaps the two and leaves u alone.
    sprites.setSpriteFrame(id, T2DSpriteFrame(128, 64, 64, 32, false, true));
    EXPECT_EQ(uvs(), (std::vector<vec2>{{0.75f, 0.25f}, {0.75f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.25f}}));
}

TEST_F(SpriteEngineTest, AHiddenSpriteCoversNothingAtTheNextStepAndComesBackWhenShown) {
    SpriteEngine sprites = make(2);
    const int id = sprites.addSprite({40, 30, 0}, Square);
    sprites.update();
    const std::vector<vec3> shown = corners(sprites, id);
    sprites.setSpriteVisibility(id, false, true);
    // The array must not change between frame steps, even though the sprite is already marked
    // hidden.
    EXPECT_EQ(corners(sprites, id), shown) << "changes wait for the frame step";
    sprites.update();
    for (vec3 corner : corners(sprites, id))
        EXPECT_EQ(corner, vec3(0));
    sprites.setSpriteVisibility(id, true, true);
    sprites.update();
    // Hiding collapses the quad but keeps the position and size, so showing the sprite again
    // rebuilds the same corners.
    EXPECT_EQ(corners(sprites, id), shown);
}

TEST_F(SpriteEngineTest, AFrameStepInWhichNothingChangedUploadsNothing) {
    SpriteEngine sprites = make(16);
    for (int i = 0; i < 5; ++i)
        sprites.addSprite({static_cast<float>(i), 0, 0}, Square);
    sprites.update();
    // Read after the first step, because adding the sprites is itself a change that has to be
    // uploaded.
    const uint32_t settled = sprites.mesh()->version();
    sprites.update();
    sprites.update();
    EXPECT_EQ(sprites.mesh()->version(), settled);
    sprites.setSpritePosition(sprites.aliveList()[2], {9, 9, 0}, false);
    sprites.update();
    EXPECT_NE(sprites.mesh()->version(), settled);
    // Taken from the mesh and not from the layer's array, so that the upload itself is checked.
    // The top right corner is 9 + 5 = 14.
    EXPECT_EQ(sprites.mesh()->positions()[4 * sprites.sprite(sprites.aliveList()[2]).vertDataId],
              vec3(14, 14, 0));
}

TEST_F(SpriteEngineTest, AReSortPutsQuadsInAscendingOrderWithEqualKeysInSlotOrder) {
    SpriteEngine sprites = make(3);
    // The pool hands out 2, 1, 0, so the variables are named after the ids they receive.
    const int slot2 = sprites.addSprite({0, 0, 0}, Square);
    const int slot1 = sprites.addSprite({0, 0, 0}, Square);
    const int slot0 = sprites.addSprite({0, 0, 0}, Square);
    sprites.setSpriteOrder(slot0, 5, false);
    sprites.setSpriteOrder(slot1, 1, false);
    sprites.setSpriteOrder(slot2, 5, false);
    sprites.update();
    // Order 1 comes first, which puts slot 1 in quad 0. Slots 0 and 2 tie at 5 and the lower slot
    // wins, although slot 2 was added earlier.
    EXPECT_EQ(sprites.sprite(slot0).vertDataId, 1);
    EXPECT_EQ(sprites.sprite(slot1).vertDataId, 0);
    EXPECT_EQ(sprites.sprite(slot2).vertDataId, 2);
    EXPECT_EQ(sprites.mesh()->indexCount(), 18u);
}

TEST_F(SpriteEngineTest, AResizingMeshHoldsOnlyTheAliveSpritesInVisitingOrder) {
    SpriteEngine sprites = make(10, true);
    const int rootA = sprites.addSprite({0, 0, 0}, Square);
    const int rootB = sprites.addSprite({20, 0, 0}, Square);
    const int childOfA = sprites.addSprite({5, 0, 0}, Square);
    sprites.addChildToSprite(rootA, childOfA);
    sprites.update();
    // Three alive sprites of four vertices each, although the pool has ten slots.
    EXPECT_EQ(sprites.vertices().size(), 12u);
    EXPECT_EQ(sprites.mesh()->vertexCount(), 12u);
    EXPECT_EQ(sprites.sprite(rootA).vertDataId, 0);
    // A root is followed by its children before the next root, so the child gets quad 1 although
    // it was added after rootB.
    EXPECT_EQ(sprites.sprite(childOfA).vertDataId, 1);
    EXPECT_EQ(sprites.sprite(rootB).vertDataId, 2);
    EXPECT_EQ(corners(sprites, rootB)[0], vec3(25, 5, 0));
    sprites.removeSprite(rootA);
    sprites.update();
    // The child goes with rootA, which leaves one quad, and rootB moves from quad 2 to quad 0. An
    // index kept from before the step would point past the end of the array.
    EXPECT_EQ(sprites.mesh()->vertexCount(), 4u);
    EXPECT_EQ(sprites.sprite(rootB).vertDataId, 0);
}

TEST_F(SpriteEngineTest, InTwoDimensionalModeAPositiveChildAngleTurnsOffsetsCounterClockwise) {
    SpriteEngine sprites = make(4);
    sprites.set2dMode(true);
    const int parent = sprites.addSprite({100, 100, 0}, Square);
    const int child = sprites.addSprite({100, 110, 0}, Square); // 10 above
    sprites.addChildToSprite(parent, child);
    // Child rotation turns the places where children stand, and the sprite's own rotation in the
    // next call turns the quads. The offset 0, 10 becomes -10, 0, so the child goes from 100, 110
    // to 90, 100.
    sprites.setSpriteChildRotation(parent, {0, 0, 90});
    sprites.setSpriteRotation(parent, {0, 0, 90});
    sprites.update();
    expectNear(sprites.sprite(child).globalPos, vec3{90, 100, 0});
    // The child inherits the parent's quarter turn: its top right corner is now at its top left.
    expectNear(corners(sprites, child)[0], vec3{90 - 5, 100 + 5, 0});
}

// Because addSprite answers -1 when the pool is full, callers can pass that id on without a check.
// Each call here must leave the one real sprite as it was and cause no upload.
TEST_F(SpriteEngineTest, OperationsOnSpriteMinusOneDoNothing) {
    SpriteEngine sprites = make(4);
    const int id = sprites.addSprite({1, 2, 3}, Square);
    sprites.update();
    const uint32_t version = sprites.mesh()->version();
    // A copy of the record, since a reference would change along with the sprite and compare equal
    // to itself.
    const VarnoSprite before = sprites.sprite(id);
    sprites.removeSprite(-1);
    sprites.setSpritePosition(-1, {9, 9, 9}, false);
    sprites.setSpriteRotation(-1, {0, 0, 45});
    sprites.rotateSprite(-1, {0, 0, 45});
    sprites.setSpriteChildRotation(-1, {0, 0, 45});
    sprites.setSpriteScale(-1, 4);
    sprites.setSpriteChildScale(-1, 4);
    sprites.setSpriteDimensions(-1, 4, 4);
    sprites.setSpriteFrame(-1, T2DSpriteFrame(1, 1, 1, 1));
    sprites.setSpriteColor(-1, {1, 0, 0, 1}, true, true);
    sprites.setSpriteAlpha(-1, 0);
    sprites.setSpriteVisibility(-1, false, true);
    sprites.setSpriteBillboarding(-1, true);
    sprites.setSpriteOrder(-1, 3, true);
    sprites.addChildToSprite(-1, id);
    // Here the parent is real and the child is not; childAmount at the end shows that no entry was
    // made for it.
    sprites.addChildToSprite(id, -1);
    sprites.removeChildFromSprite(-1, id);
    sprites.removeAndDeleteAllChildrenFromSprite(-1);
    EXPECT_LT(
        sprites.addTweenToSprite(-1, TweenProperty::alpha, TweenStyle::linear, vec3(1), vec3(0), 1, 0, true),
        0);
    sprites.removeTweenFromSprite(-1, 0);
    sprites.removeTweens(-1);
    EXPECT_EQ(sprites.aliveTweenCount(-1), 0);
    sprites.getTweenedValues(-1);
    sprites.update();
    // The version was read after a settled step, so a call that marked anything as changed would
    // show here as a new upload.
    EXPECT_EQ(sprites.mesh()->version(), version);
    EXPECT_EQ(sprites.aliveSprites(), 1);
    EXPECT_EQ(sprites.sprite(id).globalPos, before.globalPos);
    EXPECT_EQ(sprites.sprite(id).color, before.color);
    EXPECT_EQ(sprites.sprite(id).childAmount, 0);
}

} // namespace
