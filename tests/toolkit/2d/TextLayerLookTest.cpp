// The text layer as drawn: strings of the game's title font in its three colour bands, a tinted
// and a grown one, and sprites from the toolkit's atlas, through the real renderer on an
// off-screen GL context. Writes text-layer.png beside the test for a look.
#include "GlContext.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ResourceTypes.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "toolkit/facade2d/T2D.h"
#include "toolkit/facade2d/T2DSpriteFrames.h"
#include "toolkit/facade2d/Toolkit2DRegistration.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::vec3;

namespace {

constexpr int Width = 1280, Height = 720;
constexpr int TextLayer = 8;
const Color Board{0.184f, 0.365f, 0.314f, 1}; // chalk green

class TextLayerLook : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::setSize(Width, Height);
        gl = test::GlContext::create(Width, Height);
        REQUIRE_GL(gl);
        ASSERT_TRUE(renderer.warmUp());
        engine::registerResourceTypes();
        engine::registerRenderResources();
        registerToolkit2DResources();
        engine::Resources::setRoot(KRAAKEL_RESOURCES_DIR);

        // An orthographic camera one 2D-layer unit to the pixel, in front of the text layer.
        engine::Object* eye = engine::Object::create("Main Camera");
        eye->transform().setPosition({0, 0, T2D::TextLayerDepth - 100});
        camera = eye->addComponent<engine::Camera>();
        camera->setProjection(engine::Projection::Orthographic);
        camera->setOrthographicSize(Height / 2.0f);
        camera->setBackgroundColor(Board);
        T2D::setFontEngine("Font", 500, camera, TextLayer);
        ASSERT_NE(T2D::fontEngine(), nullptr);
    }
    void TearDown() override { engine::Resources::clear(); }

    engine::Image frame() {
        gl->bind();
        world.step(1.0f / 60, true);
        return renderer.readPixels();
    }
    /// The average colour of what is drawn (what differs from the board) in a box of the 2D layer,
    /// given by its corners (origin at the screen's centre).
    static Color drawnIn(const engine::Image& image, int x0, int y0, int x1, int y1) {
        Color sum{0};
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Color c = image.pixel(Width / 2 + x, Height / 2 + y);
                if (glm::length(glm::vec3(c) - glm::vec3(Board)) < 0.3f) continue;
                sum += c;
                ++n;
            }
        return n ? sum / static_cast<float>(n) : Board;
    }

    std::unique_ptr<test::GlContext> gl;
    engine::World world;
    engine::Renderer& renderer = world.addSystem<engine::Renderer>();
    engine::Camera* camera = nullptr;
};

TEST_F(TextLayerLook, StringsShowTheirBandsAndAtlasSpritesTheirFrames) {
    FontEngine& font = *T2D::fontEngine();
    const int silver = font.createString("SILVER 1234", {-560, 250, 0}, 1, FAlign::LEFT, FAlign::CENTER);
    const int gold =
        font.createString("GOLD $567", {-560, 170, 0}, 1, FAlign::LEFT, FAlign::CENTER, FontColor::Gold);
    const int epic =
        font.createString("EPIC +89!", {-560, 90, 0}, 1, FAlign::LEFT, FAlign::CENTER, FontColor::Epic);
    const int tinted = font.createString("TINTED", {-560, 10, 0}, 0.8f, FAlign::LEFT, FAlign::CENTER);
    font.setStringColor(tinted, {0.5f, 0.25f, 0.25f, 1});
    const int big =
        font.createString("TIME IS UP", {0, -250, 0}, 1.6f, FAlign::CENTER, FAlign::CENTER, FontColor::Gold);
    font.setStringScale(big, 1.1f);
    font.setStringOrientation(big, 4);
    for (int id : {silver, gold, epic, tinted, big})
        ASSERT_GE(id, 0);

    T2DSpriteFrames::setFrames();
    SpriteEngine atlas("T2D", camera, TextLayer, 32, 2048, 1104, false, true);
    atlas.gameObject()->transform().setPosition({0, 0, T2D::TextLayerDepth + 1});
    struct Placed {
        int frame;
        vec3 at;
    };
    for (const Placed& p :
         {Placed{T2DSpriteFrames::MenuLogo, {340, 240, 0}}, Placed{T2DSpriteFrames::PlayButton, {180, 50, 0}},
          Placed{T2DSpriteFrames::RestartButton, {300, 50, 0}},
          Placed{T2DSpriteFrames::QuitButton, {420, 50, 0}},
          Placed{T2DSpriteFrames::StickerHighscore, {540, 50, 0}},
          Placed{T2DSpriteFrames::MoveJoystick, {-480, -200, 0}},
          Placed{T2DSpriteFrames::AttackButton, {500, -200, 0}}}) {
        const int id = atlas.addSprite(p.at, T2DSpriteFrames::getFrame(p.frame));
        ASSERT_GE(id, 0);
        const bool large = p.frame == T2DSpriteFrames::MoveJoystick || p.frame == T2DSpriteFrames::MenuLogo;
        atlas.setSpriteScale(id, large ? 0.7f : 1.0f);
    }
    const int popped =
        atlas.addSprite({300, -90, 0}, T2DSpriteFrames::getFrame(T2DSpriteFrames::CloseButton));
    atlas.addTweenToSprite(popped, TweenProperty::scale, TweenStyle::linear, vec3{1.3f}, vec3{1.3f}, 1, 0);

    T2D::update();
    atlas.update();
    const engine::Image image = frame();
    ASSERT_TRUE(renderer.writeScreenshot("text-layer.png"));
    EXPECT_LE(renderer.stats().drawCalls, 3) << "each layer is one draw";

    // The fill of each string: Silver near white, Gold warm, Epic pink to violet, the tint reddish.
    const Color s = drawnIn(image, -560, 235, -360, 265), g = drawnIn(image, -560, 155, -360, 185);
    const Color e = drawnIn(image, -560, 75, -360, 105), t = drawnIn(image, -560, -5, -400, 25);
    EXPECT_GT(s.r + s.g + s.b, 2.0f) << "an uncoloured Silver string shows its band as drawn";
    EXPECT_GT(g.r, g.b + 0.3f);
    EXPECT_GT(e.b, e.g + 0.2f);
    EXPECT_GT(t.r, t.g + 0.15f) << "a tinted string takes its colour";
    const Color play = drawnIn(image, 135, 5, 225, 95);
    EXPECT_GT(play.g, play.r) << "the play button is green";
    EXPECT_EQ(drawnIn(image, -200, -160, -100, -60), Board) << "nothing drawn where nothing stands";
}

} // namespace
