// The entity store: ids, touches against the 2D pool, sprites hung on anchors, tweens, spheres
// and sorting.
#include "ToolkitWorld.h"
#include "core/timing/ConstantTime.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "toolkit/entities/EntityTransform.h"
#include "toolkit/entities/FEntityEngine.h"
#include "toolkit/sprites/SpriteEngine.h"
#include "toolkit/touch/TouchManager2D.h"

#include <fmt/format.h>

using engine::vec2;
using engine::vec3;

namespace {

/// Notes what its entity hears, as "<name> <kind> <started> <touch>".
class Listener : public BasicEntity {
public:
    // The vector is held by reference and must outlive the listener. Several listeners can write
    // to the same one, which makes the order between entities visible.
    Listener(std::string name, std::vector<std::string>& into) : m_name(std::move(name)), m_into(into) {}
    void handleTouch(TouchEventType kind, bool started, int touchId) override {
        // The event's numeric value indexes this table, so the names must stay in the order of the
        // TouchEventType enumerators.
        static constexpr const char* Names[] = {"press",  "release", "releaseOutside",
                                                "rollIn", "rollOut", "move"};
        m_into.push_back(fmt::format("{} {} {} {}", m_name, Names[static_cast<int>(kind)], started, touchId));
    }

private:
    std::string m_name;
    std::vector<std::string>& m_into;
};

/// Entities under an orthographic camera that shows the screen's pixels one to one, with the
/// origin at the screen's bottom-left corner.
class Entities : public ToolkitWorld {
protected:
    // The orthographic size is half the view's height: 360 gives 720 units. Centred on (640, 360),
    // a 1280 by 720 screen then covers x from 0 to 1280 and y from 0 to 720, so touch positions
    // and entity positions are the same numbers.
    Entities() {
        engine::Object& eye = *engine::Object::create("2D camera");
        eye.transform().setPosition({640, 360, -10});
        flat = eye.addComponent<engine::Camera>();
        flat->setProjection(engine::Projection::Orthographic);
        flat->setOrthographicSize(360);
        // The first argument is the number of entities the store can hold, here four with ids 0 to
        // 3.
        entities = std::make_unique<FEntityEngine>(4, flat, 8);
        engine::Object::create("Clock")->addComponent<ConstantTime>(); // the toolkit tweens' time
    }
    // The entities go first, while the sprite layer still exists, because removing an entity also
    // removes its anchors and sprites from that layer.
    ~Entities() override {
        entities->destroy();
        sprites.reset();
    }
    /// An entity with a logic object and a touch rectangle of 40 pixels.
    int touchableEntity(const char* name, vec3 at, bool consumes) {
        // An entity added later stands later in the alive list and is asked about touches earlier,
        // so the order of calls to this helper decides who is on top.
        const int id = entities->addEntity(at);
        entities->initEntityLogic(id, std::make_shared<Listener>(name, heard));
        entities->setEntityTouchRect(id, {40, 40}, consumes);
        return id;
    }
    // One frame each: the finger, the 2D touch manager, then the entity engine's step.
    void press(vec2 at) {
        down(0, at);
        entities->update();
    }
    void slide(vec2 to) {
        moveTo(0, to);
        entities->update();
    }
    void lift() {
        up(0);
        entities->update();
    }
    SpriteEngine& spriteLayer(int slots) {
        // The material is registered under the name before the sprite engine is constructed with
        // that same name.
        engine::Resources::add(typeid(engine::Material), "Test/Sprites",
                               std::make_shared<engine::Material>(engine::ShaderKind::Transparent));
        // A second call replaces the engine, which leaves any reference returned earlier dangling.
        sprites = std::make_unique<SpriteEngine>("Test/Sprites", flat, 8, slots, 256, 256, false, true);
        return *sprites;
    }

