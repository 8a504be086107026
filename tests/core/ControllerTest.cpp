// The controller itself: the screen-scale figures it fixes at creation and before its first
// frame, and the flushes when the application leaves or quits.
#include "CoreFixture.h"
#include "core/persistence/SaveManager.h"
#include "engine/render/Camera.h"

using namespace coretest;

namespace {

// One row of input and expected figures. Only x and y of backButton are compared, and x also gives
// the go button's place, mirrored. The type shares its name with engine::Screen, hence the
// qualified call in the test.
struct Screen {
    const char* name;
    int width, height;
    float uiWidth, uiHeight, scaleFactor, orthographicSize;
    engine::vec3 backButton;
};

class ScreenScale : public CoreTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(ScreenScale, FiguresFollowTheScreenAndItsWideCorrection) {
    const Screen s = GetParam();
    // Replaces the fixture's 1280x720 and must come before makeController, which fixes the figures
    // from the size it finds.
    engine::Screen::setSize(s.width, s.height);
    // For 1280x720 this is 1.25; once the controller is there the wide correction brings it to
    // 1.25 x 27/32, about 1.055.
    EXPECT_FLOAT_EQ(Kelvane::screenScaleFactor(), std::max(s.width, s.height) / 1024.0f)
        << "before any controller, the plain figure";
    makeController();
    EXPECT_FLOAT_EQ(Kelvane::uiWidth(), s.uiWidth);
    EXPECT_FLOAT_EQ(Kelvane::uiHeight(), s.uiHeight);
    EXPECT_NEAR(Kelvane::screenScaleFactor(), s.scaleFactor, 1e-5f);
    EXPECT_NEAR(Kelvane::screenInverseScaleFactor(), 1 / s.scaleFactor, 1e-5f);
    // The camera size and the button positions are read only after a frame, the interface size and
    // scale straight after creation.
    frames(1);
    EXPECT_NEAR(Kelvane::orthographicSize2D(), s.orthographicSize, 1e-3f);
    EXPECT_NEAR(Kelvane::backButtonPosition().x, s.backButton.x, 1e-2f);
    EXPECT_NEAR(Kelvane::backButtonPosition().y, s.backButton.y, 1e-3f);
    EXPECT_NEAR(Kelvane::goButtonPosition().x, -s.backButton.x, 1e-2f);
}

// The rows hang together. The orthographic size is half the screen height over the scale factor:
// 384 / 1 for 1024x768, 640 / 1.25 = 512 for the portrait. The back button lies 55 in from the
// left edge of that view and 60 up from its bottom: the portrait is 288 wide to each side, giving
// 55 - 288 = -233 and 60 - 512 = -452. Wide screens share a 960x640 interface; the others keep
// their own size. A new row has to keep these relations.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenScale,
                         ::testing::Values(
                             // 16:9 at any width: corrected by 1.5 x 9/16 = 27/32.
                             Screen{"Wide1920x1080",
                                    1920,
                                    1080,
                                    960,
                                    640,
                                    1920 / 1024.0f * 27 / 32,
                                    1024 / 3.0f,
                                    {55 - 512.0f * 32 / 27, 60 - 1024 / 3.0f, 0}},
                             Screen{"Wide1280x720",
                                    1280,
                                    720,
                                    960,
                                    640,
                                    1280 / 1024.0f * 27 / 32,
                                    1024 / 3.0f,
                                    {55 - 512.0f * 32 / 27, 60 - 1024 / 3.0f, 0}},
                             // 16:10: the single-precision quotient lands just above 1.6, so it is wide.
                             Screen{"Wide16by10",
                                    1280,
                                    800,
                                    960,
                                    640,
                                    1280 / 1024.0f * 15 / 16,
                                    1024 / 3.0f,
                                    {55 - 512.0f * 16 / 15, 60 - 1024 / 3.0f, 0}},
                             Screen{"Narrow1024x768", 1024, 768, 1024, 768, 1, 384, {-457, -324, 0}},
                             // Portrait never takes the wide path; the larger side sets the scale.
                             Screen{"Portrait720x1280", 720, 1280, 720, 1280, 1.25f, 512, {-233, -452, 0}}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// Both cameras are created before the controller, because uiCamera and ui3DCamera are asked for
// straight after it, with no frame between.
TEST_F(CoreTest, TheCamerasAreTakenAndThe2DCameraIsSizedBeforeTheFirstFrame) {
    engine::Object* flat = engine::Object::create("Main Camera");
    flat->setTag("MainCamera");
    auto* camera = flat->addComponent<engine::Camera>();
    camera->setProjection(engine::Projection::Orthographic);
    engine::Object* deep = engine::Object::create("Main Camera 3D");
    auto* camera3D = deep->addComponent<engine::Camera>();
    makeController();
    EXPECT_EQ(Kelvane::uiCamera(), camera);
    EXPECT_EQ(Kelvane::ui3DCamera(), camera3D);
    frames(1);
    EXPECT_NEAR(camera->orthographicSize(), 1024 / 3.0f, 1e-3f);
    // Full height times the aspect: 682.67 x 16/9 is about 1213.6 units across, or 0.948 units for
    // each of the 1280 pixels.
    const float viewWidth = 2 * (1024 / 3.0f) * 1280 / 720;
    EXPECT_NEAR(Kelvane::worldWidth2D(), viewWidth, 1e-2f);
    EXPECT_NEAR(Kelvane::pixelWorldWidth(), viewWidth / 1280, 1e-4f);
    const engine::vec3 onScreen =
        Kelvane::ConvertT3DtoT2DPoint(camera3D->viewportToWorldPoint({0.5f, 0.5f, 10}));
    EXPECT_NEAR(onScreen.x, 0, 1e-2f) << "the middle of the 3D view is the middle of the 2D layer";
    EXPECT_NEAR(onScreen.y, 0, 1e-2f);
}

// The resume is tried first, while a change is waiting, to show that it leaves the change
// unflushed; only then does the pause write it out.
TEST_F(CoreTest, TheStoreIsFlushedWhenTheApplicationLeavesAndWhenItQuits) {
    makeController();
    auto& store = engine::Stores::preferences();
    SaveManager::saveValue("Coins", 5);
    world->applicationPaused(false);
    EXPECT_TRUE(store.hasUnflushedChanges()) << "coming back does nothing";
    world->applicationPaused(true);
    EXPECT_FALSE(store.hasUnflushedChanges());
    // Makes the store dirty again; without a new change the check after quitting would pass even
    // if quitting flushed nothing.
    SaveManager::saveValue("Coins", 6);
    world->applicationQuitting();
    EXPECT_FALSE(store.hasUnflushedChanges());
}

} // namespace
