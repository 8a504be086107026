// Sprite tweens: what each property does to its sprite, the end value in the last frame,
// removal at the end, the order in which tweens of one property win, list growth, a full tween
// pool and delayed tweens.
#include "Toolkit2DFixture.h"
#include "toolkit/sprites/SpriteEngine.h"
#include "toolkit/tween/Tweener.h"

using engine::vec3;
using test::Frame;

namespace {

// Drives a SpriteEngine by hand and reads its sprite records, vertices and colours back after a
// chosen number of frames. The fixture's step moves the world one frame on before it updates the
// layer, so tweens are worked out for the new time. The first step after adding a tween shows its
// start value, so a tween of n frames ends in step n + 1, and the step counts below rest on that.
// Tweens with equal start and end hold one constant value, which keeps interpolation out of the
// checks on order and setters.
const T2DSpriteFrame Square(0, 0, 10, 10);

class SpriteTweenTest : public test::ToolkitWorld {
protected:
    /// One frame of the world, then the sprite layer's frame step.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            sprites.update();
        }
    }
    int add(vec3 at = vec3{0}) { return sprites.addSprite(at, Square); }

    // The fourth argument bounds the tween pool and the last one gives the layer its tweener; the
    // test of a full pool sets them to 2 and to false. As a member of the derived fixture, the
    // engine is built after the ToolkitWorld base and destroyed before it.
    SpriteEngine sprites{test::SpriteMaterial, nullptr, 8, 32, 256, 256, false, true};
};

TEST_F(SpriteTweenTest, APositionTweenEndsOnItsEndValueInTheLayerForARootAndAsAnOffsetForAChild) {
    const int root = add();
    const int parent = add({50, 50, 0});
    const int child = add({50, 50, 0});
    // Parent and child stand on the same spot, so the child's offset starts at zero. The tween
    // then moves that offset to 100, and the parent's 50 on top gives the global x of 150.
    sprites.addChildToSprite(parent, child);
    for (int id : {root, child})
        sprites.addTweenToSprite(id, TweenProperty::position, TweenStyle::linear, vec3{0}, vec3{100, 0, 0},
                                 32 * Frame, 0);
    // 40 steps run past the 32 frames of the tweens, so the exact comparisons below also show that
    // the end value stays after the tween has gone.
    step(40);
    EXPECT_EQ(sprites.sprite(root).globalPos, vec3(100, 0, 0));
    EXPECT_EQ(sprites.sprite(child).localPos, vec3(100, 0, 0));
    EXPECT_EQ(sprites.sprite(child).globalPos, vec3(150, 50, 0));
    EXPECT_EQ(sprites.sprite(root).tweenAmount, 0) << "an ended tween leaves the sprite's list";
}

TEST_F(SpriteTweenTest, AFadeThatRemovesItsSpriteTakesTheChildrenAndOtherTweensInTheFrameAlphaReachesZero) {
    const int parent = add();
    const int child = add();
    sprites.addChildToSprite(parent, child);
    // This tween and the next last 10 seconds, far beyond the nine steps run here. The alive count
    // of zero at the end therefore comes from the removal, not from their running out.
    sprites.addTweenToSprite(child, TweenProperty::scale, TweenStyle::linear, vec3{1}, vec3{2}, 10, 0);
    sprites.addTweenToSprite(parent, TweenProperty::position, TweenStyle::linear, vec3{0}, vec3{9}, 10, 0);
    sprites.addTweenToSprite(parent, TweenProperty::alpha, TweenStyle::linear, vec3{1}, vec3{0}, 8 * Frame, 0,
                             true);
    // Step eight has 7 of the 8 frames behind it, so alpha is 1 - 7/8 = 0.125 and both sprites
    // still live. Step nine brings it to zero.
    step(8);
    ASSERT_TRUE(sprites.sprite(parent).alive);
    EXPECT_GT(sprites.sprite(child).color.a, 0);
    step(1);
    EXPECT_FALSE(sprites.sprite(parent).alive);
    EXPECT_FALSE(sprites.sprite(child).alive);
    // The record of a removed sprite can still be read by its id here, which is how the child's
    // last alpha is checked.
    EXPECT_EQ(sprites.sprite(child).color.a, 0) << "the last alpha reached the child before it went";
    EXPECT_EQ(sprites.tweener()->aliveCount(), 0);
}

