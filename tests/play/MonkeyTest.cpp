// The monkey: its fingers land on the screen and all lift when it stops, the same seed makes the
// same touches, and a waiting quit alert gets anything from it but the button that quits.
#include "Monkey.h"

#include "WidgetFixture.h"
#include "engine/platform/Alert.h"

#include <optional>

using namespace widgets_test;
using drive::Monkey;

namespace {

class MonkeyTest : public WidgetTest {
protected:
    /// Every touch the monkey makes in `n` frames, as text, one frame a line.
    std::string run(Monkey& monkey, int n) {
        std::string seen;
        for (int i = 0; i < n; ++i) {
            const Monkey::Wants wants = monkey.act();
            for (const Touch& t : Input::touches()) {
                EXPECT_GE(t.position.x, 0);
                EXPECT_LT(t.position.x, 1280);
                EXPECT_GE(t.position.y, 0);
                EXPECT_LT(t.position.y, 720);
                seen += fmt::format("{} {} {:.1f} {:.1f};", t.fingerId, static_cast<int>(t.phase),
                                    t.position.x, t.position.y);
            }
            seen += wants.back ? "B" : "";
            seen += wants.suspend ? (*wants.suspend ? "S" : "R") : "";
            seen += "\n";
            frame();
        }
        return seen;
    }
};

TEST_F(MonkeyTest, FingersLandOnTheScreenAndAllLiftWhenItStops) {
    Monkey monkey(3);
    const std::string seen = run(monkey, 600);
    EXPECT_NE(seen.find(" 0 "), std::string::npos) << "it touched at all";
    monkey.letGo();
    frame();
    for (const Touch& t : Input::touches())
        ADD_FAILURE() << "finger " << t.fingerId << " still down";

    Monkey again(3);
    Input::reset();
    Input::beginFrame();
    EXPECT_EQ(run(again, 600), seen) << "the same seed makes the same touches";
}

TEST_F(MonkeyTest, AQuitAlertGetsAnythingButTheButtonThatQuits) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        std::optional<std::optional<std::string>> answer;
        Alert::show({"Quit the game", "Are you sure?", "Quit", "Cancel"},
                    [&](const std::optional<std::string>& chosen) { answer = chosen; });
        Monkey monkey(seed);
        for (int i = 0; i < 300 && !answer; ++i) {
            monkey.act();
            EXPECT_EQ(Input::touchCount(), 0) << "no touches reach the game while the alert waits";
            frame();
        }
        ASSERT_TRUE(answer) << "seed " << seed << ": it answers in the end";
        EXPECT_NE(*answer, std::optional<std::string>("Quit")) << "seed " << seed;
        monkey.letGo();
        frame();
    }
}

} // namespace
