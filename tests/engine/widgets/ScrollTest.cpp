// Scroll views: a flick glides on and slows to a stop; contents dragged past their end resist
// and spring back once let go; the mouse wheel scrolls; a list can be brought to an item and back
// to its start; and the cards of a scrolled list still take their own taps.
#include "WidgetFixture.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIGrid.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIScrollView.h"

using namespace widgets_test;

namespace {

// A window 400 x 300 in the middle of a 1280 x 720 screen (pixels 210..510 up), over ten cards
// 80 high, one every 100 units down from its top edge.
constexpr float WindowTop = 150;
constexpr int Cards = 10;

class ScrollTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ui = &canvas();
        Object* o = Object::create("List", &ui->object());
        auto* panel = o->addComponent<UIPanel>();
        panel->setClipping(UIClipping::Hard);
        panel->setClipRegion({0, 0, 400, 300});
        list = o->addComponent<UIScrollView>();
        Object* column = Object::create("Column", o);
        column->transform().setLocalPosition({0, WindowTop - 40, 0});
        auto* grid = column->addComponent<UIGrid>();
        grid->setArrangement(UIGridArrangement::Vertical);
        grid->setCellSize({400, 100});
        for (int i = 0; i < Cards; ++i) {
            auto& card = sprite(*column, {380, 80}, vec3(0), fmt::format("Card{}", i));
            card.object().addComponent<UIBoxCollider>();
            cards.push_back(&card);
        }
        frame();
    }

    float offset() const { return list->transform().localPosition().y; }

    UIRoot* ui = nullptr;
    UIScrollView* list = nullptr;
    std::vector<UISprite*> cards;
};

TEST_F(ScrollTest, TheGridStacksTheCards) {
    for (int i = 0; i < Cards; ++i)
        EXPECT_EQ(cards[static_cast<size_t>(i)]->transform().localPosition(), vec3(0, -100.0f * i, 0));
    const auto [low, high] = list->contentBounds();
    EXPECT_NEAR(high.y, WindowTop, 1e-3f);
    EXPECT_NEAR(low.y, WindowTop - 80 - 900, 1e-3f);
    EXPECT_TRUE(list->shouldMove());
}

TEST_F(ScrollTest, AFlickGlidesOnAndSlowsToAStop) {
    drag({640, 300}, {640, 450}, 5, 0, false); // 150 pixels up in five frames
    EXPECT_NEAR(offset(), 150, 1e-3f) << "the contents follow the finger";
    const float released = offset();
    Input::touchUp(0);
    frame();
    const float next = offset();
    EXPECT_GT(next, released) << "and glide on";
    const float firstStep = next - released;
    frames(10);
    const float later = offset();
    frame();
    EXPECT_LT(offset() - later, firstStep) << "ever slower";
    frames(240);
    const float rest = offset();
    frame();
    EXPECT_EQ(offset(), rest) << "until they stop";
    EXPECT_EQ(list->velocity(), vec2(0));
    EXPECT_LE(rest, 980 - 300 + 1e-3f) << "never past the last card";
}

TEST_F(ScrollTest, ContentsDraggedPastTheirEndSpringBack) {
    drag({640, 450}, {640, 250}, 5, 0, false); // 200 pixels down at the top: past the end
    const float held = offset();
    EXPECT_LT(held, 0);
    EXPECT_GT(held, -150) << "held back while past the end";
    Input::touchUp(0);
    frames(90);
    EXPECT_NEAR(offset(), 0, 0.5f) << "springs back to the first card";

    drag({640, 250}, {640, 500}, 5); // a fling towards the last card glides past and comes back
    frames(400);
    EXPECT_NEAR(offset(), 980 - 300, 0.5f);
}

TEST_F(ScrollTest, TheWheelScrolls) {
    Input::setMousePosition({640, 360});
    Input::addMouseWheel({0, -2}); // two notches towards the user: further down the list
    frames(60);
    EXPECT_GT(offset(), 50);
    const float down = offset();
    Input::addMouseWheel({0, 1});
    frames(60);
    EXPECT_LT(offset(), down);

    frames(120);
    Input::setMousePosition({100, 360}); // away from the list
    const float before = offset();
    Input::addMouseWheel({0, -3});
    frames(30);
    EXPECT_EQ(offset(), before);
}

TEST_F(ScrollTest, AListCanBeBroughtToACardAndBack) {
    list->scrollTo(cards[6]->object());
    frame();
    const vec4 shown = cards[6]->drawnScreenRect();
    EXPECT_NEAR(shown.y + shown.w * 0.5f, 360, 0.5f) << "card 6 in the window's middle";

    int clicks = 0;
    struct Listener {
        int* count;
        void heard() { ++*count; }
    } listener{&clicks};
    auto* button = cards[6]->object().addComponent<UIButton>();
    button->clicked.add(&listener, &Listener::heard);
    frame();
    tap({640, 360});
    EXPECT_EQ(clicks, 1) << "a scrolled card takes its tap where it shows";

    list->scrollTo(cards[9]->object());
    EXPECT_NEAR(offset(), 980 - 300, 1e-3f) << "no further than the end allows";
    list->resetPosition();
    EXPECT_NEAR(offset(), 0, 1e-3f);
}

TEST_F(ScrollTest, CardsElsewhereScrollTheListTheyAreTiedTo) {
    auto& handle = sprite(ui->object(), {100, 100}, {400, 0, 0}, "Handle"); // pixels 990..1090
    handle.object().addComponent<UIBoxCollider>();
    handle.object().addComponent<UIDragScrollView>()->setScrollView(list);
    frame();
    drag({1040, 320}, {1040, 400}, 4);
    EXPECT_GT(offset(), 70);
}

TEST_F(ScrollTest, TablesMeasureTheirChildren) {
    Object* table = Object::create("Table", &ui->object());
    auto* grid = table->addComponent<UIGrid>();
    grid->setCellSize(vec2(0)); // measured
    grid->setMaxPerLine(2);
    const vec2 sizes[4] = {{100, 40}, {60, 80}, {140, 20}, {20, 20}};
    std::vector<Object*> cells;
    for (const vec2 size : sizes)
        cells.push_back(&sprite(*table, size).object());
    frame();
    // Columns as wide as their widest (140, 60), rows as high as their highest (80, 20); each
    // child in the middle of its cell.
    EXPECT_EQ(cells[0]->transform().localPosition(), vec3(70, -40, 0));
    EXPECT_EQ(cells[1]->transform().localPosition(), vec3(170, -40, 0));
    EXPECT_EQ(cells[2]->transform().localPosition(), vec3(70, -90, 0));
    EXPECT_EQ(cells[3]->transform().localPosition(), vec3(170, -90, 0));

    cells[1]->setActive(false); // lays out again without it
    frame();
    EXPECT_EQ(cells[2]->transform().localPosition(), vec3(170, -20, 0)) << "now second in the first row";
}

} // namespace
