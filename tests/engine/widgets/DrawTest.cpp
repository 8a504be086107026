// Canvases drawn on a real GL ES 3 context: models on cards cut to their panel with widgets
// drawn over them, a whole screen in a handful of draw calls, and a small menu (chalkboard,
// title, wrapped text with markup, two buttons, a scrolling list) at 16:9 and 4:3, written
// beside the test to be looked at.
#include "../render/GlContext.h"
#include "WidgetFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/UIAnchor.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIGrid.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIScrollView.h"
#include "engine/widgets/WidgetAlert.h"

#include <optional>

using namespace widgets_test;

namespace {

// The clear colour of the room camera. A pixel of this colour means that nothing was drawn there.
const Color Wall = colorFromHex("#4FB3A9");

// Allows three steps of 255 in each channel for rounding on the way through the GPU. Alpha is not
// compared.
void expectColor(Color actual, Color expected, float tolerance = 3.0f / 255) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

// Adds a GL context and a Renderer to the widget world, so that tests can check the pixels of a
// frame. The default 640 x 360 keeps the 16:9 shape at half the reference size.
class DrawTest : public WidgetTest {
protected:
    explicit DrawTest(int width = 640, int height = 360)
        : WidgetTest(width, height), m_width(width), m_height(height) {}

    void SetUp() override {
        // The context comes first, because the renderer's warm-up below needs one to work with.
        gl = test::GlContext::create(m_width, m_height);
        REQUIRE_GL(gl);
        WidgetTest::SetUp();
        draw = true;
        renderer = &world->addSystem<Renderer>();
        ASSERT_TRUE(renderer->warmUp());
        gl->bind();
        // The room behind the menus: a camera that sees no layer, only clears.
        Object* eye = Object::create("Room camera");
        auto* camera = eye->addComponent<Camera>();
        camera->setBackgroundColor(Wall);
        camera->setCullingMask(0);
        // The clear has to happen before the canvases are drawn, or the wall would paint over
        // them.
        camera->setDepth(-1);
    }
    void TearDown() override {
        // With no context SetUp stopped before the base fixture was set up, so there is nothing to
        // tear down.
        if (!gl) return;
        WidgetTest::TearDown();
        // Let go last, so that whatever the world frees during its tear-down still finds its
        // context.
        gl.reset();
    }

    // Runs one more frame and reads back what it drew, so changes made just before the call are in
    // the picture.
    Image shot() {
        frame();
        return renderer->readPixels();
    }

