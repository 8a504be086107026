// The main menu's personal best through a round: the old best fades in as the menu opens, the
// new one is slammed in only at the fanfare, and a first launch shows none. And the avatar's
// eyewear: the outfit's glasses at every menu, star shades at a record fanfare.
#include "RoundFixture.h"
#include "core/persistence/DataKeys.h"
#include "engine/widgets/UILabel.h"
#include "progression/avatar/AvatarAccessoryModule.h"
#include "progression/avatar/AvatarHead.h"
#include "progression/leaderboards/LeaderboardsModule.h"
#include "toolkit/facade3d/T3D.h"
#include "ui/menu/MainMenuView.h"
#include "ui/results/ResultBestLabel.h"

using namespace engine;
using namespace roundtest;

namespace {

// Follows two displays of the menu through the events of a round. The best score goes from the
// store to the leaderboards module and from there to a label: ResetScores takes over the stored
// value, NewHighScore marks a record as pending, and a Fanfare event then shows it. The avatar's
// glasses come from the stored outfit at each EnterMenu and can be replaced by a Fanfare event.
// Both fixtures build the few scene objects the modules look for by hand, and the cases change
// stored values before sending the event that reads them.
class PersonalBest : public RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        Object* menu = Object::create("MainMenuView");
        view = menu->addComponent<MainMenuView>();
        Object* best = Object::create("Best", menu);
        text = best->addComponent<UILabel>();
        label = best->addComponent<ResultBestLabel>();
        label->scoreLabel = text;
        view->hiScoreLabel = label;
    }
    static void fanfare(int level) { Kelvane::dispatchEvent(IntPEventObject{PEvent::Fanfare, level}); }
    static LeaderboardsModule* board() { return module<LeaderboardsModule>(); }
    MainMenuView* view = nullptr;
    UILabel* text = nullptr;
    ResultBestLabel* label = nullptr;
};

TEST_F(PersonalBest, TheNewBestWaitsForTheFanfare) {
    // Saved as a 64-bit value, as the later score of 98,765,432,109 is beyond what 32 bits can
    // hold.
    SaveManager::saveValue(DataKeys::HIGHSCORE, int64_t{1500});
    send(PEvent::ResetScores);
    send(PEvent::ExitMenu);
    send(PEvent::EnterGame);
    // The store already has the new best when the menu opens, yet the label must show 1500 until
    // the fanfare.
    SaveManager::saveValue(DataKeys::HIGHSCORE, int64_t{98765432109});
    send(PEvent::NewHighScore);
    send(PEvent::EnterMenu);
    view->ShowView();
    run(0.5f);
    EXPECT_EQ(text->text(), "1500") << "the old best opens the menu";
    EXPECT_TRUE(text->enabled());

    fanfare(5);
    EXPECT_EQ(text->text(), "98765432109") << "no grouping, all 64 bits";
    EXPECT_FALSE(board()->isNewHighScorePending());
    // A second fanfare with no record pending must leave the shown best as it is.
    fanfare(5);
    EXPECT_EQ(board()->shownHighScore(), "98765432109");
}

TEST_F(PersonalBest, OnlyARecordRoundChangesTheLabel) {
    struct Case {
        bool record;
        int level;
        const char* shown;
    };
    // Level 5 without a record changes nothing, while a record shows even at level 0. So the
    // NewHighScore event decides, not the fanfare's level.
    for (const Case& c : {Case{false, 3, "10"}, Case{false, 5, "10"}, Case{true, 0, "20"}}) {
        SaveManager::saveValue(DataKeys::HIGHSCORE, int64_t{10});
        send(PEvent::ResetScores);
        send(PEvent::ExitMenu);
        send(PEvent::EnterGame);
        // Stored in all three cases, so a label still at 10 shows that the menu and the fanfare do
        // not simply read the store again.
        SaveManager::saveValue(DataKeys::HIGHSCORE, int64_t{20});
        if (c.record) send(PEvent::NewHighScore);
        send(PEvent::EnterMenu);
        fanfare(c.level);
        EXPECT_EQ(text->text(), c.shown) << c.record << " " << c.level;
        send(PEvent::ExitMenu);
        EXPECT_FALSE(board()->isNewHighScorePending()) << "leaving the menu forgets the record";
    }
}

