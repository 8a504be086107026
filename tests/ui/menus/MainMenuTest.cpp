/*
 * Checks the rules behind the splash picture and the quality label, then the main menu's play
 * button, menu camera and sound toggle, and last how the splash title goes away. The first two
 * call plain static functions and need no world. The others build small object trees by hand and
 * step frames. Several of the components are reached through static functions that find a current
 * instance, so an object must have woken before such a call is made.
 */
#include "MenuFixture.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/UISprite.h"
#include "ui/buttons/MuteButton.h"
#include "ui/menu/MainMenuView.h"
#include "ui/menu/MenuRoot.h"
#include "ui/menu/VersionUI.h"
#include "ui/splash/SplashComponents.h"
#include "ui/splash/SplashTitleSprite.h"

namespace menutest {
namespace {

// The larger side decides, whichever way the screen is turned, and 1024 itself still gets the full
// picture. So 1024 x 600 is full, while 480 x 1023 has 1023 as its larger side and is low.
TEST(SplashSize, TheLargerScreenSideBelow1024TakesTheLowPicture) {
    struct Case {
        int width, height;
        const char* path;
    };
    for (const Case& c : {Case{1280, 720, "varno-splash"}, Case{800, 480, "varno-splash-low"},
                          Case{1024, 600, "varno-splash"}, Case{480, 1023, "varno-splash-low"}}) {
        EXPECT_EQ(SelectSplashSize::texturePathFor("varno-splash", c.width, c.height), c.path)
            << c.width << " x " << c.height;
    }
}

TEST(QualityLabel, OnlyTheTopTierReadsHigh) {
    EXPECT_EQ(QualityButton::textForTier(3), "HI-Q");
    EXPECT_EQ(QualityButton::textForTier(2), "LOW-Q");
    EXPECT_EQ(QualityButton::textForTier(1), "LOW-Q");
}

class MainMenuTest : public MenuTest {};

// A round count of 0 or less goes straight into the game, and from 1 on play leads to the shop.
// The -2 shows that the test is not for zero alone.
TEST_F(MainMenuTest, PlayGoesIntoTheFirstRoundThenThroughTheShop) {
    struct Case {
        int roundCount;
        KelvaneState to;
    };
    Kelvane& controller = makeController();
    engine::Object* menu = engine::Object::create("MainMenuView");
    MainMenuView* view = menu->addComponent<MainMenuView>();
    EXPECT_FALSE(menu->activeSelf()) << "hidden until the menu state shows it";
    for (const Case& c :
         {Case{0, KelvaneState::Game}, Case{-2, KelvaneState::Game}, Case{1, KelvaneState::Shop}}) {
        SCOPED_TRACE(c.roundCount);
        // Each case goes back to the menu first, as the press before it left for another state.
        // The 60 frames let the change finish before the next press.
        controller.changeStateTo(KelvaneState::Menu);
        step(60);
        SaveManager::saveValue(DataKeys::ROUND_COUNT, c.roundCount);
        view->UI_playButtonPressed();
        EXPECT_EQ(controller.state(), c.to);
        step(60);
    }
}

TEST_F(MainMenuTest, TheMenuCameraIsTheCanvassOwnNotThatOfACanvasInsideIt) {
    engine::Object* canvas = engine::Object::create("MenuCanvas");
    // The canvas is kept inactive until the whole tree stands, so MenuRoot does not look for its
    // camera while parts are still being added.
    canvas->setActive(false);
    canvas->addComponent<engine::UIRoot>();
    // A second UIRoot inside the canvas, made before MenuRoot and on its own layer. A search that
    // took any UIRoot in the tree could return this one's camera.
    engine::Object::create("Overlays", canvas)->addComponent<engine::UIRoot>()->setLayer(27);
    engine::Object::create("Root", canvas)->addComponent<MenuRoot>();
    canvas->setActive(true);
    ASSERT_NE(MenuRoot::getCamera(), nullptr);
    EXPECT_EQ(MenuRoot::getCamera(), canvas->getComponent<engine::UIRoot>()->camera());
}

TEST_F(MainMenuTest, TheSoundToggleSendsTheClickThenTheSwitchAndShowsItsFace) {
    makeController();
    engine::Object* mute = engine::Object::create("Mute");
    mute->setActive(false);
    engine::Object* on = engine::Object::create("On", mute);
    engine::Object* off = engine::Object::create("Off", mute);
    MuteButton* button = mute->addComponent<MuteButton>();
    button->audioOnSprite = on->addComponent<engine::UISprite>();
    button->audioOffSprite = off->addComponent<engine::UISprite>();
    auto* root = engine::Object::create("Root");
    root->setActive(false);
    auto* menuRoot = root->addComponent<MenuRoot>();
    // The button is handed over while the root is still inactive. MuteButton::show() and hide()
    // are static and take no button, so this has to be in place before they are called.
    menuRoot->muteButtonInstance = button;
    root->setActive(true);
    probe("heard");
    step();

    MuteButton::show();
    MuteButton::show(); // a second show does nothing
    EXPECT_TRUE(mute->activeSelf());
    EXPECT_TRUE(button->audioOnSprite->enabled());
    EXPECT_FALSE(button->audioOffSprite->enabled());

    // Only the events of the press itself are to be compared. Their order counts: the click is
    // sent before the sound is switched off.
    coretest::journal().clear();
    button->UI_onTogglePressed();
    EXPECT_EQ(seenBy("heard"), (std::vector<PEvent>{PEvent::EffectAudio, PEvent::ToggleAudioOff}));
    EXPECT_FALSE(button->audioOnSprite->enabled());
    EXPECT_TRUE(button->audioOffSprite->enabled());

    MuteButton::hide();
    MuteButton::hide();
    EXPECT_FALSE(mute->activeSelf());
    MuteButton::show();
    EXPECT_TRUE(button->audioOffSprite->enabled()) << "the stored mute comes back with it";
    EXPECT_FALSE(button->audioOnSprite->enabled());
}

} // namespace
} // namespace menutest

