// The daily-word dialog's day stamps: done before the streak's day, active on it, future after,
// and a streak longer than the row shows every stamp done but the last, which stays active; a
// day won or a streak broken as the stamps show it. Opened over the main menu with the real
// daily word: its texts before and after the word is complete, and the back key, which closes it
// without the quit question and gives back the quitting and the touches it took.
#include "CoreFixture.h"
#include "MenuFixture.h"
#include "core/persistence/SaveManager.h"
#include "engine/platform/Device.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "progression/ProgressionComponents.h"
#include "progression/daily/DailyChallengeModule.h"
#include "ui/back/QuitConfirmation.h"
#include "ui/daily/DailyChallengeDialog.h"
#include "ui/menu/MainMenuView.h"
#include "ui/menu/MenuRoot.h"

using namespace engine;

namespace {

// Builds the dialog with a row of five stamps and no menu around it, and reads the result from the
// colours of the stamps' faces.
class DailyWordDialog : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Object* root = Object::create("DailyWordDialog");
        // The row is built while the root is inactive, so the dialog and its stamps become active
        // with all their links set. A stamp's place in DayStamps is its day, counted from 0.
        root->setActive(false);
        dialog = root->addComponent<DailyChallengeDialog>();
        for (int i = 0; i < 5; ++i) {
            Object* day = Object::create("Day" + std::to_string(i), root);
            Object* face = Object::create("Face", day);
            faces.push_back(face->addComponent<UISprite>());
            auto* stamp = day->addComponent<DayStamp>();
            stamp->BGSprite_OBJ = face;
            stamp->ObjectRoot = day;
            stamp->DailyChallenge_MAIN_script = dialog;
            dialog->DayStamps.emplace_back(stamp);
        }
        root->setActive(true);
    }
    /// Each stamp's state by its colour: D done, A active, F future.
    std::string states() const {
        std::string out;
        for (const UISprite* face : faces) {
            const Color c = face->color();
            // The comparison is exact, so a face in the middle of a flash matches none of the
            // three colours and reads as a question mark.
            out += c == dialog->Color_Done     ? 'D'
                   : c == dialog->Color_Active ? 'A'
                   : c == dialog->Color_Future ? 'F'
                                               : '?';
        }
        return out;
    }
    DailyChallengeDialog* dialog = nullptr;
    std::vector<UISprite*> faces;
};

TEST_F(DailyWordDialog, TheStampsFollowTheStreak) {
    struct Case {
        int streak;
        const char* states;
    };
    // With a streak of 2, days 0 and 1 are done, day 2 is active and the rest are future. The
    // active day stops at index 4, so a streak of 7 looks the same as one of 4.
    for (const Case& c : {Case{0, "AFFFF"}, Case{2, "DDAFF"}, Case{4, "DDDDA"}, Case{7, "DDDDA"}}) {
        dialog->setDaysCompleted(c.streak);
        EXPECT_EQ(states(), c.states) << c.streak;
    }
}

TEST_F(DailyWordDialog, AWinMovesTheActiveDayOnAndAMissStartsTheRowAgain) {
    dialog->setDaysCompleted(0);
    // Held by reference, so the checks below read the scale as it is at that moment and not as it
    // was before the win.
    const Transform& firstDay = dialog->DayStamps[0]->ObjectRoot->transform();
    dialog->DailyChallengeCompleted();
    frames(3);
    EXPECT_EQ(dialog->currentDay(), 1);
    EXPECT_EQ(states(), "?AFFF") << "the won day flashes first";
    EXPECT_NE(firstDay.localScale(), vec3(1)) << "and is punched";
    // 3 + 40 frames are about 0.7 s, past the half second of the flash. The size takes longer to
    // settle and is checked after another 60 frames.
    frames(40);
    EXPECT_EQ(states(), "DAFFF") << "and settles done half a second later";
    frames(60);
    EXPECT_NEAR(firstDay.localScale().x, 1, 1e-4f) << "back to its size";

    // The wins take the active day from 1 to 2, 3 and 4, and the last one leaves it at 4. No frame
    // runs between them, so several stamps animate at once and must still all settle on the right
    // colour.
    for (int day = 1; day <= 4; ++day)
        dialog->DailyChallengeCompleted(); // the fourth win is on the last day of the row
    frames(40);
    EXPECT_EQ(dialog->currentDay(), 4);
    EXPECT_EQ(states(), "DDDDA") << "the last day stays active";

    // After a miss the row reads plainly within three frames, with no stamp caught in a flash as
    // after a win.
    dialog->DailyChallengeMissed();
    frames(3);
    EXPECT_EQ(dialog->currentDay(), 0);
    EXPECT_EQ(states(), "AFFFF");
}

