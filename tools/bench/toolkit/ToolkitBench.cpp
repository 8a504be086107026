// The 2D toolkit's frame work, without drawing:
//   TextLayerStep  40 strings of 11 glyphs on a 500-sprite layer, every anchor moved and faded by
//                  tweens that end and are replaced, then the layer's frame step (tweens, dirty
//                  hierarchies, uploads into the mesh)
//   TweenPoolStep  a full pool of 500 tweens stepped, each replaced as it ends
//   Relayout       one 12-character string laid out anew on its anchor, as a number roll does
// The counter "allocations" is the number of heap allocations per iteration, counted by the
// replaced global operator new below; stepping must keep it at 0.
#include "core/timing/ConstantTime.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "toolkit/fonts/FontEngine.h"
#include "toolkit/fonts/TextAsset.h"
#include "toolkit/sprites/SpriteEngine.h"
#include "toolkit/tween/Tweener.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>
#include <string>

namespace {

std::atomic<size_t> g_allocations{0};

void* allocate(size_t size, size_t alignment = 0) {
    ++g_allocations;
    void* p = alignment ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                        : std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

} // namespace

void* operator new(size_t size) {
    return allocate(size);
}
void* operator new[](size_t size) {
    return allocate(size);
}
void* operator new(size_t size, std::align_val_t a) {
    return allocate(size, static_cast<size_t>(a));
}
void* operator new[](size_t size, std::align_val_t a) {
    return allocate(size, static_cast<size_t>(a));
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

using engine::vec3;

constexpr int Sprites = 500;
constexpr int Strings = 40;
constexpr const char* Text = "SCORE 12345";

/// A world whose frame time the toolkit reads (one frame of 1/60 s), a sprite material and a
/// font of the upper-case letters, digits and space, 40 units to the letter.
struct Stage {
    Stage() {
        engine::Object::create("Clock")->addComponent<ConstantTime>();
        world.step(1.0f / 60, false); // the toolkit's frame time stays 1/60 s from here on
        std::string description = "common lineHeight=58 base=46 scaleW=1024 scaleH=1024 pages=1 packed=0\n";
        const std::string glyphs = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        for (size_t i = 0; i < glyphs.size(); ++i)
            description += "char id=" + std::to_string(static_cast<int>(glyphs[i])) +
                           " x=" + std::to_string(i % 20 * 48) + " y=" + std::to_string(i / 20 * 60) +
                           " width=40 height=50 xoffset=2 yoffset=5 xadvance=44\n";
        description += "char id=32 xadvance=20\n";
        engine::Resources::add(typeid(TextAsset), "Bench/properties",
                               std::make_shared<TextAsset>(description));
        engine::Resources::add(typeid(engine::Material), "Bench/material",
                               std::make_shared<engine::Material>(engine::ShaderKind::Transparent));
    }
    ~Stage() { engine::Resources::clear(); }
    engine::World world;
};

void count(benchmark::State& state, size_t before) {
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(g_allocations - before), benchmark::Counter::kAvgIterations);
}

void TextLayerStep(benchmark::State& state) {
    Stage stage;
    auto font = FontEngine::create("Bench", Sprites, nullptr, 8, false);
    SpriteEngine& sprites = font->spriteEngine();
    int anchors[Strings];
    for (int i = 0; i < Strings; ++i)
        anchors[i] = font->createString(Text, vec3{0, static_cast<float>(i * 20), 0}, 0.5f, FAlign::CENTER,
                                        FAlign::CENTER, FontColor::Gold);
    const auto animate = [&](int i, int frame) {
        sprites.addTweenToSprite(anchors[i], TweenProperty::position, TweenStyle::out_quad,
                                 vec3{-300, static_cast<float>(i * 20), 0},
                                 vec3{300, static_cast<float>(i * 20 - frame % 7), 0}, 0.5f, 0);
        sprites.addTweenToSprite(anchors[i], TweenProperty::child_and_local_scale, TweenStyle::out_elastic,
                                 vec3{0}, vec3{1}, 0.4f, 0);
        sprites.addTweenToSprite(anchors[i], TweenProperty::alpha, TweenStyle::linear, vec3{1}, vec3{0}, 0.3f,
                                 0.1f);
    };
    for (int i = 0; i < Strings; ++i)
        animate(i, 0);
    sprites.update(); // tween lists and mesh arrays have their sizes from here on
    int frame = 0;
    const size_t before = g_allocations;
    for (auto _ : state) {
        for (int i = 0; i < Strings; ++i)
            if (sprites.aliveTweenCount(anchors[i]) == 0) animate(i, frame);
        sprites.update();
        ++frame;
    }
    count(state, before);
    benchmark::DoNotOptimize(sprites.vertices().data());
}

void TweenPoolStep(benchmark::State& state) {
    Stage stage;
    Tweener tweener(Sprites);
    int ids[Sprites];
    const auto start = [&](int i) {
        ids[i] = tweener.addTween(static_cast<TweenStyle>(i % 10), vec3{0}, vec3{1, 2, 3},
                                  0.1f + (i % 13) * 0.05f, (i % 3) * 0.05f);
    };
    for (int i = 0; i < Sprites; ++i)
        start(i);
    const size_t before = g_allocations;
    for (auto _ : state) {
        tweener.update();
        for (int i = 0; i < Sprites; ++i)
            if (!tweener.isAlive(ids[i])) start(i);
    }
    count(state, before);
    benchmark::DoNotOptimize(tweener.getTweenValue(0));
}

void Relayout(benchmark::State& state) {
    Stage stage;
    auto font = FontEngine::create("Bench", Sprites, nullptr, 8, false);
    const int anchor = font->createString(Text, vec3{0}, 1, FAlign::RIGHT, FAlign::TOP);
    char digits[] = "SCORE 000000";
    int value = 0;
    font->update();
    const size_t before = g_allocations;
    for (auto _ : state) {
        // A roll's next figure, without the text formatting of a toolkit string.
        for (int k = 11, v = ++value; k > 5; --k, v /= 10)
            digits[k] = static_cast<char>('0' + v % 10);
        font->createString(anchor, digits, 1, FAlign::RIGHT, FAlign::TOP, FontColor::Silver);
        font->update();
    }
    count(state, before);
}

} // namespace

BENCHMARK(TextLayerStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(TweenPoolStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(Relayout)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