    std::unique_ptr<test::GlContext> gl;
    Renderer* renderer = nullptr;
    int m_width, m_height;
};

TEST_F(DrawTest, ModelsOnCardsAreCutToTheirPanel) {
    // 640 x 360 pixels show 1280 x 720 units: two units a pixel.
    UIRoot& ui = canvas();
    Object* card = Object::create("Card", &ui.object());
    auto* panel = card->addComponent<UIPanel>();
    panel->setClipping(UIClipping::Hard);
    panel->setClipRegion({0, 0, 200, 200}); // pixels 270..370 across, 130..230 up

    // A plain mesh and no widget. At 600 units it covers pixels 170 to 470 across and 30 to 330
    // up, far more than the panel lets through.
    Object* model = Object::create("Model", card);
    model->transform().setLocalScale({600, 600, 1});
    auto mesh = std::make_shared<Mesh>();
    mesh->setPositions({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    mesh->setIndices({0, 1, 2, 0, 2, 3});
    auto* r = model->addComponent<MeshRenderer>();
    r->setMesh(mesh);
    auto red = std::make_shared<Material>(ShaderKind::Unlit);
    red->setColor({1, 0, 0, 1});
    r->setSharedMaterial(red);

    // 60 units below the middle is pixel 180 - 30 = 150, and 40 units of height make the band
    // cover 140 to 160.
    auto& band = sprite(*card, {600, 40}, {0, -60, -10}); // in front of the model, and cut too
    band.setColor({0, 1, 0, 1});

    const Image image = shot();
    expectColor(image.pixel(320, 200), {1, 0, 0, 1});
    // The widget in front of the model; and outside the panel neither the model nor the widget.
    expectColor(image.pixel(320, 150), {0, 1, 0, 1});
    // This point and the next two lie just outside the panel: right of 370, left of 270 on the
    // band's own row, and above 230. Without the cut the first and last would be red and the
    // middle one green.
    expectColor(image.pixel(380, 200), Wall);
    expectColor(image.pixel(250, 150), Wall);
    expectColor(image.pixel(320, 240), Wall);
    EXPECT_EQ(model->layer(), ui.layer()) << "models under a canvas are drawn by its camera";
}

// The inner canvas sits below the outer one in the object tree, so a root that gathered every
// widget beneath it would draw and list the label a second time.
TEST_F(DrawTest, ACanvasInsideACanvasIsDrawnAndListedOnceByItsOwnRoot) {
    UIRoot& outer = canvas("Outer");
    sprite(outer.object(), {50, 50}, {-200, 0, 0});
    Object* inside = Object::create("Overlays", &outer.object());
    UIRoot& inner = *inside->addComponent<UIRoot>();
    // The inner canvas gets a layer and a camera depth of its own, to keep its drawing apart from
    // the outer one's.
    inner.setLayer(27);
    inner.setCameraDepth(5);
    label(*inside, "ONCE", {200, 0, 0});
    shot();
    EXPECT_EQ(outer.drawCallCount(), 1) << "the outer canvas draws its sprite, not the inner label";
    EXPECT_EQ(inner.drawCallCount(), 1);
    // Counts matches and doesn't stop at the first, as a label listed twice is the failure looked
    // for here.
    int listed = 0;
    for (const auto& t : world->system<Widgets>()->texts())
        listed += t.text == "ONCE";
    EXPECT_EQ(listed, 1);
}

TEST_F(DrawTest, AWholeScreenDrawsInAHandfulOfCalls) {
    UIRoot& ui = canvas();
    // Sprites and labels are made in turn and lie on top of each other. Drawn in the order of
    // creation, the 40 widgets of a panel would change texture at every step; sorted by depth,
    // they make two runs.
    for (int p = 0; p < 3; ++p) {
        Object* o = Object::create(fmt::format("Panel{}", p), &ui.object());
        o->addComponent<UIPanel>()->setDepth(p);
        for (int i = 0; i < 20; ++i) {
            const vec3 at{-600.0f + 60.0f * static_cast<float>(i), -200.0f + 200.0f * static_cast<float>(p),
                          0};
            sprite(*o, {50, 50}, at).setDepth(0);
            label(*o, "TEXT", at).setDepth(1);
        }
    }
    shot();
    EXPECT_EQ(ui.drawCallCount(), 6) << "sprites, then labels, in each of three panels";
    // The renderer's own count is the same, so the room camera adds no draw call.
    EXPECT_EQ(renderer->stats().drawCalls, 6);

    // A label under a sprite under a label: three runs of one texture each.
    Object* mixed = Object::create("Mixed", &ui.object());
    // Here the depths themselves alternate between font and atlas. The sprite has to stay between
    // the labels, so the two labels can't share a call.
    mixed->addComponent<UIPanel>()->setDepth(9);
    label(*mixed, "A").setDepth(0);
    sprite(*mixed, vec2(10)).setDepth(1);
    label(*mixed, "B").setDepth(2);
    shot();
    EXPECT_EQ(mixed->getComponent<UIPanel>()->drawCallCount(), 3);
}

/// A small menu of the game's kind, with the baked fonts: a chalkboard with a title, a wrapped
/// text with markup, two buttons, and a list of sticky notes that scrolls.
class MenuLook : public DrawTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The parameter is the screen size in pixels, width first.
    MenuLook() : DrawTest(GetParam().first, GetParam().second) {}

    // Builds the whole menu under one canvas. The ASSERT inside leaves just this method, so
    // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void build() {
        // Points loading at the baked resources; both fonts have to be loaded after this line.
        Resources::setRoot(KRAAKEL_RESOURCES_DIR);
        title = Resources::load<UIFont>("Font/properties");
        chalk = Resources::load<UIFont>("Font/Chalk");
        ASSERT_TRUE(title && chalk) << "the bake's fonts";
        // One atlas serves all the boards, which lets neighbouring ones share a draw call.
        auto rounded = UIAtlas::rounded(64, 26);
        ui = &canvas("Menu");
        // Makes a framed board from two sliced sprites: the frame at full size and a face 28 units
        // smaller laid over it, which leaves a rim of 14 units on each side. It takes up the
        // depths depth and depth + 1, so what lies on the board has to start above those. The
        // frame's object is returned, and content is hung below it.
        auto board = [&](Object& parent, const char* name, vec2 size, vec3 at, Color frame, Color face,
                         int depth) {
            Object* o = Object::create(name, &parent);
            o->transform().setLocalPosition(at);
            for (int layer = 0; layer < 2; ++layer) {
                Object* part = layer == 0 ? o : Object::create("Face", o);
                auto* s = part->addComponent<UISprite>();
                s->setAtlas(rounded);
                s->setSpriteName("Rounded");
                s->setType(UISpriteType::Sliced);
                s->setSize(layer == 0 ? size : size - vec2(28));
                s->setColor(layer == 0 ? frame : face);
                s->setDepth(depth + layer);
            }
            return o;
        };
        // Makes a label in a box of fixed size; with the Shrink overflow a text too long for it
        // gets smaller and doesn't run out of the box. The object is named after the first 12
        // characters of the text.
        auto text = [&](Object& parent, const std::shared_ptr<UIFont>& font, const std::string& t, float size,
                        vec2 box, vec3 at, Color color, int depth) {
            Object* o = Object::create(t.substr(0, 12), &parent);
            o->transform().setLocalPosition(at);
            UILabel& l = *o->addComponent<UILabel>();
            l.setFont(font);
            l.setText(t);
            l.setFontSize(size);
            l.setOverflow(UIOverflow::Shrink);
            l.setSize(box);
            l.setColor(color);
            l.setDepth(depth);
            return &l;
        };
        const Color wood = colorFromHex("#8A5A33"), chalkGreen = colorFromHex("#2F5D50"),
                    cream = colorFromHex("#F6EBD0"), gold = colorFromHex("#FFC533"),
                    ink = colorFromHex("#24243A"), note = colorFromHex("#FFF1A6");

        // The board spans -610 to 150 across, inside the 640 units that the canvas shows at least
        // on either side of its middle.
        Object* blackboard =
            board(ui->object(), "Chalkboard", {760, 560}, {-230, 20, 0}, wood, chalkGreen, 0);
        // Depth 3 lies above the board's frame at 0 and its face at 1.
        UILabel* heading = text(*blackboard, title, "DAILY WORD", 84, {680, 100}, {0, 200, 0}, Color{1}, 3);
        heading->setBand(1);
        heading->setGradient(true, Color{1}, Color{1, 0.85f, 0.7f, 1});
        // The colour codes in brackets are markup: each switches the colour until [-] brings back
        // the one before.
        text(*blackboard, chalk,
             "COLLECT THE LETTERS OF [FFC533]TODAY'S WORD[-] IN YOUR ROUNDS AND WIN [FFC533]500 COINS[-]. "
             "LETTERS YOU STILL NEED ARE [808080]GREY[-].",
             44, {660, 190}, {0, 40, 0}, cream, 3);
        const char* buttonTexts[2] = {"PLAY", "SHOP"};
        for (int i = 0; i < 2; ++i) {
            // The buttons use the depths 4 and 5 and their texts 7, all above the chalkboard. With
            // middles at -165 and 165 and a width of 300, they leave a gap of 30 units between
            // them.
            Object* b = board(*blackboard, buttonTexts[i], {300, 110}, {i == 0 ? -165.0f : 165.0f, -180, 0},
                              ink, i == 0 ? gold : cream, 4);
            b->addComponent<UIBoxCollider>();
            b->addComponent<UIButton>();
            text(*b, title, buttonTexts[i], 56, {260, 80}, {0, 0, 0}, Color{1}, 7);
        }

        Object* side = Object::create("Missions", &ui->object());
        auto* anchor = side->addComponent<UIAnchor>();
        anchor->setSide(UIPivot::Right);
        // On a canvas 1280 units wide this puts the list's middle at 640 - 220 = 420. At 400 units
        // wide it spans 220 to 620, clear of the chalkboard's edge at 150 and 20 units from the
        // side of the screen.
        anchor->setPixelOffset({-220, 0});
        Object* frameObject =
            board(*side, "ListFrame", {400, 460}, {0, 0, 0}, wood, colorFromHex("#F6EBD0"), 0);
        text(*frameObject, title, "MISSIONS", 48, {340, 56}, {0, 176, 0}, ink, 3);
        Object* listObject = Object::create("List", frameObject);
        listObject->transform().setLocalPosition({0, -30, 0});
        auto* panel = listObject->addComponent<UIPanel>();
        // Depths of widgets count within their panel. This panel lies above the one of the canvas,
        // so the cards can start again at depth 0 and still show over the list's frame.
        panel->setDepth(1);
        panel->setClipping(UIClipping::Soft);
        panel->setClipRegion({0, 0, 360, 340});
        // The fade is upwards alone: the cards are narrower than the clip region and need none at
        // their sides.
        panel->setClipSoftness({0, 14});
        listObject->addComponent<UIScrollView>();
        Object* column = Object::create("Column", listObject);
        column->transform().setLocalPosition({0, 120, 0});
        auto* grid = column->addComponent<UIGrid>();
        grid->setArrangement(UIGridArrangement::Vertical);
        // Five cells of 100 make 500 units against a clip region 340 high, so there is more in the
        // list than shows at once.
        grid->setCellSize({340, 100});
        const char* missions[5] = {"BREAK 30 CHAIRS", "COLLECT 200 COINS", "BREAK A DOOR",
                                   "PLAY WITH THE BROOM", "USE TWO BOOSTS"};
        for (int i = 0; i < 5; ++i) {
            Object* card = board(*column, missions[i], {330, 88}, vec3(0), ink, note, 0);
            text(*card, chalk, missions[i], 36, {290, 60}, vec3(0), ink, 3);
        }
    }

    std::shared_ptr<UIFont> title, chalk;
    UIRoot* ui = nullptr;
};

// The screen checks take in every widget except the list's, while the colour and size checks look
// at the primary button.
TEST_P(MenuLook, AMenuLooksRightAndNothingIsCutOff) {
    ASSERT_NO_FATAL_FAILURE(build());
    const Image image = shot();
    const auto [w, h] = GetParam();
    ASSERT_TRUE(image.writePng(fmt::format("menu-{}x{}.png", w, h))); // beside the test, to be looked at
    // Far fewer than there are widgets, so this fails if boards and texts stop sharing draw calls.
    EXPECT_LE(renderer->stats().drawCalls, 8) << "a screen of widgets in a handful of calls";

    // Every widget outside the list lies wholly on the screen.
    for (const UIWidget* widget : ui->object().getComponentsInChildren<UIWidget>()) {
        // Cards in the list may reach past its window, where the panel hides them, so their place
        // says nothing about the layout.
        if (widget->object().transform().isChildOf(ui->object().find("Missions/ListFrame/List")->transform()))
            continue;
        const vec4 r = widget->drawnScreenRect();
        EXPECT_GE(r.x, -0.5f) << widget->object().name();
        EXPECT_GE(r.y, -0.5f) << widget->object().name();
        EXPECT_LE(r.x + r.z, static_cast<float>(w) + 0.5f) << widget->object().name();
        EXPECT_LE(r.y + r.w, static_cast<float>(h) + 0.5f) << widget->object().name();
    }
    // The primary button is gold where it shows, and its text ink dark.
    const UIWidget* play = ui->object().find("Chalkboard/PLAY/Face")->getComponent<UIWidget>();
    // This is the button's face, 28 units lower than the whole button, and the height check below
    // adds them back. At 1024 x 768 that is 110 units * 0.8 = 88 pixels, where 76.8 are needed.
    const vec4 r = play->drawnScreenRect();
    // Halfway up, the sample keeps away from the rounded corners, and 12 pixels from the left it
    // stays short of the letters.
    expectColor(image.pixel(static_cast<int>(r.x + 12), static_cast<int>(r.y + r.w * 0.5f)),
                colorFromHex("#FFC533"), 0.02f);
    // The buttons are at least a tenth of the screen high.
    EXPECT_GE(r.w + 28 * ui->pixelsPerUnit(), static_cast<float>(h) / 10);
}

// Presents the alert directly, without going through Alert::show, as only its look matters here.
// Nothing is tapped, so the answer has to stay empty to the end.
TEST_P(MenuLook, TheAlertShowsOverTheMenu) {
    ASSERT_NO_FATAL_FAILURE(build());
    WidgetAlert alert; // the game's style, with the bake's fonts
    std::optional<std::string> answer;
    alert.present({"Quit the game", "Are you sure?", "Quit", "Cancel"},
                  [&](const std::optional<std::string>& chosen) { answer = chosen; });
    const Image image = shot();
    const auto [w, h] = GetParam();
    ASSERT_TRUE(image.writePng(fmt::format("alert-{}x{}.png", w, h))); // beside the test, to be looked at
    // Looked up after the shot, so the alert has been laid out and the button's rectangle belongs
    // to the picture written above.
    Object* first = alert.showing()->find("Board/First");
    ASSERT_NE(first, nullptr);
    const vec4 r = first->getComponent<UIWidget>()->drawnScreenRect();
    EXPECT_GE(r.w, static_cast<float>(h) / 10) << "buttons a tenth of the screen high at least";
    // The dimmed screen darkens the menu beside the board.
    const Color corner = image.pixel(4, 4);
    EXPECT_LT(corner.g, Wall.g - 0.1f);
    EXPECT_FALSE(answer.has_value());
}

// The two shapes draw at different scales: one pixel a unit at 1280 x 720, and 0.8 at 1024 x 768,
// where the canvas is 960 units high.
INSTANTIATE_TEST_SUITE_P(Screens, MenuLook, ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768}),
                         [](const auto& info) {
                             // Gives names such as 1280x720, made of letters and digits alone as
                             // GoogleTest requires.
                             return fmt::format("{}x{}", info.param.first, info.param.second);
                         });

} // namespace