TEST_F(SpriteTweenTest, ASpritesTweenListStartsAtFiveEntriesAndGrowsByFive) {
    const int id = add();
    for (int i = 0; i < 6; ++i)
        sprites.addTweenToSprite(id, TweenProperty::scale, TweenStyle::linear, vec3{1}, vec3{2}, 1, 0);
    // The size of the list is its capacity, while tweenAmount counts the entries in use: the sixth
    // tween outgrows five places, so 5 + 5 = 10.
    EXPECT_EQ(sprites.sprite(id).tweens.size(), 10u);
    EXPECT_EQ(sprites.sprite(id).tweenAmount, 6);
    EXPECT_EQ(sprites.aliveTweenCount(id), 6);
}

TEST_F(SpriteTweenTest, OfTwoTweensOnOnePropertyTheLaterAddedDecidesWhileBothRun) {
    const int id = add();
    sprites.addTweenToSprite(id, TweenProperty::scale, TweenStyle::linear, vec3{5}, vec3{5}, 16 * Frame, 0);
    sprites.addTweenToSprite(id, TweenProperty::scale, TweenStyle::linear, vec3{2}, vec3{2}, 8 * Frame, 0);
    step(3);
    EXPECT_EQ(sprites.sprite(id).scale, 2);
    // 13 steps have 12 frames behind them: past the 8 of the later tween, short of the 16 of the
    // earlier one, whose 5 shows again.
    step(10); // the later one has ended
    EXPECT_EQ(sprites.sprite(id).scale, 5);
}

TEST_F(SpriteTweenTest, AnAdditivePositionTweenDriftsItsSpriteByItsValueEveryFrame) {
    const int id = add({10, 0, 0});
    sprites.addTweenToSprite(id, TweenProperty::additivePosition, TweenStyle::linear, vec3{1, 0, 0},
                             vec3{1, 0, 0}, 1, 0);
    // The value is added once a step, without regard to frame time, and the first step adds it
    // too: 10 + 5 * 1 = 15.
    step(5);
    EXPECT_EQ(sprites.sprite(id).globalPos, vec3(15, 0, 0));
}

TEST_F(SpriteTweenTest, ChildAndLocalScaleGrowsAStringAboutItsAnchor) {
    const int anchor = add({100, 0, 0});
    const int glyph = add({120, 0, 0});
    sprites.addChildToSprite(anchor, glyph);
    sprites.addTweenToSprite(anchor, TweenProperty::child_and_local_scale, TweenStyle::linear, vec3{0},
                             vec3{1}, 64 * Frame, 0);
    step(33); // half way
    // The glyph stands 20 to the right of its anchor; at a child scale of 0.5 that offset is 10,
    // so x is 100 + 10.
    EXPECT_EQ(sprites.sprite(glyph).globalPos, vec3(110, 0, 0));
    // A sprite owns four vertices in a row, so this is the index of its first corner. The square
    // of 10 units reaches 2.5 from its centre at half size, hence 110 + 2.5 and 0 + 2.5.
    const int v = 4 * sprites.sprite(glyph).vertDataId;
    EXPECT_EQ(sprites.vertices()[v], vec3(112.5f, 2.5f, 0)) << "half its size";
}

TEST_F(SpriteTweenTest, EachPropertyLandsOnItsSetter) {
    struct Case {
        TweenProperty property;
        vec3 value;
    };
    const Case cases[] = {
        {TweenProperty::scale, {3, 0, 0}},
        {TweenProperty::child_rot, {0, 0, 30}},
        {TweenProperty::rgb, {0.1f, 0.2f, 0.3f}},
        {TweenProperty::alpha, {0.4f, 0, 0}},
        {TweenProperty::child_scale, {2, 0, 0}},
        {TweenProperty::local_rot, {0, 0, 45}},
        {TweenProperty::child_and_local_rot, {0, 0, 60}},
    };
    for (const Case& k : cases) {
        const int id = add();
        // An alpha other than 1 lets the rgb case tell the record's kept alpha from the 1 that the
        // quad shows.
        sprites.setSpriteAlpha(id, 0.9f);
        sprites.addTweenToSprite(id, k.property, TweenStyle::linear, k.value, k.value, 4 * Frame, 0);
        // Six steps outlast the four frames, so the value has to survive the end of its tween.
        step(6);
        const VarnoSprite& s = sprites.sprite(id);
        const auto name = engine::EnumNames<TweenProperty>::names[static_cast<int>(k.property)];
        const engine::quat turned = engine::eulerToQuat(k.value);
        switch (k.property) {
        case TweenProperty::scale:
            EXPECT_EQ(s.scale, 3) << name;
            break;
        case TweenProperty::child_rot:
            EXPECT_EQ(s.childRotation, turned) << name;
            break;
        case TweenProperty::rgb:
            EXPECT_EQ(s.color, engine::Color(0.1f, 0.2f, 0.3f, 0.9f))
                << name << ": the record keeps its alpha";
            EXPECT_EQ(sprites.colors()[4 * s.vertDataId].a, 1) << name << ": the quad shows 1";
            break;
        case TweenProperty::alpha:
            EXPECT_EQ(s.color.a, 0.4f) << name;
            break;
        case TweenProperty::child_scale:
            EXPECT_EQ(s.childScale, 2) << name;
            break;
        case TweenProperty::local_rot:
            EXPECT_EQ(s.rotation, turned) << name;
            break;
        case TweenProperty::child_and_local_rot:
            EXPECT_EQ(s.rotation, turned) << name;
            EXPECT_EQ(s.childRotation, turned) << name;
            break;
        // The two position properties and child_and_local_scale have tests of their own above and
        // no entry in the table.
        default:
            break;
        }
        sprites.removeSprite(id);
    }
}

