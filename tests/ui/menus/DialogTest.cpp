/*
 * Checks the two-button and the wait dialog from show() to the answer, using small views written
 * as YAML into the test's resources. A dialog opens its view under the root object, puts an entry
 * on the back stack and turns Kelvane::updateTouches off. A button press, the back key or finish()
 * then closes it and raises an event, which Answers writes down. The touch flag and the back stack
 * are shared static state, so the tests watch both the flag and the number of entries.
 */
#include "MenuFixture.h"
#include "core/controller/Kelvane.h"
#include "engine/widgets/UILabel.h"
#include "ui/dialogs/VarnoDialog.h"
#include "ui/dialogs/VarnoDialogUIRoot.h"

#include <string>
#include <vector>

namespace menutest {
namespace {

// Small views: labels without fonts are enough to read back what the dialog wrote.
const char* TwoButtonView = R"(
object: Two
components:
  - VarnoDialogUI: { titleLabel: "Title#UILabel", descriptionLabel: "Text#UILabel", positiveLabel: "Yes#UILabel", negativeLabel: "No#UILabel" }
children:
  - { object: Title, components: [ { UILabel: {} } ] }
  - { object: Text, components: [ { UILabel: {} } ] }
  - { object: Yes, components: [ { UILabel: {} } ] }
  - { object: No, components: [ { UILabel: {} } ] }
)";
// The labels are named as object#component, while buttonRoot names a bare object, because the
// dialog switches that whole object off when there is nothing to cancel.
const char* WaitView = R"(
object: Wait
components:
  - VarnoWaitDialogUI: { titleLabel: "Title#UILabel", descriptionLabel: "Text#UILabel", buttonLabel: "Button#UILabel", buttonRoot: "Button" }
children:
  - { object: Title, components: [ { UILabel: {} } ] }
  - { object: Text, components: [ { UILabel: {} } ] }
  - { object: Button, components: [ { UILabel: {} } ] }
)";

// Listener for the events of both dialogs. It keeps the answers in order, and touchesWhenAnswered
// holds the touch flag as it stood during the latest one, which shows whether touches came back
// before or after the listeners.
struct Answers {
    std::vector<std::string> said;
    bool touchesWhenAnswered = false;
    void yes() { note("yes"); }
    void no() { note("no"); }
    void cancelled() { note("cancelled"); }
    void finished() { note("finished"); }
    void note(const char* what) {
        said.emplace_back(what);
        touchesWhenAnswered = Kelvane::updateTouches;
    }
};

class DialogTest : public MenuTest {
protected:
    // The views are written and the root is made before any dialog is shown, since show() needs
    // both. The touch flag starts true so that a false seen later must come from a dialog.
    void SetUp() override {
        MenuTest::SetUp();
        write("Views/VarnoTwoButtonDialogUI.yaml", TwoButtonView);
        write("Views/VarnoWaitDialogUI.yaml", WaitView);
        root = engine::Object::create("DialogRoot")->addComponent<VarnoDialogUIRoot>();
        makeBackStack();
        step();
        Kelvane::updateTouches = true;
    }
    void TearDown() override {
        // The flag is static and outlives the test, so a dialog left open must not leave touches
        // off for the next one.
        Kelvane::updateTouches = true;
        MenuTest::TearDown();
    }
    static std::string text(const engine::Ref<engine::UILabel>& label) {
        return label ? label->text() : "(none)";
    }

    VarnoDialogUIRoot* root = nullptr;
    // Kept in the fixture so that it outlives the dialogs, which are locals of the tests and are
    // given its address.
    Answers answers;
};

TEST_F(DialogTest, ShowingOpensTheViewInFrontAndTurnsTouchesOff) {
    VarnoDialog dialog("BUY", "Cancel");
    dialog.show("Katana", "Buy it for 500 coins?");
    VarnoDialogUI* view = dialog.view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(text(view->titleLabel), "Katana");
    EXPECT_EQ(text(view->descriptionLabel), "Buy it for 500 coins?");
    EXPECT_EQ(text(view->positiveLabel), "BUY");
    EXPECT_EQ(text(view->negativeLabel), "Cancel");
    EXPECT_EQ(view->transform().parent(), &root->transform());
    EXPECT_FLOAT_EQ(view->transform().localPosition().z, DialogView::FrontDepth);
    EXPECT_FALSE(Kelvane::updateTouches);
    EXPECT_EQ(BackStack::callbackCount(), 1u);
}

// The back key counts as the negative button: one press raises negativeEvent once, closes the
// dialog and takes its entry off the stack.
TEST_F(DialogTest, TheBackKeyChoosesTheNegativeOptionOnce) {
    VarnoDialog dialog("BUY", "Cancel");
    dialog.positiveEvent.add(&answers, &Answers::yes);
    dialog.negativeEvent.add(&answers, &Answers::no);
    dialog.show("Katana", "Buy it?");
    pressBack();
    EXPECT_EQ(answers.said, (std::vector<std::string>{"no"}));
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(BackStack::callbackCount(), 0u);
    EXPECT_TRUE(Kelvane::updateTouches);
    EXPECT_FALSE(answers.touchesWhenAnswered) << "touches come back after the listeners ran";
    // 0.6 s is 36 frames, which keeps the second press well apart from the first.
    stepSeconds(0.6f);
    pressBack();
    EXPECT_EQ(answers.said.size(), 1u) << "a closed dialog hears no more";
}

