// Visibility: the frustum test of renderers against every camera, and the notices sent when it
// changes, the same with or without a GPU.
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

/// Writes the visibility notices its object receives.
class Watcher : public Component {
public:
    std::vector<std::string> heard;
    void onBecameVisible() override { heard.push_back("visible"); }
    void onBecameInvisible() override { heard.push_back("invisible"); }
};

std::shared_ptr<Mesh> unitCube() {
    MeshBuilder builder;
    builder.addBox(vec3{1}, 0);
    return builder.build();
}

class VisibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::setSize(160, 90);
        Object* eye = Object::create("Camera");
        eye->transform().setPosition({0, 0, -10});
        camera = eye->addComponent<Camera>();
        camera->setFieldOfView(60);
    }

    Watcher& makeBox(vec3 position, int layer = 0) {
        Object* o = Object::create("Box");
        o->setLayer(layer);
        o->transform().setPosition(position);
        o->addComponent<MeshRenderer>()->setMesh(cube);
        return *o->addComponent<Watcher>();
    }

    void frame() { world.step(1.0f / 60, false); } // visibility holds also when nothing is drawn

    World world;
    Renderer& renderer = world.addSystem<Renderer>();
    Camera* camera = nullptr;
    std::shared_ptr<Mesh> cube = unitCube();
};

using Heard = std::vector<std::string>;

TEST_F(VisibilityTest, EnteringAndLeavingTheViewSendsOneNoticeEach) {
    Watcher& box = makeBox({0, 0, 0});
    EXPECT_TRUE(box.heard.empty()); // starts invisible; only the first test tells
    frame();
    EXPECT_EQ(box.heard, Heard{"visible"});
    frame();
    EXPECT_EQ(box.heard, Heard{"visible"});
    box.transform().setPosition({0, 0, -20}); // behind the camera
    EXPECT_FALSE(box.getComponent<MeshRenderer>()->isVisible());
    frame();
    frame();
    EXPECT_EQ(box.heard, (Heard{"visible", "invisible"}));
    box.transform().setPosition({0, 0, 50});
    frame();
    EXPECT_EQ(box.heard, (Heard{"visible", "invisible", "visible"}));
}

TEST_F(VisibilityTest, ARendererMadeOutOfViewHearsNothingAndAnswersInvisibleAtOnce) {
    Watcher& box = makeBox({500, 0, 0});
    EXPECT_FALSE(box.getComponent<MeshRenderer>()->isVisible());
    frame();
    EXPECT_TRUE(box.heard.empty());
    // Answerable before any frame: at the view's edge a box that pokes in counts.
    Watcher& edge = makeBox({10 * std::tan(30 * DegToRad) * 16.0f / 9.0f + 0.4f, 0, 0});
    EXPECT_TRUE(edge.getComponent<MeshRenderer>()->isVisible());
}

TEST_F(VisibilityTest, OnlyCamerasWhoseMaskHasTheLayerSeeIt) {
    camera->setCullingMask(1u << 9);
    Watcher& hidden = makeBox({0, 0, 0}, 8);
    Watcher& shown = makeBox({0, 0, 0}, 9);
    frame();
    EXPECT_TRUE(hidden.heard.empty());
    EXPECT_EQ(shown.heard, Heard{"visible"});
}

TEST_F(VisibilityTest, SwitchingTheCameraOffHidesEverythingItAloneSaw) {
    Watcher& box = makeBox({0, 0, 0});
    Object* second = Object::create("Side camera");
    second->transform().setPosition({0, 0, 40});
    second->transform().setEulerAngles({0, 180, 0}); // looking back at the box
    Camera* other = second->addComponent<Camera>();
    frame();
    camera->setEnabled(false);
    frame();
    EXPECT_EQ(box.heard, Heard{"visible"}); // the other one still sees it
    other->object().setActive(false);
    frame();
    EXPECT_EQ(box.heard, (Heard{"visible", "invisible"}));
}

TEST_F(VisibilityTest, ADisabledRendererLeavesTheViewAndADrawnFrameWithoutGpuStillTells) {
    Watcher& box = makeBox({0, 0, 0});
    world.step(1.0f / 60, true); // asks to draw; there is no context, so nothing is
    EXPECT_EQ(box.heard, Heard{"visible"});
    EXPECT_EQ(renderer.stats().drawCalls, 0);
    box.getComponent<MeshRenderer>()->setEnabled(false);
    EXPECT_EQ(box.heard, (Heard{"visible", "invisible"}));
    EXPECT_FALSE(box.getComponent<MeshRenderer>()->isVisible());
    box.getComponent<MeshRenderer>()->setEnabled(true);
    frame();
    EXPECT_EQ(box.heard, (Heard{"visible", "invisible", "visible"}));
}

} // namespace