    engine::Camera* flat = nullptr;
    std::unique_ptr<FEntityEngine> entities;
    std::unique_ptr<SpriteEngine> sprites;
    std::vector<std::string> heard;
};

// The free ids form a stack with the highest on top, so a store of four hands out 3, 2, 1, 0 and
// then answers -1.
TEST_F(Entities, IdsComeFromTheTopOfAStack) {
    EXPECT_EQ(entities->addEntity(), 3);
    EXPECT_EQ(entities->addEntity(), 2);
    EXPECT_EQ(entities->addEntity(), 1);
    EXPECT_EQ(entities->addEntity(vec3{5, 0, 0}), 0);
    EXPECT_EQ(entities->addEntity(vec3{5, 0, 0}), -1) << "full";
    EXPECT_EQ(entities->entity(0).position, (vec3{5, 0, 0}));
    entities->removeEntity(2);
    // The repeated removal must do nothing. If it freed the id again, 2 would lie on the stack
    // twice and two entities could end up sharing it.
    entities->removeEntity(2);
    EXPECT_EQ(entities->aliveList(), (std::vector<int>{3, 1, 0})) << "the others keep their order";
    EXPECT_EQ(entities->addEntity(), 2) << "the id freed last comes next";
    EXPECT_EQ(entities->aliveList(), (std::vector<int>{3, 1, 0, 2}));
    // Clearing gives back all four ids, including the reused one, so the free count returns to the
    // full capacity.
    entities->clear();
    EXPECT_EQ(entities->aliveCount(), 0);
    EXPECT_EQ(entities->freeCount(), 4);
}

// Both rectangles cover the finger. The entity added last is asked first and consumes the touch,
// so the one below hears nothing at all.
TEST_F(Entities, TheLaterOfTwoEntitiesThatConsumeTakesThePress) {
    touchableEntity("Under", {300, 300, 0}, true);
    touchableEntity("Over", {300, 300, 0}, true);
    press({305, 296});
    EXPECT_EQ(heard, std::vector<std::string>{"Over press true 0"});
    // Consumption is also recorded on the touch manager's own touch entry, where code outside the
    // entity engine can see it.
    EXPECT_TRUE(TouchManager2D::touches[0].wasConsumed);
}

TEST_F(Entities, AnEntityWithoutLogicIsNeverTestedAndConsumesNothing) {
    const int bare = entities->addEntity(vec3{300, 300, 0});
    entities->setEntityTouchRect(bare, {40, 40}, true);
    touchableEntity("Under", {300, 300, 0}, false);
    // Setting the order doesn't move the entity yet; the sort happens in the update inside press.
    // The bare entity is then asked first, and if its consume flag counted, the listener beneath
    // would hear nothing.
    entities->setEntityOrder(bare, 10); // last in the list, so first to be asked
    press({300, 300});
    EXPECT_EQ(heard, std::vector<std::string>{"Under press true 0"});
    EXPECT_EQ(entities->aliveList().back(), bare) << "sorted by order value at the step";
}

// The third word of each note tells whether the touch began on the entity. This one began at (100,
// 100), so both the roll-in and the release say false, and the entity's fingerId is still -1,
// meaning that no finger is held.
TEST_F(Entities, AFingerThatSlidesOnRollsInAndReleasesWithoutEverHoldingIt) {
    const int id = touchableEntity("Pad", {300, 300, 0}, false);
    press({100, 100});
    slide({300, 300});
    lift();
    EXPECT_EQ(heard, (std::vector<std::string>{"Pad rollIn false 0", "Pad release false 0"}));
    EXPECT_EQ(entities->entity(id).touchData.fingerId, -1);
}

// At (310, 300) the finger is still inside and gives a plain move. At (400, 300) it has left the
// rectangle, and that single step reports the roll-out and then a move, as a held finger is
// followed outside too. Lifting there gives releaseOutside instead of release.
TEST_F(Entities, AHeldFingerMovesRollsOutAndReleasesOutside) {
    touchableEntity("Pad", {300, 300, 0}, false);
    press({300, 300});
    slide({310, 300});
    slide({400, 300});
    lift();
    EXPECT_EQ(heard, (std::vector<std::string>{"Pad press true 0", "Pad move true 0", "Pad rollOut true 0",
                                               "Pad move true 0", "Pad releaseOutside true 0"}));
}

TEST_F(Entities, ACircleIsMeasuredInScreenPixels) {
    engine::Screen::setSize(2048, 1152); // a screen scale factor of 2
    // The camera is fitted to the new size, half of 2048 by 1152 in each direction, so that one
    // pixel is still one unit.
    flat->transform().setPosition({1024, 576, -10});
    flat->setOrthographicSize(576);
    const int id = entities->addEntity(vec3{300, 300, 0});
    entities->initEntityLogic(id, std::make_shared<Listener>("Dot", heard));
    entities->setEntityTouchCircle(id, 10, false);
    // The radius is given as 10 and stored multiplied by the screen scale factor: 10 * 2 = 20
    // pixels. A press 21 pixels above the centre therefore misses, and one at 19 hits.
    EXPECT_FLOAT_EQ(entities->entity(id).touchData.radius, 20);
    press({300, 321});
    EXPECT_TRUE(heard.empty()) << "21 pixels off";
    // The finger must be lifted before the second press can count as a new touch.
    lift();
    press({300, 319});
    EXPECT_EQ(heard, std::vector<std::string>{"Dot press true 0"});
}

TEST_F(Entities, SpritesHangOnAnAnchorThatFollowsTheEntity) {
    SpriteEngine& layer = spriteLayer(8);
    const int id = entities->addEntity(vec3{100, 100, 0});
    const int a = entities->createEntitySprite(id, layer, {10, 0, 0}, T2DSpriteFrame(0, 0, 16, 16));
    const int b = entities->createEntitySprite(id, layer, {-10, 0, 0}, T2DSpriteFrame(16, 0, 16, 16));
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_EQ(entities->entity(id).visualData.anchorCount, 1) << "one anchor per sprite engine";
    // Two sprites and the one anchor they share; anchors take up slots in the sprite layer like
    // any sprite.
    EXPECT_EQ(layer.aliveSprites(), 3);
    entities->setEntityPosition(id, {200, 50, 0});
    // The order matters: the entity step moves the anchor to (200, 50), then the layer step works
    // out its children's global positions from it, 200 + 10 = 210 and 200 - 10 = 190.
    entities->update();
    layer.update();
    EXPECT_EQ(layer.sprite(a).globalPos, (vec3{210, 50, 0}));
    EXPECT_EQ(layer.sprite(b).globalPos, (vec3{190, 50, 0}));
    entities->removeEntity(id);
    // The count drops within removeEntity itself, with no update in between.
    EXPECT_EQ(layer.aliveSprites(), 0) << "the anchor goes with its sprites";
}

TEST_F(Entities, SpriteIdsOfMinusOneDoNothing) {
    SpriteEngine& layer = spriteLayer(2);
    const int id = entities->addEntity(vec3{100, 100, 0});
    // The invalid id is turned away before an anchor is made, so neither the entity nor the layer
    // changes.
    entities->addEntitySprite(id, -1, layer);
    EXPECT_EQ(entities->entity(id).visualData.anchorCount, 0);
    EXPECT_EQ(layer.aliveSprites(), 0);
    EXPECT_GE(entities->createEntitySprite(id, layer, {}, T2DSpriteFrame(0, 0, 8, 8)), 0);
    EXPECT_EQ(layer.aliveSprites(), 2) << "a sprite and its anchor fill the layer";
    // With both slots taken the call reports -1 and leaves the layer's count as it was.
    EXPECT_EQ(entities->createEntitySprite(id, layer, {}, T2DSpriteFrame(0, 0, 8, 8)), -1);
    EXPECT_EQ(layer.aliveSprites(), 2);
    const int other = entities->addEntity();
    layer.removeSprite(layer.aliveList().front()); // the sprite, not its anchor
    // The slot just freed comes back as id 1. It is the only free one, so the anchor that would
    // tie the sprite to this entity can't be made.
    EXPECT_EQ(entities->createEntitySprite(other, layer, {}, T2DSpriteFrame(0, 0, 8, 8)), 1)
        << "room for the sprite but not for an anchor: it stays on its own";
    EXPECT_EQ(entities->entity(other).visualData.anchorCount, 0);
    // These calls have no checks after them; they only have to run through on an entity whose
    // anchor has lost its sprite, and with a tween id of -1.
    entities->setEntityColor(id, {1, 0, 0, 0.5f}, true);
    entities->removeEntityTween(id, -1);
    entities->setEntityRotation(id, {0, 0, 30});
    entities->setEntityVisualScale(id, 2.0f);
    entities->update();
    layer.update();
}

TEST_F(Entities, TweensMoveAndColourTheEntityAndEndByThemselves) {
    const int id = entities->addEntity();
    entities->initEntityVisuals(id);
    const int move = entities->addEntityTween(id, TweenProperty::position, TweenStyle::linear, {0, 0, 0},
                                              {60, 0, 0}, 0.5f, 0);
    const int turn = entities->addEntityTween(id, TweenProperty::child_rot, TweenStyle::linear, {0, 0, 0},
                                              {0, 0, 90}, 0.25f, 0);
    ASSERT_GE(move, 0);
    ASSERT_GE(turn, 0);
    for (int i = 0; i < 10; ++i) {
        // The world's frame comes first, so that the tweens' clock has moved on before the entity
        // engine, which is stepped by hand, reads it.
        rest();
        entities->update();
    }
    // Ten frames are about 0.167 s of the 0.5 s move, roughly x = 20, and the turn of 0.25 s is
    // also still running, hence two tweens on the list.
    EXPECT_GT(entities->entity(id).position.x, 0);
    EXPECT_LT(entities->entity(id).position.x, 60);
    EXPECT_EQ(entities->entity(id).tweenAmount, 2);
    for (int i = 0; i < 30; ++i) {
        rest();
        entities->update();
    }
    // Forty frames in all are about 0.667 s, past both ends. The position must then be exactly the
    // tween's goal, not merely near it.
    EXPECT_EQ(entities->entity(id).position, (vec3{60, 0, 0}));
    EXPECT_EQ(entities->entity(id).rotation, vec3(0)) << "child_rot means nothing to an entity";
    EXPECT_EQ(entities->entity(id).tweenAmount, 0) << "both ended and left the list";
    EXPECT_EQ(entities->tweener().aliveCount(), 0);

    // Properties that are a single number travel in x, so this alpha runs from 1 to 0.25 and the
    // scale below from 1 to 3.
    entities->addEntityTween(id, TweenProperty::alpha, TweenStyle::linear, {1, 0, 0}, {0.25f, 0, 0}, 0.1f, 0);
    entities->addEntityTween(id, TweenProperty::scale, TweenStyle::linear, {1, 0, 0}, {3, 0, 0}, 0.1f, 0);
    // The scale tween goes before its first step, so the scale stays at 1 while the alpha tween,
    // of another property, runs to its end.
    entities->removeEntityTweensWithProperty(id, TweenProperty::scale);
    EXPECT_EQ(entities->entity(id).tweenAmount, 1);
    for (int i = 0; i < 12; ++i) {
        rest();
        entities->update();
    }
    EXPECT_FLOAT_EQ(entities->entity(id).visualData.color.a, 0.25f);
    EXPECT_EQ(entities->entity(id).visualData.scale, 1);
}

TEST_F(Entities, CollisionSpheresTurnWithTheEntityAndBoundIt) {
    const int id = entities->addEntity(vec3{10, 0, 0}, true);
    entities->addEntityCollisionSphere(id, {2, 0, 0}, 1);
    entities->addEntityCollisionSphere(id, {0, 0, 0}, 0.5f);
    // The bounding radius is the farthest reach of any sphere, its distance from the centre plus
    // its radius: 2 + 1 = 3 against 0 + 0.5. A physical scale of 2 doubles it to 6.
    EXPECT_FLOAT_EQ(entities->entity(id).collisionData.bbRad, 3);
    entities->setEntityPhysicalScale(id, 2);
    EXPECT_FLOAT_EQ(entities->entity(id).collisionData.bbRad, 6);
    entities->initEntityVisuals(id); // rotations reach the spheres through the visuals
    entities->setEntityRotation(id, {0, 0, 90});
    const vec3 turned = entities->entity(id).collisionData.collisionZones[0].rotatedLocalPos;
    // The rotated offset includes the physical scale: (2, 0, 0) becomes (4, 0, 0), and a quarter
    // turn about z carries it to (0, 4, 0).
    EXPECT_NEAR(glm::length(turned - vec3{0, 4, 0}), 0, 1e-4f);
    entities->removeEntityCollisionMaskType(id, ColType::environment);
    // The environment type is bit 1 of the mask; taking it out must leave bit 0 set.
    EXPECT_FALSE(FEntityEngine::getFlag(entities->entity(id).collisionData.collisionMask, 1));
    EXPECT_TRUE(FEntityEngine::getFlag(entities->entity(id).collisionData.collisionMask, 0));
}

TEST_F(Entities, SortsAreStableAndByTheirKeys) {
    const int a = entities->addEntity(vec3{5, 0, 0});
    const int b = entities->addEntity(vec3{1, 0, 0});
    const int c = entities->addEntity(vec3{5, 0, 0});
    // This sort acts at once. The two entities at x = 5 keep the order in which they were added, a
    // before c.
    entities->sortAliveListByDistanceFromWorldCenter(SortAxis::x);
    EXPECT_EQ(entities->aliveList(), (std::vector<int>{b, a, c}));
    entities->setEntityOrder(a, 2);
    entities->setEntityOrder(b, 1);
    entities->setEntityOrder(c, 1);
    // Order values only take effect at the step. Entities b and c tie at 1 and keep their places
    // from the previous sort, while a moves behind them with 2.
    entities->update();
    EXPECT_EQ(entities->aliveList(), (std::vector<int>{b, c, a}));
}

TEST(EntityTransforms, TheFourNumberFormLeavesDepthAtZero) {
    // The third number is the angle and not a depth, which is easily mixed up because all four
    // arguments are plain numbers.
    const EntityTransform t(1, 2, 45, 3);
    EXPECT_EQ(t.z, 0);
    EXPECT_EQ(t.angle, 45);
    EXPECT_EQ(t.scale, 3);
}

} // namespace
