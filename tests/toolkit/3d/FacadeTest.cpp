// The 3D facade: its template library, clones by name, raw templates, the camera's pixel size
// and destruction by message.
#include "ToolkitWorld.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "toolkit/facade3d/T3D.h"
#include "toolkit/motion/DestroyMessages.h"
#include "toolkit/motion/RotateThis.h"
#include "toolkit/motion/SineFloater.h"

#include <cmath>
#include <string>

using engine::vec3;

namespace {

// Collects the warnings logged during a test, so that a refused name can be checked by its message
// as well as by the null result.
class Facade : public ToolkitWorld {
protected:
    Facade() {
        useTestResources();
        // The sink captures this fixture, so the destructor has to remove it; otherwise the log
        // would go on calling into a destroyed object.
        m_sink = engine::log::addSink([this](engine::log::Level level, std::string_view text) {
            if (level == engine::log::Level::Warning) warnings.emplace_back(text);
        });
    }
    ~Facade() override { engine::log::removeSink(m_sink); }

    std::vector<std::string> warnings;

private:
    int m_sink = 0;
};

// Positions and angles pass through quaternions and transforms, so they are compared by distance
// rather than exactly.
bool near(vec3 a, vec3 b) {
    return glm::length(a - b) < 1e-4f;
}

TEST_F(Facade, AnUnknownNameOrAnEmptyLibraryGivesNothingAndAWarning) {
    // This name does exist in the library loaded on the next line, so the refusal here comes from
    // the library being empty.
    EXPECT_EQ(T3D::instantiate("Sparkle"), nullptr) << "before the library is loaded";
    T3D::setResources("T3D");
    EXPECT_EQ(T3D::instantiate("Comet"), nullptr);
    EXPECT_EQ(T3D::instantiateRaw("Comet"), nullptr);
    // Comparing the whole list also shows that each failed call warns exactly once and that
    // loading the library adds no warning.
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"Can't instantiate prefab \"Sparkle\": not found in library!",
                                        "Can't instantiate prefab \"Comet\": not found in library!",
                                        "Can't instantiate prefab \"Comet\": not found in library!"}));
}

TEST_F(Facade, ACloneIsNamedAsAskedAndStandsWhereItsTemplateDoesUnlessPlaced) {
    T3D::setResources("T3D");
    engine::Object* asIs = T3D::instantiate("Sparkle");
    ASSERT_NE(asIs, nullptr);
    EXPECT_EQ(asIs->name(), "Sparkle");
    // No position or rotation was passed, so these values are the template's own.
    EXPECT_TRUE(near(asIs->transform().position(), {1, 2, 3}));
    EXPECT_TRUE(near(asIs->transform().eulerAngles(), {0, 90, 0}));
    EXPECT_NE(asIs->getComponent<RotateThis>(), nullptr);

    const engine::quat turned = engine::eulerToQuat({0, 0, 45});
    engine::Object* placed = T3D::instantiate("Sparkle", vec3{5, 0, 0}, turned);
    EXPECT_TRUE(near(placed->transform().position(), {5, 0, 0}));
    EXPECT_TRUE(near(placed->transform().eulerAngles(), {0, 0, 45}));
    engine::Object* movedOnly = T3D::instantiate("Sparkle", vec3{0, 1, 0});
    EXPECT_TRUE(near(movedOnly->transform().eulerAngles(), {0, 90, 0})) << "keeps the template's rotation";
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Facade, RawTemplatesAreLoadedPerCallAndStayOutOfTheLibrary) {
    T3D::setResources("T3D");
    engine::Object* avatar = T3D::instantiateRaw("Avatar");
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->name(), "Avatar");
    EXPECT_TRUE(near(avatar->transform().position(), {0, -1, 0}));
    // The raw call above found this name, yet the library still doesn't know it: loading a raw
    // template doesn't add it for later calls.
    EXPECT_EQ(T3D::instantiate("Avatar"), nullptr);
}

TEST_F(Facade, SafeDestroyReachesOnlyWhatAnswersTheMessage) {
    T3D::setResources("T3D");
    engine::Ref<engine::Object> sparkle(T3D::instantiate("Sparkle"));
    T3D::safeDestroy(sparkle);
    // The caller's reference is emptied whether or not the object goes; here the object itself
    // survives.
    EXPECT_EQ(sparkle, nullptr) << "the reference is cleared";
    rest();
    EXPECT_NE(world->find("Sparkle"), nullptr) << "nothing on it answers \"destroy\", so it stays";

    engine::Ref<engine::Object> note(T3D::instantiate("PostIt", vec3{10, 0, 0}));
    // The plain pointer is taken beforehand because safeDestroy clears the reference. It stays
    // usable since the root is only moved, not destroyed.
    engine::Object* noteObject = note.get();
    T3D::safeDestroy(note);
    // Checked before any frame runs, so the message is delivered within the call: the root goes
    // from (10, 0, 0) to (10, 4, 0).
    EXPECT_TRUE(near(noteObject->transform().position(), {10, 4, 0})) << "the root moved to the pin";
    rest();
    EXPECT_NE(world->find("PostIt"), nullptr);
    EXPECT_EQ(world->find("PostIt/Glue"), nullptr) << "the glue destroyed itself at once";
    EXPECT_NE(world->find("PostIt/Pin"), nullptr) << "the pin only moved its root";

    engine::Ref<engine::Object> empty;
    // An empty reference must be accepted; reaching the end of the test is the whole check.
    T3D::safeDestroy(empty);
}

TEST_F(Facade, TheFactoriesMakeSpinnersAndFloaters) {
    engine::Object& coin = *engine::Object::create("Coin");
    T3D::makeRotating(coin, {0, 90, 0});
    T3D::makeFloating(coin, {0, 0.5f, 0}, 3);
    EXPECT_EQ(coin.getComponent<RotateThis>()->rotationSpeed, (vec3{0, 90, 0}));
    EXPECT_EQ(coin.getComponent<SineFloater>()->power, (vec3{0, 0.5f, 0}));
    EXPECT_EQ(coin.getComponent<SineFloater>()->speed, 3);
    engine::Object& still = *engine::Object::create("Still");
    T3D::makeRotating(still, {0, 90, 0});
    // Four steps of a quarter second at 90 degrees a second add up to 90 degrees. A separate
    // object is used so that the coin's floating plays no part.
    for (int i = 0; i < 4; ++i)
        world->step(0.25f, false);
    EXPECT_TRUE(near(still.transform().eulerAngles(), {0, 90, 0})) << "90 degrees a second for a second";
}

TEST_F(Facade, APixelsWorldWidthFollowsTheCamera) {
    camera->setProjection(engine::Projection::Orthographic);
    camera->setOrthographicSize(3.6f); // 7.2 units high, so 12.8 wide on 1280 by 720
    // The view is 7.2 units high on 720 pixels, so a pixel is 0.01 units wide. The distance of 5
    // doesn't enter into it, as an orthographic view has the same size at any depth.
    EXPECT_NEAR(T3D::GetPixelWordlWidth(5), 0.01f, 1e-5f);
    camera->setProjection(engine::Projection::Perspective);
    const float at10 = T3D::GetPixelWordlWidth(10);
    EXPECT_NEAR(T3D::GetPixelWordlWidth(20), 2 * at10, 1e-5f) << "twice as far, twice as wide";
    // In perspective, the view's height at distance 10 is 2 * 10 * tan(30 degrees), about 11.547
    // units, and 720 pixels of the returned width must span exactly that.
    EXPECT_NEAR(at10 * 720, 2 * 10 * std::tan(30 * engine::DegToRad), 1e-3f);
}

} // namespace
