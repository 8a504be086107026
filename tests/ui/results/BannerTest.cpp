// The queued banner: requests show one after another 1.3 s apart with their callbacks run as
// each starts, the layout follows the request, the game's pause does not hold it, and a turn
// that comes while there is no banner is skipped; the keyboard's test banners need the
// development keys.
#include "CoreFixture.h"
#include "core/debug/DevKeys.h"
#include "core/timing/Timer.h"
#include "engine/input/Input.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "ui/banners/InGameMessage.h"

#include <optional>

using namespace engine;

namespace {

// Drives an InGameMessage through its static ShowMessage and steps frames to watch what the queue
// does over time. The fixture wires a banner by hand, with one root for the sliding part and five
// widgets for the layouts, then lets it start. An idle banner takes a request inside the
// ShowMessage call; later requests wait in the shared queue, so tests read either the state right
// after the call or the game time noted by callbacks. The destroyed-banner test relies on the
// queue being reachable through the class rather than through the banner.
class Banner : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Object* holder = Object::create("Banner");
        root = Object::create("MessageRoot", holder);
        auto widget = [&]<class W>(const char* name) {
            return Object::create(name, root)->addComponent<W>();
        };
        banner = holder->addComponent<InGameMessage>();
        banner->MessageRoot = root;
        banner->Message_label = widget.operator()<UILabel>("Message");
        banner->Message_label_long = widget.operator()<UILabel>("Long");
        banner->Box_Label = widget.operator()<UILabel>("Box");
        banner->Box_Sprite = widget.operator()<UISprite>("Check");
        banner->Box_BG_Sprite = widget.operator()<UISprite>("BoxBack");
        // The root and widgets must be assigned before this frame, because the start that runs in
        // it moves and hides the root.
        frames(1); // its start hides it
    }
    /// Game time when each request's callback ran.
    InGameMessage::Callback note(std::vector<float>& into) {
        // The callback keeps a reference to the caller's vector, so that vector must outlive each
        // request still queued.
        return [&into] { into.push_back(Time::time()); };
    }
    Object* root = nullptr;
    InGameMessage* banner = nullptr;
};

TEST_F(Banner, StartsHiddenAndShowsAnIdleRequestInTheSameCall) {
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(root->transform().localPosition(), banner->HideLocation);
    bool paid = false;
    InGameMessage::ShowMessage("TUTORIAL COMPLETED", std::nullopt, false, [&] { paid = true; });
    EXPECT_TRUE(paid) << "the callback has run when ShowMessage returns";
    EXPECT_TRUE(root->activeSelf());
    // Half a second at 60 frames a second: long enough for the slide in to have ended, with the
    // banner still resting at its shown place.
    frames(30);
    EXPECT_NEAR(root->transform().localPosition().y, banner->ShowLocation.y, 1);
    frames(60);
    EXPECT_FALSE(root->activeSelf()) << "slid out and put away by 1.5 s";
}

TEST_F(Banner, TheKeyboardsTestBannersNeedTheDevelopmentKeys) {
    // The disabled round comes first, so the root is still hidden from the start. In the other
    // order the banner left up by the enabled round would spoil the check.
    for (const bool devKeys : {false, true}) {
        DevKeys::setEnabled(devKeys);
        Input::beginFrame();
        Input::pressKey(Key::P);
        frames(1);
        EXPECT_EQ(root->activeSelf(), devKeys) << (devKeys ? "with" : "without") << " --dev-keys";
        Input::releaseKey(Key::P);
        // Starting another input frame after the release keeps this round's key state from leaking
        // into the next round's press.
        Input::beginFrame();
    }
    // The switch is static and outlives the fixture, so it is put back for the tests that follow.
    DevKeys::setEnabled(false);
}

