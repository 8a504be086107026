#include "MenuFixture.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/widgets/UISprite.h"
#include "ui/buttons/MuteButton.h"
#include "ui/menu/MainMenuView.h"
#include "ui/menu/MenuRoot.h"
#include "ui/menu/VersionUI.h"
#include "ui/splash/SplashComponents.h"

namespace menutest {
namespace {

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
        controller.changeStateTo(KelvaneState::Menu);
        step(60);
        SaveManager::saveValue(DataKeys::ROUND_COUNT, c.roundCount);
        view->UI_playButtonPressed();
        EXPECT_EQ(controller.state(), c.to);
        step(60);
    }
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
    menuRoot->muteButtonInstance = button;
    root->setActive(true);
    probe("heard");
    step();

    MuteButton::show();
    MuteButton::show(); // a second show does nothing
    EXPECT_TRUE(mute->activeSelf());
    EXPECT_TRUE(button->audioOnSprite->enabled());
    EXPECT_FALSE(button->audioOffSprite->enabled());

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
