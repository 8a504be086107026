// Widget costs at the game's 1280x720, per frame:
//   MenuStill     a menu screen of 3 panels, 60 sprites and 60 labels (2400 glyphs), nothing moving
//   MenuRelabel   the same with 10 counters taking new numbers every frame
//   ListScroll    50 cards of a sprite and a label scrolling under a soft clip, the whole list
//                 gliding through the window
//   MenuDrawn     the still menu drawn on this machine's GL (a software rasteriser here)
// Counters give draw calls and vertices per frame.
#include "GlContext.h"
#include "engine/base/Screen.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/widgets/UIAtlas.h"
#include "engine/widgets/UIFont.h"
#include "engine/widgets/UIGrid.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/UIScrollView.h"
#include "engine/widgets/UISprite.h"
#include "engine/widgets/Widgets.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int Width = 1280, Height = 720;

/// A font of boxes: every printable character 10 x 16, advancing 12, on a white atlas.
std::shared_ptr<UIFont> boxFont() {
    std::string text =
        "info size=20\ncommon lineHeight=24 base=20 scaleW=256 scaleH=256\npage id=0 file=\"Box.png\"\n";
    // Characters sit 16 to a row in cells 16 wide and 20 high, starting from the space. 'A' is 65,
    // so its index is 33 and its cell begins at x = 33 % 16 * 16 = 16, y = 33 / 16 * 20 = 40. The
    // last one, 126, ends at 234 x 116, inside the 256 x 256 the font text declares.
    for (int c = 32; c < 127; ++c)
        text += fmt::format("char id={} x={} y={} width=10 height=16 xoffset=1 yoffset=4 xadvance=12\n", c,
                            (c - 32) % 16 * 16, (c - 32) / 16 * 20);
    std::string problem;
    auto font = UIFont::parse(text, problem);
    font->setTexture(std::make_shared<Texture>(256, 256, Color{1}));
    return font;
}

// One canvas in a world of its own, built anew by each benchmark so that no widgets carry over. gl
// stays null without a GPU and also when no context could be made, so the methods test the
// pointer, not the constructor's argument.
struct Stage {
    std::unique_ptr<test::GlContext> gl;
    std::unique_ptr<World> world;
    Renderer* renderer = nullptr;
    UIRoot* ui = nullptr;
    std::shared_ptr<UIFont> font = boxFont();
    std::shared_ptr<UIAtlas> atlas = UIAtlas::rounded(64, 26);

    // The order matters: the screen size and any context come before the world, the world and its
    // systems before the canvas object. The renderer is warmed up only when there is a context to
    // do it on.
    explicit Stage(bool withGpu) {
        Screen::setSize(Width, Height);
        if (withGpu) gl = test::GlContext::create(Width, Height);
        world = std::make_unique<World>();
        world->addSystem<Widgets>();
        renderer = &world->addSystem<Renderer>();
        if (gl) renderer->warmUp();
        ui = Object::create("Canvas")->addComponent<UIRoot>();
    }
    // Members go in reverse order, which would drop the atlas and the font before the world.
    // Resetting it here ends the widgets and the renderer while both, and the context, still
    // exist.
    ~Stage() { world.reset(); }

    UISprite& sprite(Object& parent, vec2 size, vec3 at, int depth) {
        Object* o = Object::create("Sprite", &parent);
        o->transform().setLocalPosition(at);
        auto* s = o->addComponent<UISprite>();
        s->setAtlas(atlas);
        s->setSpriteName("Rounded");
        s->setType(UISpriteType::Sliced);
        s->setSize(size);
        s->setDepth(depth);
        return *s;
    }
    UILabel& label(Object& parent, std::string text, vec3 at, int depth) {
        Object* o = Object::create("Label", &parent);
        o->transform().setLocalPosition(at);
        auto* l = o->addComponent<UILabel>();
        l->setFont(font);
        l->setText(std::move(text));
        l->setDepth(depth);
        return *l;
    }

