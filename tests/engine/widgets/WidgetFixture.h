// A world with the widgets' step, a resources folder of its own holding a small bitmap font, and
// fingers to touch it with: what every widget test starts from.
#pragma once

#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/Texture.h"
#include "engine/resources/ResourceTypes.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/widgets/UIAtlas.h"
#include "engine/widgets/UIBoxCollider.h"
#include "engine/widgets/UIFont.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/UISprite.h"
#include "engine/widgets/WidgetRegistration.h"
#include "engine/widgets/Widgets.h"

#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace widgets_test {

using namespace engine;

/// The test font: size 20, lines 24 high, every printable character a 10 x 16 box that advances
/// 12, sitting 4 below the line's top; cells of 16 x 20 texels in rows of 16 in a 256 x 256 atlas.
constexpr int FontSize = 20, FontLine = 24, GlyphWidth = 10, GlyphHeight = 16, GlyphAdvance = 12,
              GlyphDrop = 4;

inline std::string testFontText() {
    std::string text = fmt::format("info face=\"Test Box\" size={} unicode=1 padding=0,0,0,0 spacing=4,4\n"
                                   "common lineHeight={} base=20 scaleW=256 scaleH=256 pages=1 packed=0\n"
                                   "page id=0 file=\"Box.png\"\nchars count=95\n",
                                   FontSize, FontLine);
    for (int c = 32; c < 127; ++c) {
        const int i = c - 32;
        const int w = c == ' ' ? 0 : GlyphWidth, h = c == ' ' ? 0 : GlyphHeight;
        text += fmt::format(
            "char id={} x={} y={} width={} height={} xoffset=1 yoffset={} xadvance={} page=0 chnl=15\n", c,
            (i % 16) * 16, (i / 16) * 20, w, h, GlyphDrop, GlyphAdvance);
    }
    return text;
}

class WidgetTest : public ::testing::Test {
protected:
    explicit WidgetTest(int width = 1280, int height = 720) : m_width(width), m_height(height) {}

    void SetUp() override {
        Screen::setSize(m_width, m_height);
        Time::reset();
        Input::reset();
        Input::beginFrame();
        log::setEcho(true, log::Level::Warning);
        registerResourceTypes();
        registerRenderResources();
        registerWidgetComponents();
        registerWidgetResources();
        std::string pattern = (std::filesystem::temp_directory_path() / "kraakel-widgets-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "Font");
        write("Font/Box.fnt", testFontText());
        Image atlas(256, 256);
        for (int i = 0; i < 95; ++i)
            for (int y = 0; y < GlyphHeight; ++y)
                for (int x = 0; x < GlyphWidth; ++x)
                    atlas.setPixel((i % 16) * 16 + x, 255 - ((i / 16) * 20 + y), Color{1});
        atlas.writePng(root / "Font/Box.png");
        Resources::setRoot(root);
        world = std::make_unique<World>();
        world->addSystem<Widgets>();
    }

    void TearDown() override {
        world.reset();
        m_white.reset();
        Resources::clear();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    void write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path, std::ios::binary | std::ios::trunc) << text;
    }

    std::shared_ptr<UIFont> font() { return Resources::load<UIFont>("Font/Box"); }

    UIRoot& canvas(const std::string& name = "Canvas") {
        Object* o = Object::create(name);
        return *o->addComponent<UIRoot>();
    }

    /// A plain sprite: a frame covering a run-time white atlas.
    UISprite& sprite(Object& parent, vec2 size, vec3 position = vec3(0), const std::string& name = "Sprite") {
        Object* o = Object::create(name, &parent);
        o->transform().setLocalPosition(position);
        auto* s = o->addComponent<UISprite>();
        s->setAtlas(whiteAtlas());
        s->setSpriteName("White");
        s->setSize(size);
        return *s;
    }

    UILabel& label(Object& parent, const std::string& text, vec3 position = vec3(0),
                   const std::string& name = "Label") {
        Object* o = Object::create(name, &parent);
        o->transform().setLocalPosition(position);
        auto* l = o->addComponent<UILabel>();
        l->setFont(font());
        l->setText(text);
        return *l;
    }

    std::shared_ptr<UIAtlas> whiteAtlas() {
        if (!m_white) {
            auto texture = std::make_shared<Texture>(8, 8, Color{1});
            m_white = std::make_shared<UIAtlas>(
                texture, std::vector<UIAtlasFrame>{{"White", vec4(0, 0, 8, 8), vec4(2)}});
        }
        return m_white;
    }

    /// One frame of `seconds`; input given afterwards belongs to the next one.
    void frame(float seconds = 1.0f / 60) {
        world->step(seconds, draw);
        Input::beginFrame();
    }
    void frames(int n, float seconds = 1.0f / 60) {
        for (int i = 0; i < n; ++i)
            frame(seconds);
    }

    /// A finger landing, then lifting a frame later, at a screen pixel.
    void tap(vec2 at, int finger = 0) {
        Input::touchDown(finger, at);
        frame();
        Input::touchUp(finger);
        frame();
    }
    /// A finger moving from `from` to `to` in `steps` frames, held there, then lifted.
    void drag(vec2 from, vec2 to, int steps, int finger = 0, bool lift = true) {
        Input::touchDown(finger, from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            Input::touchMove(finger, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            frame();
        }
        if (lift) {
            Input::touchUp(finger);
            frame();
        }
    }

    /// Where a widget's rectangle showed on the screen, and its middle.
    static vec2 centerOf(const UIWidget& w) {
        const vec4 r = w.drawnScreenRect();
        return {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
    }

    std::filesystem::path root;
    std::unique_ptr<World> world;
    bool draw = false;

private:
    int m_width, m_height;
    std::shared_ptr<UIAtlas> m_white;
};

} // namespace widgets_test
