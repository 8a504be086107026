// The two-label text rotator: texts in turn every 0.75 s on alternate labels, wrapping to the
// first, coloured ones with their colour; hiding and stopping hold it still.
#include "CoreFixture.h"
#include "engine/widgets/UILabel.h"
#include "ui/chalkboard/RotatingTextsLabel.h"

using namespace engine;

namespace {

class RotatingTexts : public coretest::CoreTest {
protected:
    // The object stays inactive until both labels are linked, so the rotator does not become
    // active without them.
    void SetUp() override {
        CoreTest::SetUp();
        Object* o = Object::create("Ticker");
        o->setActive(false);
        rotator = o->addComponent<RotatingTextsLabel>();
        a = Object::create("A", o)->addComponent<UILabel>();
        b = Object::create("B", o)->addComponent<UILabel>();
        rotator->labelA = a;
        rotator->labelB = b;
        o->setActive(true);
    }
    /// The shown label's text at each rotation, `count` times.
    std::vector<std::string> shownTexts(int count) {
        std::vector<std::string> seen;
        // A turn of 0.75 s is 45 frames at 60 frames a second, so 22 frames land near its middle.
        // Each later step is one whole turn and keeps that distance from the swaps.
        frames(22); // look mid-turn, away from the swaps
        for (int i = 0; i < count; ++i) {
            UILabel* shown = rotator->shown();
            UILabel* other = shown == a ? b : a;
            EXPECT_TRUE(shown->enabled());
            EXPECT_FALSE(other->enabled());
            seen.push_back(shown->text());
            // Adding 0.5 before the cast rounds to the nearest frame; a quotient a hair under 45
            // would otherwise be cut to 44 and the looks would drift towards a swap.
            frames(static_cast<int>(RotatingTextsLabel::RotationSeconds / coretest::FrameSeconds + 0.5f));
        }
        return seen;
    }
    RotatingTextsLabel* rotator = nullptr;
    UILabel* a = nullptr;
    UILabel* b = nullptr;
};

TEST_F(RotatingTexts, TheTextsTakeTurnsOnAlternateLabelsAndWrap) {
    const Color red{1, 0, 0, 1};
    rotator->setTexts({std::string("one"), StringAndColor("two", red), std::string("three")});
    rotator->showAndRotate();
    EXPECT_EQ(rotator->shown(), b) << "the first text goes on the hidden label";
    EXPECT_EQ(shownTexts(5), (std::vector<std::string>{"one", "two", "three", "one", "two"}));
    // Label a showed "two" in red and later the plain "one", and it is still red: a text without a
    // colour leaves the label's colour as it was.
    EXPECT_EQ(a->color(), red);

    rotator->setTexts({std::string("again")});
    // The second look is the one checked, because the text on show when the list changed may still
    // stand at the first.
    EXPECT_EQ(shownTexts(2)[1], "again") << "a new list starts from its first text";
}

TEST_F(RotatingTexts, HidingAndStoppingHoldItStill) {
    rotator->setTexts({});
    rotator->showAndRotate();
    EXPECT_EQ(rotator->shown()->text(), "") << "no text empties the label";
    rotator->setTexts({std::string("x"), std::string("y")});
    rotator->stopRotation();
    UILabel* held = rotator->shown();
    // 120 frames are 2 s, time for two more turns if the rotation were still running.
    frames(120);
    EXPECT_EQ(rotator->shown(), held);
    rotator->Hide();
    EXPECT_FALSE(a->enabled());
    EXPECT_FALSE(b->enabled());
}

} // namespace