TEST_F(SpriteTweenTest, ADelayedFadeInHoldsItsSpriteAtZeroFromTheFirstStep) {
    const int id = add();
    sprites.addTweenToSprite(id, TweenProperty::alpha, TweenStyle::linear, vec3{0}, vec3{1}, 8 * Frame,
                             16 * Frame);
    // The start value already holds during the delay. Without that the sprite would show at its
    // own alpha until the fade began.
    step(1);
    EXPECT_EQ(sprites.sprite(id).color.a, 0);
    // Step 16 has 15 frames behind it, one short of the delay. Step 28 below has 27, past the 16 +
    // 8 = 24 at which the fade ends.
    step(15);
    EXPECT_EQ(sprites.sprite(id).color.a, 0);
    step(12);
    EXPECT_EQ(sprites.sprite(id).color.a, 1);
}

TEST_F(SpriteTweenTest, AFullTweenPoolLeavesTheSpriteAsItWas) {
    SpriteEngine small(test::SpriteMaterial, nullptr, 8, 2, 64, 64, false, true);
    const int id = small.addSprite({0, 0, 0}, Square);
    EXPECT_GE(small.addTweenToSprite(id, TweenProperty::scale, TweenStyle::linear, vec3{1}, vec3{2}, 1, 0),
              0);
    EXPECT_GE(small.addTweenToSprite(id, TweenProperty::scale, TweenStyle::linear, vec3{1}, vec3{2}, 1, 0),
              0);
    EXPECT_EQ(small.addTweenToSprite(id, TweenProperty::scale, TweenStyle::linear, vec3{1}, vec3{2}, 1, 0),
              -1);
    // The refused third tween must leave no entry in the sprite's list, so the amount stays at the
    // two that the pool could hold.
    EXPECT_EQ(small.sprite(id).tweenAmount, 2);

    SpriteEngine still(test::SpriteMaterial, nullptr, 8, 2, 64, 64, false, false);
    const int other = still.addSprite({0, 0, 0}, Square);
    EXPECT_LT(still.addTweenToSprite(other, TweenProperty::scale, TweenStyle::linear, vec3{1}, vec3{2}, 1, 0),
              0)
        << "a layer without a tweener animates nothing";
    EXPECT_EQ(still.sprite(other).tweenAmount, 0);
}

TEST_F(SpriteTweenTest, EndingOneTweenByHandRemovesTheSpriteOnlyWhenThatTweenSaidSo) {
    const int keeper = add();
    const int goner = add();
    const int kept =
        sprites.addTweenToSprite(keeper, TweenProperty::scale, TweenStyle::linear, vec3{1}, vec3{2}, 1, 0);
    // The final true ties the sprite's life to the end of this tween; the keeper's call leaves it
    // at its default.
    const int gone = sprites.addTweenToSprite(goner, TweenProperty::scale, TweenStyle::linear, vec3{1},
                                              vec3{2}, 1, 0, true);
    // No step runs between adding and checking, so what follows is the work of these calls alone,
    // well before the tweens' own end after one second.
    sprites.removeTweenFromSprite(keeper, kept);
    sprites.removeTweenFromSprite(goner, gone);
    EXPECT_TRUE(sprites.sprite(keeper).alive);
    EXPECT_EQ(sprites.sprite(keeper).tweenAmount, 0);
    EXPECT_FALSE(sprites.sprite(goner).alive);
}

} // namespace
