// The shipped menu canvas, built from the game's own content: the names the drive tool taps, the
// paths the code looks up, and the wiring between its parts.
#include "MenuFixture.h"
#include "app/Game.h"
#include "core/persistence/SaveManager.h"
#include "engine/resources/Template.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "ui/back/BackStack.h"
#include "ui/coinview/CoinView.h"
#include "ui/menu/MainMenuView.h"
#include "ui/menu/MenuRoot.h"
#include "ui/pause/PauseModule.h"
#include "ui/pause/PauseView.h"
#include "ui/results/ResultDoubleLabel.h"

namespace menutest {
namespace {

// Builds a new canvas from the shipped template for each test, so a renamed object or a lost
// reference in the content fails here.
class MenuCanvasTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Registration comes before the template is loaded and instantiated, so that the component
        // types it names are known by then.
        Game::registerEverything();
        // Points the resources at the game's own content, which Template::load below reads from.
        engine::Resources::setRoot(KRAAKEL_RESOURCES_DIR);
        const auto canvasTemplate = engine::Template::load("Menu/MenuCanvas");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use canvas
        // without checking it.
        ASSERT_NE(canvasTemplate, nullptr);
        canvas = canvasTemplate->instantiate();
        canvas->setName("MenuCanvas"); // as the game scene's include names it
        step(2);
    }
    engine::Object* canvas = nullptr;
};

// Paths start at the canvas. Missions and DailyWord are listed twice because the main menu and the
// pause menu each have their own.
TEST_F(MenuCanvasTest, EveryNamedButtonIsThereAndTappable) {
    for (const char* path : {"MainMenuView/Anchor_Bottom/Play", "MainMenuView/Anchor_Bottom/Missions",
                             "MainMenuView/Anchor_Bottom/DailyWord", "MainMenuView/Anchor_TopLeft/Quality",
                             "Anchor_TopRight/Mute", "Anchor_BottomLeft/Back", "Anchor_BottomRight/Forward",
                             "PauseMenu/Anchor_TopRight/Pause", "PauseMenu/Anchor_Center/PausePanel/Resume",
                             "PauseMenu/Anchor_Center/Restart", "PauseMenu/Anchor_Center/Exit",
                             "PauseMenu/Anchor_Center/Missions", "PauseMenu/Anchor_Center/DailyWord"}) {
        const engine::Object* button = canvas->find(path);
        // Stops at the first missing path, since the next line would go through a null pointer.
        ASSERT_NE(button, nullptr) << path;
        EXPECT_NE(button->getComponent<engine::UIButton>(), nullptr) << path;
    }
}

// Covers the parts that other code reaches through static getters and instances. CoinView and
// MainMenuView must be registered even though their objects are inactive.
TEST_F(MenuCanvasTest, TheRootHandsOutItsPartsAndTheLookedUpPathsResolve) {
    MenuRoot* root = MenuRoot::instanceObject();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(MenuRoot::getBackButtonCachedInstance(), nullptr);
    EXPECT_NE(MenuRoot::getForwardButtonCachedInstance(), nullptr);
    EXPECT_NE(root->getMuteButtonInstance(), nullptr);
    EXPECT_NE(MenuRoot::getCamera(), nullptr);
    EXPECT_NE(ScreenDimmer::instance.get(), nullptr);
    EXPECT_NE(ScreenFlasher::instance.get(), nullptr);
    EXPECT_NE(ScreenBorderFlasher::instance.get(), nullptr);
    EXPECT_NE(MainMenuView::getAvatarParentTransform(), nullptr);
    ASSERT_NE(CoinView::instance(), nullptr) << "the counter is handed over at creation";
    EXPECT_FALSE(CoinView::instance()->object().activeSelf());
    EXPECT_NE(MainMenuView::instance(), nullptr);
    EXPECT_FALSE(MainMenuView::instance()->object().activeSelf()) << "hidden until the menu state";
    // This path is looked up from the world and not from the canvas, so the name given to the
    // canvas in SetUp can matter to it.
    const engine::Object* pauseMenu = engine::World::current().find(PauseModule::PauseViewPath);
    ASSERT_NE(pauseMenu, nullptr);
    EXPECT_NE(pauseMenu->getComponent<PauseView>(), nullptr);
}

// The results follow the view: nothing is shown before ShowView(), something is after two frames,
// and HideView(false) clears it at once, with no frame in between.
TEST_F(MenuCanvasTest, TheMainMenuBringsTheResultsAndTakesThemAway) {
    MainMenuView* view = MainMenuView::instance();
    const engine::Object* last =
        canvas->find("MainMenuView/Anchor_Center/Mid_Root/Avatar_ja_liitutaulu/Results/Last");
    ASSERT_NE(last, nullptr);
    auto* results = last->getComponent<ResultDoubleLabel>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->shown(), nullptr);
    view->ShowView();
    step(2);
    EXPECT_NE(results->shown(), nullptr) << "the last round's turns start with the view";
    view->HideView(false);
    EXPECT_EQ(results->shown(), nullptr);
}

TEST_F(MenuCanvasTest, TheBackKeyClosesTheMissionsViewOpenedFromTheMainMenu) {
    ASSERT_NE(MainMenuView::instance(), nullptr);
    MainMenuView::instance()->missionButtonPressed();
    ASSERT_TRUE(MenuRoot::isMissionsViewShown());
    // Raises the back key's event directly, so no key input or BackStack component is involved.
    // The second raise shows that the closed view neither opens again nor reacts.
    BackStack::onPressEvent.raise();
    EXPECT_FALSE(MenuRoot::isMissionsViewShown());
    BackStack::onPressEvent.raise();
    EXPECT_FALSE(MenuRoot::isMissionsViewShown()) << "a closed view does not answer the key";
}

TEST_F(MenuCanvasTest, TheResultsHeadingNamesWhetherTheSpotShowsCoinsOrTheScore) {
    // The values are saved before ShowView() starts the turns, and the 54 coins come back in the
    // label as $54.
    SaveManager::saveValue("LastScore", 4000);
    SaveManager::saveValue("LastCoins", 54);
    const engine::Object* last =
        canvas->find("MainMenuView/Anchor_Center/Mid_Root/Avatar_ja_liitutaulu/Results/Last");
    ASSERT_NE(last, nullptr);
    const auto* heading = last->find("Caption")->getComponent<engine::UILabel>();
    // The mode is static and is set before the view is shown, as it decides which of the two
    // values comes first.
    ResultDoubleLabel::displayMode = ResultLabelOption::CoinsThenScoreSlamBothRollScore; // after a round
    MainMenuView::instance()->ShowView();
    stepSeconds(1.2f);
    EXPECT_EQ(last->find("Coins")->getComponent<engine::UILabel>()->text(), "$54");
    EXPECT_EQ(heading->text(), "COINS") << "the coins slam in first";
    // Together with the 1.2 s before it this makes 2.6 s, by which time the score has taken over
    // from the coins.
    stepSeconds(1.4f);
    EXPECT_EQ(heading->text(), "LAST ROUND") << "then the score rolls up";
    bool coinsAgain = false;
    // Looks at the heading on every frame for up to 240 frames, or 4 s, and stops at the first
    // COINS. The exact length of a turn is left open; only its coming back is required.
    for (int frame = 0; frame < 4 * 60 && !coinsAgain; ++frame) {
        step();
        coinsAgain = heading->text() == "COINS";
    }
    EXPECT_TRUE(coinsAgain) << "and the two go on taking turns";
}

} // namespace
} // namespace menutest