TEST_F(PersonalBest, TheFirstLaunchShowsNoBestAndAResetShowsTheStoredOne) {
    SaveManager::saveValue(DataKeys::ROUND_COUNT, 0);
    // The label is switched off by hand first, so finding it still off shows that the menu did not
    // start to fade it in.
    text->setEnabled(false);
    send(PEvent::EnterMenu);
    run(0.5f);
    EXPECT_FALSE(text->enabled());

    SaveManager::saveValue(DataKeys::HIGHSCORE, int64_t{700});
    send(PEvent::ResetScores);
    // The second reset goes from 700 down to 0, so the shown best follows the store even when it
    // falls, and zero is written out as text.
    SaveManager::saveValue(DataKeys::HIGHSCORE, int64_t{0});
    send(PEvent::ResetScores);
    EXPECT_EQ(text->text(), "0");
    send(PEvent::ExitMenu);
    EXPECT_EQ(text->text(), "0") << "leaving the menu keeps the reset best";
}

// Sets up an avatar with a head for the glasses to hang on, and three glasses templates with the
// same offset. The templates must be written before an event asks for one by name.
class AvatarEyewear : public RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        for (const char* name : {"Defaultshades", "StarShades", "EyewearJock"})
            write(std::string("T3D/") + name + ".yaml", "position: [1, 2, 0]\ncomponents: []\n");
        T3D::setResources("T3D");
        Object* avatar = Object::create("Avatar");
        head = Object::create("Head", avatar);
        avatar->addComponent<AvatarHead>()->headTransform = head;
    }
    static void fanfare(int level) { Kelvane::dispatchEvent(IntPEventObject{PEvent::Fanfare, level}); }
    static AvatarAccessoryModule* accessories() { return module<AvatarAccessoryModule>(); }
    static Object* glasses() { return accessories()->getCurrentAccessory(AccessoryCategory::Glasses); }
    Object* head = nullptr;
};

TEST_F(AvatarEyewear, EachMenuPutsOnTheOutfitsGlassesAndARecordTheStarShades) {
    struct Case {
        int outfit;
        const char* glasses; // nullptr: none
    };
    // The cases run in one scene, so each starts with the previous pair on. Outfit 3 comes after a
    // pair was worn and so checks that it is taken off, and outfit 6 then puts one on a bare head.
    for (const Case& c : {Case{0, "Defaultshades"}, Case{1, "Defaultshades"}, Case{3, nullptr},
                          Case{6, "EyewearJock"}, Case{9, "Defaultshades"}}) {
        SCOPED_TRACE(c.outfit);
        SaveManager::saveValue(DataKeys::OUTFIT_SELECTED, c.outfit);
        send(PEvent::EnterMenu);
        run(0.1f);
        if (!c.glasses) {
            EXPECT_EQ(glasses(), nullptr);
            continue;
        }
        ASSERT_NE(glasses(), nullptr);
        EXPECT_EQ(glasses()->name(), c.glasses);
        EXPECT_EQ(glasses()->parent(), head);
        EXPECT_EQ(glasses()->transform().localPosition(), vec3(1, 2, 0))
            << "the template's offset, on the head";
    }
    SaveManager::saveValue(DataKeys::OUTFIT_SELECTED, 1);
    // Puts the default pair back on, since the last case of the loop must not decide what the
    // fanfares start from.
    send(PEvent::EnterMenu);
    fanfare(3);
    EXPECT_EQ(glasses()->name(), "Defaultshades") << "coins alone change nothing";
    EXPECT_TRUE(accessories()->isCategoryFree(AccessoryCategory::Hat)) << "hats are never worn";
    fanfare(5);
    // Lets some frames pass, so that the replaced pair has left the head before its children are
    // counted.
    run(0.1f);
    ASSERT_NE(glasses(), nullptr);
    EXPECT_EQ(glasses()->name(), "StarShades");
    EXPECT_EQ(head->transform().children().size(), 1u) << "the old pair came off";
    EXPECT_TRUE(accessories()->isCategoryFree(AccessoryCategory::Hat));
}

TEST_F(AvatarEyewear, WithoutTheAvatarNothingIsPutOn) {
    // Destroys the whole avatar, head included, and runs some frames so that it is gone before the
    // menu opens.
    destroy(head->parent());
    run(0.1f);
    send(PEvent::EnterMenu);
    EXPECT_EQ(glasses(), nullptr);
    // Looks through the world as well, because a pair created without a head to hang on could lie
    // loose in the scene while the module reports none.
    EXPECT_EQ(World::current().find("Defaultshades"), nullptr);
}

} // namespace