// A press is judged by the text of its label and the positive label wins, so with OK on both
// buttons even the negative press answers yes.
TEST_F(DialogTest, ButtonsChooseByLabelSoEqualLabelsAreBothPositive) {
    struct Case {
        const char* positive;
        const char* negative;
        bool pressPositive;
        const char* said;
    };
    for (const Case& c : {Case{"BUY", "Cancel", true, "yes"}, Case{"BUY", "Cancel", false, "no"},
                          Case{"OK", "OK", false, "yes"}}) {
        SCOPED_TRACE(std::string(c.positive) + "/" + c.negative +
                     (c.pressPositive ? " positive" : " negative"));
        answers.said.clear();
        VarnoDialog dialog(c.positive, c.negative);
        dialog.positiveEvent.add(&answers, &Answers::yes);
        dialog.negativeEvent.add(&answers, &Answers::no);
        dialog.show("Title", "Message");
        VarnoDialogUI* view = dialog.view();
        ASSERT_NE(view, nullptr);
        if (c.pressPositive) {
            view->UI_onPositivePress();
        } else {
            view->UI_onNegativePress();
        }
        EXPECT_EQ(answers.said, (std::vector<std::string>{c.said}));
        EXPECT_EQ(BackStack::callbackCount(), 0u) << "the back-key entry went before the event";
        step();
    }
}

// A second show() on an open dialog leaves the first texts in place but still adds a back stack
// entry. One press then gives one answer and takes one entry off, from 2 to 1.
TEST_F(DialogTest, ShowingTwiceKeepsTheTextsAndOneChoiceRemovesOneEntry) {
    VarnoDialog dialog("BUY", "Cancel");
    dialog.negativeEvent.add(&answers, &Answers::no);
    dialog.show("First", "One");
    dialog.show("Second", "Two");
    EXPECT_EQ(text(dialog.view()->titleLabel), "First");
    EXPECT_EQ(BackStack::callbackCount(), 2u);
    pressBack();
    EXPECT_EQ(BackStack::callbackCount(), 1u);
    EXPECT_EQ(answers.said.size(), 1u);
}

TEST_F(DialogTest, ADialogThatGoesWhileOpenTakesItsEntryAndViewWithIt) {
    {
        VarnoDialog dialog("BUY", "Cancel");
        dialog.show("Title", "Message");
        EXPECT_EQ(BackStack::callbackCount(), 1u);
    }
    // The entry goes in the dialog's destructor, with no frame needed, so the key can't reach a
    // dialog that is gone. The view is looked for only after the next step().
    EXPECT_EQ(BackStack::callbackCount(), 0u);
    step();
    EXPECT_EQ(root->transform().children().size(), 0u);
    pressBack(); // nothing left to answer
}

// The false given to the constructor means the wait can't be cancelled: its button is hidden, the
// back key raises nothing, and only finish() ends it.
TEST_F(DialogTest, AWaitWithoutCancelIgnoresTheBackKeyAndFinishes) {
    VarnoDialogWait wait(VarnoDialogWait::DEFAULT_CONFIRMATION_POSITIVE, false);
    wait.cancelledEvent.add(&answers, &Answers::cancelled);
    wait.finishedEvent.add(&answers, &Answers::finished);
    wait.show("Loading", "One moment");
    ASSERT_NE(wait.view(), nullptr);
    EXPECT_FALSE(wait.view()->buttonRoot->activeSelf()) << "no button to press";
    EXPECT_FLOAT_EQ(wait.view()->transform().localPosition().z, DialogView::FrontDepth);
    pressBack();
    EXPECT_TRUE(answers.said.empty());
    wait.setMessage("Almost");
    EXPECT_EQ(text(wait.view()->descriptionLabel), "Almost");
    wait.finish();
    EXPECT_EQ(answers.said, (std::vector<std::string>{"finished"}));
    EXPECT_FALSE(wait.isOpen());
}

TEST_F(DialogTest, ACancellableWaitThatFinishesLeavesTheBackKeyToWhatIsBelow) {
    int below = 0;
    // This entry is added first and so lies under that of the wait dialog. It counts the presses
    // that get past the dialog.
    BackStack::addCallback([&below] { ++below; });
    VarnoDialogWait wait("CANCEL", true);
    wait.cancelledEvent.add(&answers, &Answers::cancelled);
    wait.show("Loading", "One moment");
    EXPECT_EQ(BackStack::callbackCount(), 2u);
    // finish() must take the dialog's own entry along, or the next press would go to a closed
    // dialog and below would stay 0. No listener is added for finishedEvent here, so the list of
    // answers stays empty.
    wait.finish();
    pressBack();
    EXPECT_EQ(below, 1);
    EXPECT_TRUE(answers.said.empty());

    stepSeconds(0.6f);
    // The same dialog can be shown again after finishing. This time the press stops at it, so
    // below stays 1.
    wait.show("Again", "Cancel me");
    pressBack();
    EXPECT_EQ(answers.said, (std::vector<std::string>{"cancelled"}));
    EXPECT_EQ(below, 1);
}

} // namespace
} // namespace menutest
