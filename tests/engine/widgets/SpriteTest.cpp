// Sprites: nine-slice corners keep their size while edges and middle stretch (and squeeze
// together on a small widget), texture coordinates follow the cuts, tiles repeat, and fills
// show the share they are given from the side they are given.
#include "WidgetFixture.h"
#include "engine/resources/Template.h"

#include <algorithm>
#include <cmath>
#include <set>

using namespace widgets_test;

namespace {

// The tests build a sprite from one small atlas frame, change it through setters and read
// geometry() again after each change, comparing vertex positions and texture coordinates with
// values derived from the frame's size and borders. Every expected number in the slicing, tiling
// and filling tests goes back to the frame set up here, so changing it means working them all out
// again. The last test goes through files instead: it writes a picture, descriptions and a
// template, then loads them by name.
class SpriteTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // A 64 x 64 atlas holding a 40 x 20 frame at (8, 4) with borders 10 left, 4 bottom,
        // 6 right and 8 top.
        auto texture = std::make_shared<Texture>(64, 64, Color{1});
        // The rectangle is x, y, width and height with y counted down from the atlas's top, so the
        // frame ends at 48 across and 24 down. Borders go left, bottom, right, top.
        atlas = std::make_shared<UIAtlas>(
            texture, std::vector<UIAtlasFrame>{{"Frame", vec4(8, 4, 40, 20), vec4(10, 4, 6, 8)}});
    }

    UISprite& make(UISpriteType type, vec2 size) {
        // The canvas is made on first use, so the test that instantiates its own UIRoot from a
        // template never gets a second one from here.
        if (!ui) ui = &canvas();
        auto& s = sprite(ui->object(), size);
        s.setAtlas(atlas);
        s.setSpriteName("Frame");
        s.setType(type);
        return s;
    }

    // The set sorts the values and merges equal ones, so the 36 vertices of a nine-slice come down
    // to four cuts on each axis. Equality is exact: neighbouring quads must agree to the last bit
    // on a shared edge, or an extra value shows up.
    static std::vector<float> distinct(const UIGeometry& g, int axis, bool uv = false) {
        std::set<float> values;
        for (const UIVertex& v : g.vertices)
            values.insert(uv ? v.uv[axis] : v.position[axis]);
        return {values.begin(), values.end()};
    }

    std::shared_ptr<UIAtlas> atlas;
    UIRoot* ui = nullptr;
};

TEST_F(SpriteTest, NineSliceCornersKeepTheirSize) {
    auto& s = make(UISpriteType::Sliced, {200, 100}); // centred: -100..100, -50..50
    const UIGeometry& g = s.geometry();
    EXPECT_EQ(g.quadCount(), 9u);
    // Left -100 + 10, right 100 - 6. On the other axis the bottom is -50 + 4 and the top 50 - 8.
    EXPECT_EQ(distinct(g, 0), (std::vector<float>{-100, -90, 94, 100}));
    EXPECT_EQ(distinct(g, 1), (std::vector<float>{-50, -46, 42, 50}));
    // Texture coordinates at the frame's edges and cuts: x 8, 18, 42, 48 of 64; y counted up
    // from the atlas's bottom: 64 - 24, 64 - 20, 64 - 12, 64 - 4.
    const std::vector<float> us = distinct(g, 0, true), vs = distinct(g, 1, true);
    const std::vector<float> wantU{8 / 64.f, 18 / 64.f, 42 / 64.f, 48 / 64.f};
    const std::vector<float> wantV{40 / 64.f, 44 / 64.f, 52 / 64.f, 60 / 64.f};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(us[i], wantU[i], 1e-6f);
        EXPECT_NEAR(vs[i], wantV[i], 1e-6f);
    }

    s.setFillCenter(false);
    EXPECT_EQ(s.geometry().quadCount(), 8u) << "a frame without its middle";

    // The side borders want 16 units but get 8, so left takes 8 * 10/16 = 5 and right 3, meeting
    // at 1. Top and bottom want 12 and get 6: 2 below and 4 above. The middle has no width left,
    // which is why three values remain instead of four.
    s.setSize({8, 6}); // smaller than the borders: they share what there is
    EXPECT_EQ(distinct(s.geometry(), 0), (std::vector<float>{-4, 1, 4})) << "10 : 6 of 8";
    EXPECT_EQ(distinct(s.geometry(), 1), (std::vector<float>{-3, -1, 3})) << "4 : 8 of 6 meet at -1";

    s.setPixelSize(2);
    s.setSize({200, 100});
    // The borders double to 20 and 12, giving -100 + 20 and 100 - 12.
    EXPECT_EQ(distinct(s.geometry(), 0), (std::vector<float>{-100, -80, 88, 100})) << "two units a texel";
}