namespace menutest {
namespace {

class SplashTitleTest : public MenuTest {};

// The checks fall at about 0.15, 0.32, 0.48 and 0.54 s of game time: half shrunk, fully shrunk,
// still alive, gone.
TEST_F(SplashTitleTest, TheTitleShrinksAwayAndGoesOnGameTime) {
    for (const float timeScale : {1.0f, 0.5f}) {
        SCOPED_TRACE(timeScale);
        engine::Time::setTimeScale(timeScale);
        engine::Object* title = engine::Object::create("Title");
        title->addComponent<engine::UITexture>();
        // The Ref turns false once the object is destroyed, which the raw pointer can't show.
        // After that point title must not be used.
        const engine::Ref<engine::Object> alive = title;
        title->addComponent<SplashTitleSprite>()->sprite = title->getComponent<engine::UITexture>();
        SplashTitleSprite::animateOnceAndDestroy();
        // Dividing by the time scale turns game time into frames to step. At 0.5 the 0.15 s become
        // 0.3 s, or 18 frames that each count half.
        stepSeconds(0.15f / timeScale);
        const float half = title->transform().localScale().x;
        EXPECT_LT(half, 0.9f);
        EXPECT_GT(half, 0.1f);
        stepSeconds(0.17f / timeScale);
        EXPECT_LT(title->transform().localScale().x, 0.01f) << "shrunk after 0.3 s";
        stepSeconds(0.16f / timeScale);
        EXPECT_TRUE(alive) << "still there before 0.51 s";
        stepSeconds(0.06f / timeScale);
        EXPECT_FALSE(alive) << "gone after 0.51 s";
        EXPECT_EQ(SplashTitleSprite::current(), nullptr);
    }
    // The time scale is global, so it is set back for the tests that follow.
    engine::Time::setTimeScale(1);
}

} // namespace

TEST_F(SplashTitleTest, ThePictureUnderTheTitleStaysUntilTheNextScreenIsUp) {
    // The splash as the menu canvas holds it: the picture, and the title over it.
    engine::Object* splash = engine::Object::create("Splash");
    engine::Object* picture = engine::Object::create("Picture");
    engine::Object* title = engine::Object::create("Title");
    picture->transform().setParent(&splash->transform(), false);
    title->transform().setParent(&splash->transform(), false);
    picture->addComponent<engine::UITexture>();
    title->addComponent<engine::UITexture>();
    const engine::Ref<engine::Object> titleAlive = title, pictureAlive = picture;
    // The component sits on the parent and its sprite on a child, so only the title shrinks and
    // goes at 0.51 s. The picture stays with the splash, which goes later, between about 1.03 and
    // 1.13 s.
    splash->addComponent<SplashTitleSprite>()->sprite = title->getComponent<engine::UITexture>();
    SplashTitleSprite::animateOnceAndDestroy();
    stepSeconds(0.32f);
    EXPECT_LT(title->transform().localScale().x, 0.01f);
    EXPECT_FLOAT_EQ(picture->transform().localScale().x, 1) << "the picture does not shrink";
    stepSeconds(0.22f);
    EXPECT_FALSE(titleAlive) << "the title is gone after 0.51 s";
    EXPECT_TRUE(pictureAlive);
    // The next state is entered 0.5 s after the game leaves the splash: the picture is still up.
    stepSeconds(0.5f);
    EXPECT_TRUE(pictureAlive);
    stepSeconds(0.1f);
    EXPECT_FALSE(pictureAlive);
}

} // namespace menutest
