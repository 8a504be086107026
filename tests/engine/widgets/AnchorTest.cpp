// Canvases and anchors from 4:3 to 21:9: the canvas shows the reference width or more, anchored
// widgets keep to their corners and sides, stretched ones cover the screen, and a panel of the
// reference width is never cut off.
#include "WidgetFixture.h"
#include "engine/widgets/UIAnchor.h"

using namespace widgets_test;

namespace {

// One screen to test on. The expected units are the larger of 720 and what 1280 units of width ask
// for: 1024 x 768 needs 1280 * 768 / 1024 = 960, while 1680 x 720 would need about 549 and so
// stays at 720.
struct Shape {
    const char* name;
    int width, height;
    float units; // canvas units from bottom to top
    // Lets GoogleTest print the name in its messages in place of the raw bytes of the struct.
    friend void PrintTo(const Shape& s, std::ostream* out) { *out << s.name; }
};

class AnchorTest : public WidgetTest, public ::testing::WithParamInterface<Shape> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so the screen size can be read
    // this early.
    AnchorTest() : WidgetTest(GetParam().width, GetParam().height) {}

    // Makes an object directly under the canvas, so a test has to set ui first. The relative
    // offset is a fraction of the canvas size, the pixel offset is added in canvas units.
    Object& anchored(UIPivot side, vec2 relative, vec2 offset) {
        Object* o = Object::create("Anchored", &ui->object());
        auto* a = o->addComponent<UIAnchor>();
        a->setSide(side);
        a->setRelativeOffset(relative);
        a->setPixelOffset(offset);
        return *o;
    }

    UIRoot* ui = nullptr;
};

TEST_P(AnchorTest, CanvasShowsTheReferenceWidthAtLeast) {
    ui = &canvas();
    frame();
    const Shape s = GetParam();
    EXPECT_FLOAT_EQ(ui->activeHeight(), s.units);
    EXPECT_FLOAT_EQ(ui->activeWidth(), s.units * static_cast<float>(s.width) / static_cast<float>(s.height));
    EXPECT_GE(ui->activeWidth(), 1280 - 1e-3f);
    EXPECT_FLOAT_EQ(ui->pixelsPerUnit(), static_cast<float>(s.height) / s.units);

    // No frame runs between the switch and the checks, so the new size has to show at once.
    ui->setPixelPerfect(true);
    EXPECT_FLOAT_EQ(ui->activeHeight(), static_cast<float>(s.height)) << "pixel perfect: a unit a pixel";
    EXPECT_FLOAT_EQ(ui->pixelsPerUnit(), 1);
}

TEST_P(AnchorTest, AnchoredObjectsKeepToTheirPointOfTheScreen) {
    ui = &canvas();
    // On the 1680 x 720 screen these are 1680 and 720. The top left case then expects (-840 + 20,
    // 360 - 20) = (-820, 340), and the right one 840 - 168 = 672 across.
    const float w = ui->activeWidth(), h = ui->activeHeight();
    struct Case {
        UIPivot side;
        vec2 relative, offset, expected;
    };
    const Case cases[] = {
        {UIPivot::TopLeft, vec2(0), {20, -20}, {-w / 2 + 20, h / 2 - 20}},
        {UIPivot::TopRight, vec2(0), {-10, -10}, {w / 2 - 10, h / 2 - 10}},
        {UIPivot::Right, {-0.1f, 0}, vec2(0), {w / 2 - 0.1f * w, 0}},
        {UIPivot::Bottom, {0, 0.25f}, vec2(0), {0, -h / 2 + 0.25f * h}},
        {UIPivot::BottomLeft, vec2(0), {5, 5}, {-w / 2 + 5, -h / 2 + 5}},
        {UIPivot::Center, vec2(0), {0, 30}, {0, 30}},
    };
    std::vector<Object*> objects;
    for (const Case& c : cases) {
        objects.push_back(&anchored(c.side, c.relative, c.offset));
        // A depth unlike the default, so that an anchor that writes all three coordinates is
        // caught.
        objects.back()->transform().setLocalPosition({0, 0, -40});
    }
    frame();
    for (size_t i = 0; i < objects.size(); ++i) {
        const vec3 p = objects[i]->transform().localPosition();
        EXPECT_NEAR(p.x, cases[i].expected.x, 1e-3f) << "case " << i;
        EXPECT_NEAR(p.y, cases[i].expected.y, 1e-3f) << "case " << i;
        EXPECT_EQ(p.z, -40) << "an anchor keeps the depth";
    }
}

TEST_P(AnchorTest, CornerWidgetsAndReferenceWidePanelsStayOnTheScreen) {
    ui = &canvas();
    Object& corner = anchored(UIPivot::TopLeft, vec2(0), {20, -20});
    auto& badge = sprite(corner, {100, 50});
    badge.setPivot(UIPivot::TopLeft);
    // As wide as the reference width, this panel has no room to spare on the two narrower screens:
    // on the tablet 1280 units at 0.8 pixels each fill exactly 1024 pixels.
    auto& panel = sprite(ui->object(), {1280, 400});
    frame();
    const Shape s = GetParam();
    // On the tablet this is 768 / 960 = 0.8, so the badge's inset of 20 units becomes 16 pixels
    // and its top edge lies at 752. Rectangles are x, y, width and height with y going up, which
    // makes y plus height the top.
    const float perUnit = static_cast<float>(s.height) / s.units;
    const vec4 b = badge.drawnScreenRect();
    EXPECT_NEAR(b.x, 20 * perUnit, 0.51f);
    EXPECT_NEAR(b.y + b.w, static_cast<float>(s.height) - 20 * perUnit, 0.51f);
    const vec4 p = panel.drawnScreenRect();
    EXPECT_GE(p.x, -0.5f) << "the reference width fits at " << s.name;
    EXPECT_LE(p.x + p.z, static_cast<float>(s.width) + 0.5f);
}

TEST_P(AnchorTest, StretchedWidgetsCoverTheScreen) {
    ui = &canvas();
    auto& cover = sprite(ui->object(), vec2(10));
    cover.object().addComponent<UIAnchor>()->setStretch(UIStretch::Both);
    auto& border = sprite(ui->object(), {10, 12});
    // With the pivot at its top the border hangs below the anchor point; centred on it, half of
    // its 12 units would stick out above the screen.
    border.setPivot(UIPivot::Top);
    auto* edge = border.object().addComponent<UIAnchor>();
    edge->setSide(UIPivot::Top);
    edge->setStretch(UIStretch::Horizontal);
    frame();
    const Shape s = GetParam();
    EXPECT_NEAR(cover.width(), ui->activeWidth(), 1e-3f);
    EXPECT_NEAR(cover.height(), ui->activeHeight(), 1e-3f);
    const vec4 r = cover.drawnScreenRect();
    EXPECT_NEAR(r.z, static_cast<float>(s.width), 0.5f);
    EXPECT_NEAR(r.w, static_cast<float>(s.height), 0.5f);
    EXPECT_NEAR(border.width(), ui->activeWidth(), 1e-3f);
    EXPECT_EQ(border.height(), 12) << "a horizontal stretch keeps the height";
    const vec4 b = border.drawnScreenRect();
    EXPECT_NEAR(b.y + b.w, static_cast<float>(s.height), 0.5f) << "hangs from the top edge";
}

// The names end up in the test names, where GoogleTest takes letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, AnchorTest,
                         ::testing::Values(Shape{"Tablet4x3", 1024, 768, 960},
                                           Shape{"Phone16x9", 1280, 720, 720},
                                           Shape{"Wide21x9", 1680, 720, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