/// The dialog over a main menu, with the game's daily word behind it.
class DailyWordOverTheMenu : public menutest::MenuTest {
protected:
    // The word list, the saved round count and the clock are set before the controller is made, so
    // the game enters the menu with them in place. A list of one word makes the daily word CHALK
    // whatever the day picks, and a fixed start time keeps the countdown repeatable.
    void SetUp() override {
        MenuTest::SetUp();
        registerMissionComponents();
        write("DailyChallenges/DailyChallengeStringData.yaml",
              "object: DailyChallengeStringData\ncomponents:\n  - DailyChallengeStringContainer:\n"
              "      challenges: [CHALK]\n");
        SaveManager::saveValue("RoundCount", 3);
        engine::Device::startClock({2026, 3, 2, 10, 0, 0});
        makeBackStack();
        makeController();
        probe("probe");
        // A fatal failure here leaves SetUp at once and the test body is not run, so no test uses
        // the dialog pointers while they are still null.
        ASSERT_GT(timeOf("probe", PEvent::EnterMenu), 0);

        engine::Object* root = engine::Object::create("Root");
        root->setActive(false);
        engine::Object* box = engine::Object::create("DailyWordDialog", root);
        // The box has its own inactive flag, so activating the root below does not open the
        // dialog; it stays closed until a test asks for it.
        box->setActive(false);
        dialog = box->addComponent<DailyChallengeDialog>();
        const auto label = [box](const char* name) {
            return engine::Object::create(name, box)->addComponent<engine::UILabel>();
        };
        // The dialog and the fixture get the same label, so the tests read just what the dialog
        // wrote.
        dialog->collectedLetters = letters = label("Letters");
        dialog->notificationLabel = notice = label("Notice");
        dialog->timeLeft = clock = label("TimeLeft");
        dialog->priceLabel = label("Price");
        root->addComponent<MenuRoot>()->dailyWordView = dialog;
        root->setActive(true);
        engine::Object::create("MainMenuView")->addComponent<MainMenuView>();
        step();
    }
    // Quitting and the touch switch are static and outlive the fixture. They are put back here,
    // since a test that fails with the dialog open would hand them on changed.
    void TearDown() override {
        QuitConfirmation::disableQuittingWithBackButton();
        Kelvane::updateTouches = true;
        MenuTest::TearDown();
    }
    // Sends one event for each letter of the whole word, whatever is collected already. In the
    // countdown test two letters are in beforehand, so three events complete CHALK and the last
    // two arrive after it is complete.
    static void collectWord() {
        for (size_t i = 0; i < DailyChallengeModule::instance()->word().size(); ++i)
            Kelvane::dispatchEvent(PEventObject{PEvent::LetterCollected});
    }

    DailyChallengeDialog* dialog = nullptr;
    engine::UILabel* letters = nullptr;
    engine::UILabel* notice = nullptr;
    engine::UILabel* clock = nullptr;
};

TEST_F(DailyWordOverTheMenu, TheBackKeyClosesItWithoutTheQuitQuestionAndGivesBackWhatItTook) {
    // Runs from both starting states because closing must restore the state found on opening. A
    // dialog that simply turned quitting on again would pass the first run and fail the second.
    for (const bool quitting : {true, false}) {
        SCOPED_TRACE(quitting ? "from the main menu" : "with quitting off, as over the pause menu");
        if (quitting)
            QuitConfirmation::enableQuittingWithBackButton();
        else
            QuitConfirmation::disableQuittingWithBackButton();
        MainMenuView::instance()->dailyWordButtonPressed();
        ASSERT_TRUE(DailyChallengeDialog::isShownNow);
        EXPECT_FALSE(QuitConfirmation::isQuitEnabled());
        EXPECT_FALSE(Kelvane::updateTouches) << "the menu behind takes no touches";
        stepSeconds(0.6f); // past the back key's cooldown
        pressBack();
        // The frames give the closing time to finish before the dialog's object is expected to be
        // inactive.
        step(30);
        EXPECT_FALSE(DailyChallengeDialog::isShownNow);
        EXPECT_FALSE(dialog->object().activeSelf());
        EXPECT_EQ(alerts->showing(), nullptr) << "no quit question";
        EXPECT_EQ(QuitConfirmation::isQuitEnabled(), quitting);
        EXPECT_TRUE(Kelvane::updateTouches);
        stepSeconds(0.6f);
    }
}

TEST_F(DailyWordOverTheMenu, TheWordAndThenTheCountdownToTheNextOne) {
    Kelvane::dispatchEvent(PEventObject{PEvent::LetterCollected});
    Kelvane::dispatchEvent(PEventObject{PEvent::LetterCollected});
    MenuRoot::instanceObject()->ShowDailyWord();
    // The two collected letters stand plain, and the three missing ones are wrapped in a colour
    // tag that [-] closes.
    EXPECT_EQ(letters->text(), "CH[808080]ALK[-]");
    EXPECT_EQ(notice->text(), "COLLECT LETTERS AND WIN:");
    // Closed and opened again, so that the texts checked next are those written on opening with
    // the word complete.
    MenuRoot::instanceObject()->HideDailyWordView();

    collectWord();
    MenuRoot::instanceObject()->ShowDailyWord();
    EXPECT_EQ(letters->text(), "NEXT CHALLENGE IN");
    EXPECT_EQ(notice->text(), "COME BACK AND WIN:");
    const std::string before = clock->text();
    EXPECT_FALSE(before.empty());
    // The device clock jumps a minute, then more than a second of frames gives the open dialog
    // time to write the label anew. The dialog is not reopened, so the change must come from its
    // own updating.
    engine::Device::advanceClock(60);
    stepSeconds(1.1f);
    EXPECT_NE(clock->text(), before) << "counts down while open";
}

} // namespace
