/*
 * Drives alerts through a presenter that answers by policy or by hand instead of showing anything
 * to a player. A request goes through Alert::show to the presenter and waits there; update() or a
 * direct choice then calls back with the chosen label, or with nothing when dismissed. The fixture
 * collects these answers in order, so the tests can tell both what was answered and when.
 */
#include "engine/platform/Alert.h"

#include "engine/platform/HeadlessAlerts.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

const AlertRequest QuitQuestion{"Leaving?", "Really quit the game?", "Yes", "No"};

class ScriptedAlerts : public ::testing::Test {
protected:
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. Alert
    // receives the ownership; the fixture only steers the presenter.
    void SetUp() override {
        auto presenter = std::make_unique<HeadlessAlerts>();
        alerts = presenter.get();
        Alert::setPresenter(std::move(presenter));
    }
    void ask(const AlertRequest& request = QuitQuestion) {
        // The callback captures the fixture, so it must not run after the test has ended.
        Alert::show(request, [this](const std::optional<std::string>& label) { answers.push_back(label); });
    }
    HeadlessAlerts* alerts = nullptr;
    std::vector<std::optional<std::string>> answers;
};

TEST_F(ScriptedAlerts, AnAlertWaitsUntilAnsweredAndNeverAnswersInsideShow) {
    alerts->setPolicy(HeadlessAlerts::Policy::FirstButton);
    ask();
    EXPECT_TRUE(answers.empty());
    ASSERT_NE(alerts->showing(), nullptr);
    EXPECT_EQ(alerts->showing()->title, "Leaving?");
    alerts->update();
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"Yes"}));
    EXPECT_EQ(alerts->showing(), nullptr);
}

TEST_F(ScriptedAlerts, EachPolicyAndHandAnswerGivesItsLabelOrNothing) {
    struct Case {
        HeadlessAlerts::Policy policy;
        std::optional<std::string> answer;
    };
    for (const Case& c : {Case{HeadlessAlerts::Policy::SecondButton, "No"},
                          Case{HeadlessAlerts::Policy::Dismiss, std::nullopt}}) {
        answers.clear();
        alerts->setPolicy(c.policy);
        ask();
        alerts->update();
        EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{c.answer}));
    }

    answers.clear();
    alerts->setPolicy(HeadlessAlerts::Policy::Wait);
    ask();
    alerts->update();
    EXPECT_TRUE(answers.empty()) << "waiting for a hand";
    // Choices count from 0, so 2 is out of range for two buttons. It is refused and the alert
    // keeps waiting, which lets choose(1) still answer "No".
    EXPECT_FALSE(alerts->choose(2));
    EXPECT_TRUE(alerts->choose(1));
    EXPECT_FALSE(alerts->dismiss()) << "none left";
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"No"}));
}

TEST_F(ScriptedAlerts, AnAlertShownFromAnAnswerWaitsForTheNextUpdate) {
    alerts->setPolicy(HeadlessAlerts::Policy::FirstButton);
    Alert::show(QuitQuestion, [this](const std::optional<std::string>& label) {
        answers.push_back(label);
        // Asked while the first update is still delivering "Yes". That update must leave the new
        // alert alone, so one answer is in after it and "Quit" comes with the second.
        ask({"Sure?", "Progress is saved.", "Quit", "Stay"});
    });
    alerts->update();
    EXPECT_EQ(answers.size(), 1u);
    alerts->update();
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"Yes", "Quit"}));
}

} // namespace
