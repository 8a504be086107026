// Cameras: the conversions between world, viewport and screen, rays, and which camera is main.
#include "engine/render/Camera.h"

#include "engine/base/Screen.h"
#include "engine/platform/Letterbox.h" // its PixelRect and the camera's ScreenRect meet in one file
#include "engine/render/RenderTexture.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Checks each component on its own, so a failure shows which axis is off.
void expectNear(vec3 actual, vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    // The pixel numbers in the tests rest on this size: the centre is at 100, 50 and the aspect is
    // 2:1.
    void SetUp() override { Screen::setSize(200, 100); }

    // Angles are in degrees. The object is made without being handed a world, and the returned
    // reference points at a component that the object holds, so tests must not delete it.
    Camera& makeCamera(vec3 position = vec3{0}, vec3 euler = vec3{0}, std::string tag = {}) {
        Object* o = Object::create("Camera");
        o->transform().setPosition(position);
        o->transform().setEulerAngles(euler);
        o->setTag(std::move(tag));
        return *o->addComponent<Camera>();
    }

    World world;
};

TEST_F(CameraTest, PerspectiveCameraPutsAKnownPointWhereTheFieldOfViewSays) {
    Camera& camera = makeCamera();
    camera.setFieldOfView(90); // at distance 10 the view is 20 high and, on a 2:1 screen, 40 wide
    expectNear(camera.worldToScreenPoint({0, 0, 10}), {100, 50, 10});
    // The point sits at the top right corner of the view, half of 40 across and half of 20 up, so
    // it lands on the far corner of the screen. The third number stays the distance from the
    // camera.
    expectNear(camera.worldToScreenPoint({20, 10, 10}), {200, 100, 10});
    // 10 to the left, of a half width of 20, is a quarter of the way across the view.
    expectNear(camera.worldToViewportPoint({-10, 0, 10}), {0.25f, 0.5f, 10});
    // Left-handed: +x is to the right of a camera looking along +z.
    EXPECT_GT(camera.worldToScreenPoint({1, 0, 5}).x, 100);
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
    Camera& camera = makeCamera({3, 4, -10});
    camera.setProjection(Projection::Orthographic);
    camera.setOrthographicSize(5);
    // The whole view is 10 high and 20 wide; one screen pixel is 0.1 world units.
    const vec3 left = camera.viewportToWorldPoint({0, 0, 0});
    const vec3 right = camera.viewportToWorldPoint({1, 0, 0});
    // Size 5 makes the view 10 high, and the 2:1 screen makes it 20 wide.
    EXPECT_NEAR(glm::distance(left, right), 20, 1e-4f);
    EXPECT_NEAR(camera.screenToWorldPoint({1, 0, 1}).x - camera.screenToWorldPoint({0, 0, 1}).x, 0.1f, 1e-5f);
    // The middle of the top edge: x stays at the camera's 3, y is 4 + 5 = 9, and a depth of 2 from
    // z -10 gives -8.
    expectNear(camera.viewportToWorldPoint({0.5f, 1, 2}), {3, 9, -8});
    // Distance does not shrink things.
    expectNear(camera.worldToScreenPoint({13, 4, 100}), {200, 50, 110});
}

