// The small behaviours of object templates: fitting a backdrop to the view, scaling towards a
// size, facing the game camera, noticing visibility, scrolling a texture and going away on time.
#include "ToolkitWorld.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "round/camera/GameCamera.h"
#include "toolkit/motion/DestroyMessages.h"
#include "toolkit/motion/LookAtGameCamera.h"
#include "toolkit/motion/ScaleToSize.h"
#include "toolkit/motion/ScreenFits.h"
#include "toolkit/motion/SetTextureMipMapBias.h"
#include "toolkit/motion/VisibilityTracking.h"
#include "toolkit/uv/TextureAnimation.h"

using engine::vec2;
using engine::vec3;

namespace {

using Motion = ToolkitWorld;

TEST_F(Motion, ABackdropFitsTheMainCamerasView) {
    engine::Screen::setSize(1000, 600);
    engine::Object& eye = *engine::Object::create("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 0, -5});
    auto* main = eye.addComponent<engine::Camera>();
    main->setProjection(engine::Projection::Orthographic);
    main->setOrthographicSize(3); // a view of 10 by 6 units
    engine::Object& backdrop = *engine::Object::create("Backdrop");
    backdrop.addComponent<FitToScreen>();
    engine::Object& strip = *engine::Object::create("Strip");
    strip.addComponent<FitToScreenWidth>()->aspect = 4;
    // Both fits are worked out once the frames run, so the aspect set after adding the strip's
    // component is still taken into account.
    rest();
    const vec3 scale = backdrop.transform().localScale();
    // Both sides are the view's size times the same factor of about 0.8547: 10 units become 8.547
    // and 6 become 5.128. The depth scale isn't touched.
    EXPECT_NEAR(scale.x, 8.547f, 1e-3f);
    EXPECT_NEAR(scale.y, 5.128f, 1e-3f);
    EXPECT_EQ(scale.z, 1);
    // The camera stands at z = -5, and -5 + 450 = 445.
    EXPECT_NEAR(glm::length(backdrop.transform().position() - vec3{0, 0, 445}), 0, 1e-3f)
        << "centred 450 units in front of the camera";
    EXPECT_NEAR(strip.transform().localScale().x, 8.547f, 1e-3f);
    // The strip takes its width from the view and its height from that width divided by the
    // aspect, 8.547 / 4 or about 2.137, whatever the view's height is.
    EXPECT_NEAR(strip.transform().localScale().y, 8.547f / 4, 1e-3f);
}

TEST_F(Motion, ALabelFacesTheGameCameraOnceThereIsOne) {
    engine::Object& label = *engine::Object::create("Label");
    label.transform().setPosition({0, 0, 0});
    label.addComponent<LookAtGameCamera>();
    // The camera pointer is static and outlives a test, so it is cleared here for a known start
    // and again at the end, before the camera it points to is gone.
    GameCamera::cam = nullptr;
    rest();
    EXPECT_NEAR(glm::length(label.transform().forward() - vec3(0, 0, 1)), 0, 1e-4f) << "no camera: unturned";

    engine::Object& eye = *engine::Object::create("GameCamera");
    eye.transform().setPosition({10, 0, 0});
    GameCamera::cam = eye.addComponent<engine::Camera>();
    rest();
    // The forward axis points from the label at the origin to the camera, so a camera at (10, 0,
    // 0) gives (1, 0, 0).
    EXPECT_NEAR(glm::length(label.transform().forward() - vec3(1, 0, 0)), 0, 1e-4f);
    eye.transform().setPosition({0, 0, -10});
    rest();
    EXPECT_NEAR(glm::length(label.transform().forward() - vec3(0, 0, -1)), 0, 1e-4f) << "it follows";
    GameCamera::cam = nullptr;
}

// Holds the most recently built child, so scale() always reads the one from the last call to
// scaler.
class Scaling : public ToolkitWorld {
protected:
    /// A holder whose child starts at `from` and scales towards `target`.
    ScaleToSize& scaler(float from, float target, float delay = 0) {
        engine::Object& holder = *engine::Object::create("Holder");
        engine::Object& sprite = *engine::Object::create("Sprite", &holder);
        sprite.transform().setLocalScale(vec3(from));
        holder.setActive(false); // fields first, then the creation hook
        auto* s = holder.addComponent<ScaleToSize>();
        s->spriteObject = &sprite;
        s->targetScale = target;
        s->startScaleAfter = delay;
        holder.setActive(true);
        child = &sprite;
        return *s;
    }
    // The scale starts out equal on all axes, so x stands for all three.
    float scale() const { return child->transform().localScale().x; }
    engine::Object* child = nullptr;
};

TEST_F(Scaling, TheChildScalesTowardsTheTargetAndStopsThere) {
    struct Case {
        float from, target, expected;
    };
    // The pace covers the starting scale in 2 s; the direction comes from target > 1 alone.
    for (const Case c :
         {Case{1, 0.8f, 0.8f}, Case{1, 1.5f, 1.5f}, Case{0.5f, 0.8f, 0.5f}, Case{1, 0.5f, 0.5f}}) {
        scaler(c.from, c.target);
        seconds(3);
        // In the third case 0.8 isn't above 1, so the direction is down, and 0.5 is already below
        // the target: nothing moves. The tolerance allows one frame's overshoot, a pace of 0.5 a
        // second over a sixtieth of a second, or 1/120.
        EXPECT_NEAR(scale(), c.expected, 1.0f / 120 + 1e-4f) << c.from << " towards " << c.target;
        // Destroying the holder takes the child with it, and the frame that follows lets this
        // finish before the next case builds its own pair.
        engine::destroy(child->parent());
        rest();
    }
}

TEST_F(Scaling, WithTheDefaultsAChildOfOneHalvesInASecond) {
    scaler(1, 0.5f);
    seconds(0.5f);
    // A starting scale of 1 covered in 2 s is a pace of 0.5 a second: 1 - 0.25 = 0.75 after half a
    // second and 0.5 after a whole one.
    EXPECT_NEAR(scale(), 0.75f, 1.0f / 60);
    seconds(0.5f);
    EXPECT_NEAR(scale(), 0.5f, 1.0f / 60);
}

TEST_F(Scaling, ALongFrameAdvancesByAtMostThreeTenthsOfASecond) {
    // The engine's own limit on a frame's length is raised to 1 s, so that the 0.8 s step reaches
    // the component uncut and the limit measured is the component's.
    engine::Time::setMaximumDeltaTime(1);
    scaler(1, 0.1f);
    rest();
    const float before = scale();
    world->step(0.8f, false);
    // The step shrinks the child by 0.3 * 0.5 = 0.15 instead of 0.8 * 0.5 = 0.4. The target of 0.1
    // is far enough away that arriving there can't be what stops it.
    EXPECT_NEAR(before - scale(), 0.3f * 0.5f, 1e-4f);
}

TEST_F(Scaling, APauseDuringTheDelayPostponesTheStartByOneFrameOnly) {
    ScaleToSize& s = scaler(1, 0.5f, 1);
    seconds(0.5f);
    // Half of the 1 s delay is still left at this point. It goes on running out during the pause,
    // and only the scaling itself is held back until the game resumes.
    s.OnPauseGame();
    seconds(10);
    EXPECT_EQ(scale(), 1) << "no scaling while paused";
    s.OnResumeGame();
    rest();
    EXPECT_LT(scale(), 1) << "the delay ran out during the pause";
}

TEST_F(Motion, VisibilityIsReportedOnlyWhenItChanges) {
    world->addSystem<engine::Renderer>();
    engine::Object& thing = *engine::Object::create("Thing");
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->setPositions({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}});
    mesh->setIndices({0, 2, 1});
    auto* r = thing.addComponent<engine::MeshRenderer>();
    r->setMesh(mesh);
    r->setSharedMaterial(std::make_shared<engine::Material>());
    auto* tracking = thing.addComponent<VisibilityTracking>();
    std::vector<bool> told;
    // Appends each report to the test's vector through a pointer, which has to be set before the
    // first event can arrive.
    struct Listener : engine::Component {
        std::vector<bool>* into = nullptr;
        void changed(bool visible) { into->push_back(visible); }
    };
    auto* listener = thing.addComponent<Listener>();
    listener->into = &told;
    // Subscribed before any frame runs, so the first change, from unseen to seen, is heard as
    // well.
    tracking->isVisibleChangedEvent.add(listener, &Listener::changed);

    rest(3);
    EXPECT_TRUE(tracking->isVisible());
    thing.transform().setPosition({0, 0, -100}); // behind the camera
    rest(3);
    thing.transform().setPosition({0, 0, 0});
    rest(3);
    // Nine frames pass but only three reports arrive, one for each change; the frames in between
    // stay silent.
    EXPECT_EQ(told, (std::vector<bool>{true, false, true}));
}

TEST_F(Motion, AStarTextureScrollsWithTheClock) {
    auto star = std::make_shared<engine::Material>();
    engine::Object& rufus = *engine::Object::create("Rufus");
    auto* scroll = rufus.addComponent<TextureAnimation>();
    scroll->setMaterial(star);
    scroll->offsetX = 1;
    EXPECT_FALSE(scroll->enabled()) << "a new one waits for Activate";
    for (int i = 0; i < 20; ++i)
        world->step(0.25f, false);
    // Five seconds have passed on the clock, yet the offset hasn't moved because the component is
    // still disabled.
    EXPECT_EQ(star->mainTextureOffset(), (vec2{0, 0}));
    scroll->Activate();
    for (int i = 0; i < 21; ++i)
        world->step(0.25f, false);
    EXPECT_FLOAT_EQ(engine::Time::time(), 10.25f);
    // At 10.25 s with a speed of 1 the offset is 10.25 wrapped into 0..1, which is 0.25. Quarter
    // seconds are exact in binary, so the comparison can be exact too.
    EXPECT_EQ(star->mainTextureOffset(), (vec2{0.25f, 0})) << "the phase follows the clock, not Activate";
    for (int i = 0; i < 3; ++i)
        world->step(0.25f, false);
    // Three more quarters bring the clock to 11 s, a whole number, and the offset wraps to 0.
    EXPECT_EQ(star->mainTextureOffset(), (vec2{0, 0}));
    scroll->Deactivate();
    world->step(0.25f, false);
    // The clock now reads 11.25 s, which would give 0.25 if the scrolling were still on.
    EXPECT_EQ(star->mainTextureOffset(), (vec2{0, 0}));
}

TEST_F(Motion, SelfDestroyGoesOnItsOwnTime) {
    engine::Object& spark = *engine::Object::create("Spark");
    // The object is inactive while the time is set, so the component has its 0.5 s before
    // activation starts it off. The checks at 0.45 s and 0.55 s then enclose the moment it goes.
    spark.setActive(false);
    spark.addComponent<SelfDestroy>()->time = 0.5f;
    spark.setActive(true);
    seconds(0.45f);
    EXPECT_NE(world->find("Spark"), nullptr);
    seconds(0.1f);
    EXPECT_EQ(world->find("Spark"), nullptr);
}

TEST_F(Motion, AMipMapBiasReachesItsTextureBeforeTheFirstFrame) {
    auto board = std::make_shared<engine::Texture>(4, 4);
    auto* bias = engine::Object::create("Board")->addComponent<SetTextureMipMapBias>();
    // The texture and bias are filled in after the component exists, so they can't be applied at
    // creation; the first step, however short, has to pick them up.
    bias->tex = board;
    bias->bias = -0.5f;
    EXPECT_FLOAT_EQ(board->mipMapBias(), 0) << "not at creation";
    world->step(0.02f, false);
    EXPECT_FLOAT_EQ(board->mipMapBias(), -0.5f);
}

} // namespace