TEST_F(SpriteTest, TilesRepeatAndTheLastOnesAreCut) {
    auto& s = make(UISpriteType::Tiled, {100, 30});
    // With this pivot the sprite starts at 0, so tile edges fall on plain multiples of 40 and 20.
    s.setPivot(UIPivot::BottomLeft);
    const UIGeometry& g = s.geometry();
    EXPECT_EQ(g.quadCount(), 3u * 2) << "40 x 20 tiles over 100 x 30";
    EXPECT_EQ(distinct(g, 0), (std::vector<float>{0, 40, 80, 100}));
    EXPECT_EQ(distinct(g, 1), (std::vector<float>{0, 20, 30}));
    const float fullU = 40 / 64.f;
    // The whole tiles reach both edges of the frame, so the full range shows up even though the
    // last column is cut.
    EXPECT_NEAR(distinct(g, 0, true).back() - distinct(g, 0, true).front(), fullU, 1e-6f);
    // The cut tile at the right shows the first half of the frame.
    float cutRight = 0;
    // Only the right edge of the last column lies at 100. That tile runs from 80 to 100, half of
    // 40, so its u stops at (8 + 20) / 64.
    for (const UIVertex& v : g.vertices)
        if (v.position.x == 100) cutRight = v.uv.x;
    EXPECT_NEAR(cutRight, 8 / 64.f + 0.5f * fullU, 1e-6f);
}

TEST_F(SpriteTest, FillsShowTheirShareFromTheirSide) {
    auto& s = make(UISpriteType::Filled, {100, 100}); // -50..50 both ways
    struct Case {
        UIFillDirection direction;
        bool invert;
        float amount;
        vec2 min, max;
    };
    // A share of 0.25 covers 25 of 100 units, from the left or, inverted, from the right. A share
    // of 0.6 covers 60, up from the bottom to 10 or, inverted, down from the top to -10. A full
    // radial fill comes out as one plain quad.
    const Case cases[] = {
        {UIFillDirection::Horizontal, false, 0.25f, {-50, -50}, {-25, 50}},
        {UIFillDirection::Horizontal, true, 0.25f, {25, -50}, {50, 50}},
        {UIFillDirection::Vertical, false, 0.6f, {-50, -50}, {50, 10}},
        {UIFillDirection::Vertical, true, 0.6f, {-50, -10}, {50, 50}},
        {UIFillDirection::Radial360, false, 1, {-50, -50}, {50, 50}},
    };
    for (const Case& c : cases) {
        s.setFillDirection(c.direction);
        s.setInvert(c.invert);
        s.setFillAmount(c.amount);
        const UIGeometry& g = s.geometry();
        ASSERT_EQ(g.quadCount(), 1u);
        // Starting far outside the sprite lets the first vertex replace both bounds.
        vec2 low{1e9f}, high{-1e9f};
        for (const UIVertex& v : g.vertices) {
            low = glm::min(low, vec2(v.position));
            high = glm::max(high, vec2(v.position));
        }
        EXPECT_NEAR(glm::length(low - c.min), 0, 1e-4f) << c.amount;
        EXPECT_NEAR(glm::length(high - c.max), 0, 1e-4f) << c.amount;
    }
    // Texture follows the fill: a quarter from the left shows the frame's first quarter.
    s.setFillDirection(UIFillDirection::Horizontal);
    s.setInvert(false);
    s.setFillAmount(0.25f);
    // The texture is cut, not squeezed: a squeezed frame would still end at 48/64.
    EXPECT_NEAR(distinct(s.geometry(), 0, true).back(), (8 + 10) / 64.f, 1e-6f);

    // An empty fill produces no vertices at all, not a quad without width.
    s.setFillAmount(0);
    EXPECT_TRUE(s.geometry().empty());
}