TEST_F(CameraTest, ConversionsRoundTripForTurnedCamerasOfBothKinds) {
    struct Case {
        Projection projection;
        vec3 position, euler, screenPoint;
    };
    // Between them the cases cover pitch with yaw, roll alone, a yaw past 180 degrees and an
    // unturned camera, with points near the edges and one right in the corner of the screen.
    const Case cases[] = {
        {Projection::Perspective, {21, 32, -21}, {45, 315, 0}, {10, 90, 35}},
        {Projection::Perspective, {0, 0, 0}, {0, 0, 30}, {150, 20, 0.5f}},
        {Projection::Orthographic, {-5, 2, 7}, {10, 200, 0}, {33, 66, 12}},
        {Projection::Orthographic, {0, 0, 0}, {0, 0, 0}, {0, 0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "camera at " << c.position.x << "," << c.position.y << "," << c.position.z);
        Camera& camera = makeCamera(c.position, c.euler);
        camera.setProjection(c.projection);
        camera.setFieldOfView(35);
        const vec3 world = camera.screenToWorldPoint(c.screenPoint);
        // Twice the usual tolerance, since the rounding of both conversions adds up here.
        expectNear(camera.worldToScreenPoint(world), c.screenPoint, 2e-3f);
        const vec3 viewport = camera.screenToViewportPoint(c.screenPoint);
        expectNear(camera.viewportToScreenPoint(viewport), c.screenPoint);
        expectNear(camera.viewportToWorldPoint(viewport), world, 2e-3f);
        // z is the distance in front of the camera, along its view.
        EXPECT_NEAR(glm::dot(world - c.position, camera.transform().forward()), c.screenPoint.z, 2e-3f);
    }
}

TEST_F(CameraTest, RayFromTheScreenCentreRunsAlongTheView) {
    Camera& camera = makeCamera({21, 32, -21}, {45, 315, 0});
    camera.setClipPlanes(0.5f, 500);
    const Ray ray = camera.screenPointToRay({100, 50, 0});
    expectNear(ray.direction, camera.transform().forward());
    // The ray starts on the near plane, 0.5 along the view, and not at the camera's own position.
    expectNear(ray.origin, vec3{21, 32, -21} + camera.transform().forward() * 0.5f);
    // Off centre, a perspective ray passes through the point it was cast through.
    const Ray corner = camera.screenPointToRay({0, 100, 0});
    const vec3 far = camera.screenToWorldPoint({0, 100, 40});
    // The point 40 deep under the same pixel lies on the line from the eye through the ray's
    // origin, so seen from that origin it must be in the ray's direction.
    expectNear(glm::normalize(far - corner.origin), corner.direction);

    camera.setProjection(Projection::Orthographic);
    // Off centre on purpose: orthographic rays are parallel, so the direction must equal the
    // view's wherever the ray is cast.
    const Ray side = camera.viewportPointToRay({0.9f, 0.2f, 0});
    expectNear(side.direction, camera.transform().forward());
}

TEST_F(CameraTest, ViewportRectAndTargetTextureSetThePixelsConvertedTo) {
    Camera& camera = makeCamera();
    camera.setViewportRect({0.5f, 0, 0.5f, 1}); // the right half of the screen
    const ScreenRect half = camera.pixelRect();
    EXPECT_EQ((vec4{half.x, half.y, half.width, half.height}), (vec4{100, 0, 100, 100}));
    // Measured within the camera's own rectangle: (150 - 100) / 100 = 0.5 across and 25 / 100 =
    // 0.25 up.
    expectNear(camera.screenToViewportPoint({150, 25, 1}), {0.5f, 0.25f, 1});
    // 100 by 100 pixels, so the aspect comes from the rectangle and not from the 2:1 screen.
    EXPECT_NEAR(camera.aspect(), 1.0f, 1e-6f);
    camera.setViewportRect({0, 0, 1, 1});
    camera.setTargetTexture(std::make_shared<RenderTexture>(64, 32));
    // With a target texture the full view spans its 64 by 32 pixels, no longer the screen's 200 by
    // 100.
    expectNear(camera.viewportToScreenPoint({1, 1, 0}), {64, 32, 0});
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    // Made first, so that taking the first camera without looking at its tag would fail the test.
    Camera& menu = makeCamera({}, {}, "Untagged");
    Camera& first = makeCamera({}, {}, "MainCamera");
    Camera& second = makeCamera({}, {}, "MainCamera");
    EXPECT_EQ(Camera::main(), &first);
    EXPECT_EQ(Camera::all().size(), 3u);
    first.setEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    // Switching off the object must take its camera out just as disabling the component did.
    second.object().setActive(false);
    // The menu camera is still enabled, but without the tag it does not step in as main.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::all(), std::vector<Camera*>{&menu});
}

} // namespace
