// What the drive tool reads off the screen: a widget is found by its name before anyone's label,
// a covered one is not on top, one scrolled out of its window is brought back by real drags,
// labels are listed where they show, and a waiting system alert is all that can be tapped.
#include "ScreenReader.h"

#include "WidgetFixture.h"
#include "engine/platform/Alert.h"
#include "engine/platform/HeadlessAlerts.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIGrid.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIScrollView.h"

#include <optional>

using namespace widgets_test;
using drive::ScreenReader;
using drive::TapTarget;

namespace {

class ScreenReaderTest : public WidgetTest {
protected:
    /// A 200 x 100 button named `name` at `position` of the canvas, showing `text`.
    UIButton& button(Object& parent, const std::string& name, const std::string& text, vec3 position) {
        auto& face = sprite(parent, {200, 100}, position, name);
        face.object().addComponent<UIBoxCollider>();
        auto* b = face.object().addComponent<UIButton>();
        label(face.object(), text, vec3(0, 0, -1), name + "Label");
        return *b;
    }
};

TEST_F(ScreenReaderTest, AWidgetIsFoundByItsNameBeforeAnotherOnesLabel) {
    UIRoot& ui = canvas();
    button(ui.object(), "Play", "START", {-400, 0, 0});
    button(ui.object(), "Go", "Play", {0, 0, 0});
    button(ui.object(), "Shop", "NEXT", {400, 0, 0});
    frame();

    struct Case {
        const char* asked;
        std::optional<std::string> found;
    };
    for (const Case& c :
         {Case{"Play", "Play"}, Case{"NEXT", "Shop"}, Case{"START", "Play"}, Case{"Tab", {}}}) {
        const std::optional<TapTarget> t = ScreenReader::find(c.asked);
        ASSERT_EQ(t.has_value(), c.found.has_value()) << c.asked;
        if (!t) continue;
        EXPECT_EQ(t->name, *c.found) << c.asked;
        EXPECT_TRUE(t->onTop) << c.asked;
    }
    // Its middle, where a finger lands: the canvas's centre is the screen's.
    EXPECT_NEAR(ScreenReader::find("Go")->screen.x, 640, 1);
    EXPECT_NEAR(ScreenReader::find("Go")->screen.y, 360, 1);

    // A sheet that takes touches laid over the shop button covers it.
    auto& sheet = sprite(ui.object(), {300, 200}, {400, 0, -50}, "Sheet");
    sheet.object().addComponent<UIBoxCollider>();
    sheet.object().addComponent<UIButton>();
    frame();
    ASSERT_TRUE(ScreenReader::find("Shop").has_value());
    EXPECT_FALSE(ScreenReader::find("Shop")->onTop);
}

TEST_F(ScreenReaderTest, TextsAreTheLabelsThatShowWhereTheyShow) {
    UIRoot& ui = canvas();
    label(ui.object(), "SCORE", {-300, 200, 0}, "Score");
    label(ui.object(), "HIDDEN", {0, 0, 0}, "Hidden").object().setActive(false);
    frame();
    const auto texts = ScreenReader::texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "SCORE");
    EXPECT_EQ(texts[0].object, "Score");
    ASSERT_TRUE(texts[0].rect);
    const vec4 r = *texts[0].rect;
    EXPECT_NEAR(r.x + r.z * 0.5f, 340, 2);
    EXPECT_NEAR(r.y + r.w * 0.5f, 560, 4);
    EXPECT_GT(r.z, 0);
}

TEST_F(ScreenReaderTest, DragsBringACardScrolledOutOfItsWindowIntoViewAndBack) {
    // Ten cards 100 apart in a window 300 high in the middle of the screen: four show.
    UIRoot& ui = canvas();
    Object* window = Object::create("List", &ui.object());
    auto* panel = window->addComponent<UIPanel>();
    panel->setClipping(UIClipping::Hard);
    panel->setClipRegion({0, 0, 400, 300});
    auto* list = window->addComponent<UIScrollView>();
    Object* column = Object::create("Column", window);
    column->transform().setLocalPosition({0, 110, 0});
    auto* grid = column->addComponent<UIGrid>();
    grid->setArrangement(UIGridArrangement::Vertical);
    grid->setCellSize({400, 100});
    for (int i = 0; i < 10; ++i) {
        auto& card = sprite(*column, {380, 80}, vec3(0), fmt::format("Card{}", i));
        card.object().addComponent<UIBoxCollider>();
        card.object().addComponent<UIButton>();
        card.object().addComponent<UIDragScrollView>();
    }
    frame();
    ASSERT_FALSE(ScreenReader::find("Card8").has_value()) << "out of the window, so not on the screen";

    const auto bringIntoView = [&](const char* name) {
        for (int drags = 0; drags < 12; ++drags) {
            if (auto t = ScreenReader::find(name); t && t->onTop) return t;
            const auto d = ScreenReader::scrollTowards(name);
            if (!d) break;
            drag(d->from, d->to, 10, 0, false);
            frames(8); // held still, so the list does not glide on
            Input::touchUp(0);
            frames(60);
        }
        return ScreenReader::find(name);
    };
    for (const char* name : {"Card8", "Card0"}) {
        const auto t = bringIntoView(name);
        ASSERT_TRUE(t && t->onTop) << name;
        EXPECT_GT(t->screen.y, 210) << name << " shows inside the window";
        EXPECT_LT(t->screen.y, 510) << name;
        EXPECT_FALSE(list->isDragging());
    }
    EXPECT_FALSE(ScreenReader::scrollTowards("Card7x").has_value()) << "no such card: nothing to drag";
}

TEST_F(ScreenReaderTest, AWaitingAlertIsAllThatCanBeTapped) {
    UIRoot& ui = canvas();
    button(ui.object(), "Play", "PLAY", {0, 0, 0});
    frame();
    std::optional<std::string> answer;
    bool answered = false;
    Alert::show({"Quit the game", "Are you sure?", "Quit", "Cancel"},
                [&](const std::optional<std::string>& a) {
                    answer = a;
                    answered = true;
                });
    std::vector<std::string> names;
    for (const TapTarget& t : ScreenReader::tappables())
        names.push_back(t.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Quit", "Cancel"}));
    std::vector<std::string> texts;
    for (const auto& t : ScreenReader::texts())
        texts.push_back(t.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Are you sure?"), texts.end());

    const auto cancel = ScreenReader::find("Cancel");
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->alertButton, 1);
    auto* alerts = dynamic_cast<HeadlessAlerts*>(&Alert::presenter());
    ASSERT_NE(alerts, nullptr);
    alerts->choose(cancel->alertButton);
    frame();
    EXPECT_TRUE(answered);
    EXPECT_EQ(answer, "Cancel");
    EXPECT_TRUE(ScreenReader::find("Play")) << "and the screen behind it is back";
}

} // namespace
