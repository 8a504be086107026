// The alert drawn with widgets: it shows its title, message and two buttons over everything,
// answers the label of the button tapped or nothing for the back key, never inside the call
// that shows it and without holding frames up, keeps touches from what lies behind, and shows
// alerts asked for meanwhile one after the other.
#include "WidgetFixture.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/WidgetAlert.h"

#include <algorithm>
#include <optional>

using namespace widgets_test;

namespace {

/// Counts the frames that ran, to show none were held up.
struct Ticker : Component {
    int frames = 0;
    void update() override { ++frames; }
};

// Puts a WidgetAlert in place as the presenter behind Alert::show for the length of a test, and
// collects the answers in the order they come.
class AlertTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        WidgetAlertStyle style;
        style.titleFont = style.textFont = "Font/Box";
        // The plain pointer is taken before ownership moves to Alert, and is good for as long as
        // this presenter stays installed.
        auto presenter = std::make_unique<WidgetAlert>(style);
        alert = presenter.get();
        Alert::setPresenter(std::move(presenter));
        ticker = Object::create("Ticker")->addComponent<Ticker>();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the presenter goes while the world of the base fixture still
        // stands.
        Alert::setPresenter(nullptr);
        WidgetTest::TearDown();
    }

    // A dismissal carries no label, so it is stored as a marker text and can be compared in the
    // same list as the labels.
    void ask(const std::string& title) {
        Alert::show({title, "Are you sure?", "Quit", "Cancel"},
                    [this](const std::optional<std::string>& chosen) {
                        answers.push_back(chosen ? *chosen : "(dismissed)");
                    });
    }

    // Buttons are looked up by object name, not by label: "First" carries "Quit" and "Second"
    // carries "Cancel". Without a match on top the test is marked failed but runs on, with a point
    // off the screen.
    vec2 where(const std::string& name) {
        for (const Widgets::Tappable& t : world->system<Widgets>()->tappables())
            if (t.name == name && t.onTop) return t.screenCenter;
        ADD_FAILURE() << "no button " << name << " on top";
        return vec2(-1);
    }

    std::vector<std::string> shownTexts() {
        std::vector<std::string> out;
        for (const auto& t : world->system<Widgets>()->texts())
            out.push_back(t.text);
        return out;
    }

    WidgetAlert* alert = nullptr;
    Ticker* ticker = nullptr;
    std::vector<std::string> answers;
};

TEST_F(AlertTest, AnswersTheButtonTappedWithoutHoldingFramesUp) {
    ask("Quit the game");
    EXPECT_TRUE(answers.empty()) << "no answer inside the call that shows it";
    ASSERT_NE(alert->showing(), nullptr);
    // The ticker was added in SetUp and no frame has run since, so its count must equal the frames
    // run here exactly.
    frames(30);
    EXPECT_EQ(ticker->frames, 30) << "the game runs on while it shows";
    const auto texts = shownTexts();
    for (const char* t : {"Quit the game", "Are you sure?", "Quit", "Cancel"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;

    tap(where("First"));
    EXPECT_EQ(answers, std::vector<std::string>{"Quit"});
    // The answer is there right after the tap; the alert itself is checked one frame later, when
    // it has been taken down.
    frame();
    EXPECT_EQ(alert->showing(), nullptr);
    EXPECT_EQ(world->find("Alert"), nullptr) << "its canvas is gone";

    ask("Again");
    frame();
    tap(where("Second"));
    EXPECT_EQ(answers, (std::vector<std::string>{"Quit", "Cancel"}));
}

TEST_F(AlertTest, TheBackKeyDismissesIt) {
    ask("Quit the game");
    frames(2);
    // Press and release fall in separate frames, and the single answer below shows that the
    // release doesn't count as a second dismissal.
    Input::pressKey(Key::Back);
    frame();
    Input::releaseKey(Key::Back);
    frame();
    EXPECT_EQ(answers, std::vector<std::string>{"(dismissed)"});
    EXPECT_EQ(alert->showing(), nullptr);
}

TEST_F(AlertTest, KeepsTouchesFromWhatLiesBehindAndShowsOneAfterTheOther) {
    UIRoot& menu = canvas("Menu");
    auto& back = sprite(menu.object(), {300, 300}, {0, 0, 0}, "Behind");
    back.object().addComponent<UIBoxCollider>();
    auto* button = back.object().addComponent<UIButton>();
    int clicks = 0;
    struct Listener {
        int* count;
        void heard() { ++*count; }
    } listener{&clicks};
    button->clicked.add(&listener, &Listener::heard);

    ask("One");
    ask("Two");
    // "One" is showing already and isn't counted, so just "Two" waits.
    EXPECT_EQ(alert->waiting(), 1u);
    frame();
    // The button behind reaches from 210 to 510 up the screen, so this tap meets the dimmed area
    // alone, while the next one lands right over the button.
    tap({640, 700}); // on the dimmed screen above the menu's button
    tap({640, 360});
    EXPECT_EQ(clicks, 0);
    tap(where("Second"));
    EXPECT_EQ(answers, std::vector<std::string>{"Cancel"});
    // Gives the next alert a frame to take the place of the answered one, before its texts and
    // buttons are looked for.
    frame();
    ASSERT_NE(alert->showing(), nullptr) << "the second one now";
    const auto texts = shownTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Two"), texts.end());
    tap(where("First"));
    frame();
    EXPECT_EQ(answers, (std::vector<std::string>{"Cancel", "Quit"}));
    // The same point as the tap that was swallowed before, which shows that the alert was what
    // kept it from the menu.
    tap({640, 360});
    EXPECT_EQ(clicks, 1) << "with the alerts gone the menu takes taps again";
}

} // namespace