TEST_F(SpriteTest, RadialFillsSweepClockwiseFromTheTop) {
    auto& s = make(UISpriteType::Filled, {100, 100});
    s.setFillDirection(UIFillDirection::Radial360);
    // Reads the geometry afresh on each call and gathers its distinct corners. They are rounded to
    // thousandths because a point found from an angle can miss a whole number by a hair and would
    // then count as another point. Adding 0.0f turns -0 into 0.
    auto corners = [&] {
        std::set<std::pair<float, float>> points;
        for (const UIVertex& v : s.geometry().vertices)
            points.insert({std::round(v.position.x * 1000) / 1000 + 0.0f,
                           std::round(v.position.y * 1000) / 1000 + 0.0f});
        return points;
    };
    s.setFillAmount(0.25f);
    EXPECT_EQ(corners(), (std::set<std::pair<float, float>>{{0, 0}, {0, 50}, {50, 50}, {50, 0}}))
        << "a quarter: the top-right square";
    s.setInvert(true);
    EXPECT_EQ(corners(), (std::set<std::pair<float, float>>{{0, 0}, {0, 50}, {-50, 50}, {-50, 0}}))
        << "inverted: anticlockwise, the top-left square";
    s.setInvert(false);
    // An eighth is 45 degrees, where the edge of the sweep runs straight into the top-right
    // corner, leaving a triangle.
    s.setFillAmount(0.125f);
    EXPECT_EQ(corners(), (std::set<std::pair<float, float>>{{0, 0}, {0, 50}, {50, 50}}));
    s.setFillAmount(0.75f);
    // Three quarters is 270 degrees clockwise from the top, which ends at (-50, 0). Only the two
    // telling points are checked, not the whole outline.
    auto points = corners();
    EXPECT_TRUE(points.count({-50, 0})) << "three quarters reach the left edge's middle";
    EXPECT_FALSE(points.count({-50, 50})) << "but not the top-left corner";
}

TEST_F(SpriteTest, AtlasDescriptionsNameTheirFramesAndSpritesFindThem) {
    // The folder has to exist before the picture is written into it.
    std::filesystem::create_directories(root / "Menu");
    ASSERT_TRUE(Image(128, 64, Color{1}).writePng(root / "Menu/Atlas.png"));
    write("Menu/Atlas.atlas.yaml", R"(
texture: Menu/Atlas
size: [256, 128] # full-size texels over a half-size picture
frames:
  - { name: Note, rect: [16, 8, 96, 64], border: [12, 12, 12, 12] }
  - { name: Tape, rect: [128, 0, 64, 32] }
)");
    const auto sheet = Resources::load<UIAtlas>("Menu/Atlas");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->size(), vec2(256, 128));
    ASSERT_NE(sheet->frame("Tape"), nullptr);
    EXPECT_EQ(sheet->frame("Tape")->rect, vec4(128, 0, 64, 32));
    EXPECT_EQ(sheet->frame("Glue"), nullptr);
    // Coordinates use the described size: 128/256 across and 1 - 32/128 up. Dividing by the
    // picture's own 128 x 64 would give (1, 0.5).
    EXPECT_EQ(sheet->uvAt({128, 32}), vec2(0.5f, 0.75f)) << "the picture's size does not matter";

    write("Views/Note.yaml", R"(
object: Note
components:
  - UIRoot: {}
children:
  - object: Paper
    components:
      - UISprite: { atlas: Menu/Atlas, sprite: Note, type: Sliced, size: [300, 200], color: "#FFF1A6" }
)");
    Object* note = Template::load("Views/Note")->instantiate();
    auto* paper = note->find("Paper")->getComponent<UISprite>();
    // This compares addresses, so it holds only if the template's sprite and the load above share
    // one atlas.
    EXPECT_EQ(paper->frame(), sheet->frame("Note"));
    EXPECT_EQ(paper->geometry().quadCount(), 9u);

    // The texture is the one written earlier, so a missing picture cannot be why the load fails.
    // The frame's 300 exceeds both the picture's width of 128 and the 256 described before.
    write("Menu/Broken.atlas.yaml",
          "texture: Menu/Atlas\nframes:\n  - { name: Big, rect: [0, 0, 300, 10] }\n");
    EXPECT_EQ(Resources::load<UIAtlas>("Menu/Broken"), nullptr) << "a frame outside the atlas";
}

} // namespace