    /// Three panels of 20 cards: a sliced sprite and a label of 40 characters each.
    std::vector<UILabel*> menu() {
        // Labels are returned panel by panel, 20 each, so index 20 is the first of the second
        // panel; MenuRelabel relies on this to spread its counters.
        std::vector<UILabel*> labels;
        for (int p = 0; p < 3; ++p) {
            Object* panel = Object::create(fmt::format("Panel{}", p), &ui->object());
            panel->addComponent<UIPanel>()->setDepth(p);
            for (int i = 0; i < 20; ++i) {
                // Columns stand at x = -500, 0 and 500; rows go down from 320 to 320 - 32 * 19 =
                // -288, leaving 4 units between cards 28 high.
                const vec3 at{-500.0f + 500.0f * static_cast<float>(p),
                              320.0f - 32.0f * static_cast<float>(i), 0};
                sprite(*panel, {420, 28}, at, 0);
                labels.push_back(&label(*panel, "MISSION TEXT OF FORTY CHARACTERS, AS ONE", at, 1));
            }
        }
        return labels;
    }

    void frame(bool draw) {
        // GL may queue its commands, so finishing inside the timed call keeps the drawing within
        // the measured frame.
        if (gl) gl->bind();
        world->step(1.0f / 60, draw);
        if (gl) gl->finish();
    }

    // Called after the timed loop, so the figures describe the last frame and are no average.
    void report(benchmark::State& state) const {
        state.counters["draws"] = ui->drawCallCount();
        size_t vertices = 0;
        // The lookup depends on the name "Canvas" given in the constructor; if nothing is found,
        // the vertex count stays 0.
        if (Object* calls = world->find("Canvas (draw calls)"))
            for (Transform* t : calls->transform().children())
                vertices += t->object().getComponent<MeshRenderer>()->mesh()->vertexCount();
        state.counters["vertices"] = static_cast<double>(vertices);
    }
};

void MenuStill(benchmark::State& state) {
    Stage stage(false);
    stage.menu();
    // No frame is stepped beforehand, so the first timed one also handles the newly made widgets.
    for (auto _ : state)
        stage.frame(false);
    stage.report(state);
}

void MenuRelabel(benchmark::State& state) {
    Stage stage(false);
    const std::vector<UILabel*> labels = stage.menu();
    int n = 0;
    for (auto _ : state) {
        // Every sixth label, 0 to 54, falls 4, 3 and 3 to the panels, so all three change. Each
        // number is one higher than the frame before, so no text repeats, and formatting it is
        // part of the measured time.
        for (int i = 0; i < 10; ++i)
            labels[static_cast<size_t>(i) * 6]->setText(fmt::format("SCORE {}", n + i));
        ++n;
        stage.frame(false);
    }
    stage.report(state);
}

void ListScroll(benchmark::State& state) {
    Stage stage(false);
    Object* list = Object::create("List", &stage.ui->object());
    auto* panel = list->addComponent<UIPanel>();
    panel->setClipping(UIClipping::Soft);
    panel->setClipRegion({0, 0, 600, 500});
    // Only the top and bottom edges are soft, along the direction of the scroll.
    panel->setClipSoftness({0, 20});
    auto* view = list->addComponent<UIScrollView>();
    view->setRestrictWithinPanel(false);
    view->setDragEffect(UIDragEffect::Momentum);
    Object* column = Object::create("Column", list);
    auto* grid = column->addComponent<UIGrid>();
    grid->setArrangement(UIGridArrangement::Vertical);
    grid->setCellSize({600, 90});
    // Cards are created without positions; the grid sets them out 90 apart, which leaves 10
    // between sprites 80 high.
    for (int i = 0; i < 50; ++i) {
        Object* card = Object::create(fmt::format("Card{}", i), column);
        stage.sprite(*card, {560, 80}, vec3(0), 0);
        stage.label(*card, "BREAK THIRTY CHAIRS IN ONE ROUND", vec3(0), 1);
    }
    int n = 0;
    for (auto _ : state) {
        // 120 frames of 25 units move the list 3000, and the next 120 bring it back, so long runs
        // do not drift away.
        view->moveBy({0, (n++ % 240) < 120 ? 25.0f : -25.0f}); // down the list and back
        stage.frame(false);
    }
    stage.report(state);
}

void MenuDrawn(benchmark::State& state) {
    Stage stage(true);
    // Without a context the benchmark is reported as skipped, before any menu is built or frame
    // timed.
    if (!stage.gl) return state.SkipWithError("no GL ES 3 context");
    stage.menu();
    for (auto _ : state)
        stage.frame(true);
    stage.report(state);
    state.counters["gl draws"] = stage.renderer->stats().drawCalls;
}

} // namespace

BENCHMARK(MenuStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(MenuRelabel)->Unit(benchmark::kMicrosecond);
BENCHMARK(ListScroll)->Unit(benchmark::kMicrosecond);
BENCHMARK(MenuDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