TEST_F(Banner, RequestsOfOneFrameShowInOrderOnePerBannerTime) {
    std::vector<float> starts;
    std::vector<std::string> order;
    for (const char* text : {"A", "B", "C"})
        InGameMessage::ShowMessage(text, std::nullopt, true, [&, text] {
            starts.push_back(Time::time());
            order.push_back(text);
        });
    // The third banner is due at about 2.6 s, so the 5 s limit is reached only if the queue
    // stalls. The order check then stops the test before starts[1] and starts[2] are read.
    timeWhen([&] { return starts.size() == 3; }, 5);
    ASSERT_EQ(order, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_NEAR(starts[1] - starts[0], 1.3f, 0.05f);
    EXPECT_NEAR(starts[2] - starts[0], 2.6f, 0.05f);
    // The third callback runs as its banner starts, so the label already holds C here and no
    // further frame is needed.
    EXPECT_EQ(banner->Message_label->text(), "C");
}

TEST_F(Banner, TheRequestChoosesTheLayout) {
    struct Case {
        const char* what;
        // No value asks for no box. A value asks for one, unless the check mark is set: the first
        // case passes X6 and still expects the box label off.
        std::optional<std::string> boxed;
        bool check;
        bool message, longText, box, checkMark, boxBack;
    };
    const Case cases[] = {
        {"check mark wins over a box text", std::string("X6"), true, true, false, false, true, true},
        {"boxed, even with an empty box", std::string(""), false, true, false, true, false, true},
        {"long text alone", std::nullopt, false, false, true, false, false, false},
    };
    // One banner serves all the cases in turn, so a layout must also switch off what the last one
    // switched on. The check mark of the first case has to be gone in the second.
    for (const Case& c : cases) {
        banner->MessageSetup("MISSIONSET CLEAR", c.boxed, c.check);
        EXPECT_EQ(banner->Message_label->enabled(), c.message) << c.what;
        EXPECT_EQ(banner->Message_label_long->enabled(), c.longText) << c.what;
        EXPECT_EQ(banner->Box_Label->enabled(), c.box) << c.what;
        EXPECT_EQ(banner->Box_Sprite->enabled(), c.checkMark) << c.what;
        EXPECT_EQ(banner->Box_BG_Sprite->enabled(), c.boxBack) << c.what;
        // The box is expected only in a case that carries a box text, which makes reading the
        // optional valid.
        if (c.box) {
            EXPECT_EQ(banner->Box_Label->text(), *c.boxed);
        }
        EXPECT_EQ((c.longText ? banner->Message_label_long : banner->Message_label)->text(),
                  "MISSIONSET CLEAR");
    }
}

TEST_F(Banner, ThePauseOfAllTimersDoesNotHoldIt) {
    InGameMessage::ShowMessage("MISSION CLEAR", std::nullopt, true);
    Timer::globalPause();
    std::vector<float> second;
    InGameMessage::ShowMessage("NEXT", std::nullopt, true, note(second));
    timeWhen([&] { return !second.empty(); }, 3);
    ASSERT_EQ(second.size(), 1u) << "the queue ran on while paused";
    // This compares with absolute game time, so it counts on the clock starting near zero and on
    // the first banner having begun just one frame in.
    EXPECT_NEAR(second[0], 1.3f, 0.05f);
}

TEST_F(Banner, ATurnWithoutABannerIsSkippedAndTheQueueGoesOn) {
    std::vector<float> paid;
    InGameMessage::ShowMessage("FIRST", std::nullopt, false, note(paid));
    InGameMessage::ShowMessage("SECOND", std::nullopt, false, note(paid));
    destroy(&banner->object());
    // The destroyed banner is gone once a frame has passed, so the instance and the queue are
    // looked at only after it.
    frames(1);
    ASSERT_EQ(InGameMessage::instanceObject(), nullptr);
    EXPECT_EQ(InGameMessage::queue(), nullptr) << "the queue goes with its banner";
    frames(120); // the old queue's turn would have come: nothing may run
    // The one payment is FIRST's, made inside its ShowMessage call; SECOND was still waiting when
    // the banner went.
    EXPECT_EQ(paid.size(), 1u);

    // A request with no banner in the scene at all: no crash, no payment, nothing left waiting.
    InGameMessage::ShowMessage("ORPHAN", std::nullopt, false, note(paid));
    frames(120);
    EXPECT_EQ(paid.size(), 1u);
    // The orphan request made a new queue although there is no banner. It must exist before it can
    // be asked whether its turn was used up.
    ASSERT_NE(InGameMessage::queue(), nullptr);
    EXPECT_FALSE(InGameMessage::queue()->isWaiting());
}

} // namespace
