// Frames of the two touch managers over a world with the 3D UI camera, at a fixed 1/60 s, counting
// the heap allocations each frame makes (a replaced global operator new).

#include "CountedNew.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "toolkit/buttons/Button3D.h"
#include "toolkit/facade3d/T3D.h"
#include "toolkit/touch/TouchManager2D.h"
#include "toolkit/touch/TouchManager3D.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr float Frame = 1.0f / 60;
constexpr int Fingers = 10;
constexpr int TouchLayer = 9;

/// A world with the 3D UI camera looking down +z, and `buttons` touch-layer buttons in a row.
struct TouchScene {
    explicit TouchScene(int buttons) {
        Time::reset();
        Input::reset();
        Screen::setSize(1280, 720);
        Device::setPlatform(PlatformKind::Android);
        world.addSystem<PhysicsWorld>();
        Object* eye = Object::create("Main Camera 3D");
        eye->transform().setPosition({0, 0, -10});
        camera = eye->addComponent<Camera>();
        T3D::setCamera(camera);
        TouchManager3D::uiLayerMask = LayerMask{1} << TouchLayer;
        for (int i = 0; i < buttons; ++i) {
            Object* b = Object::create("Button");
            b->setLayer(TouchLayer);
            b->transform().setPosition({-9.0f + 2 * static_cast<float>(i), 0, 0});
            b->addComponent<Button3D>(); // adds its own box
        }
        world.step(Frame, false);
    }
    /// Where finger `i` is in frame `frame`: over button i when `onButtons`, else in the corner.
    vec2 fingerAt(int i, int64_t frame, bool onButtons) const {
        const float wobble = static_cast<float>(frame % 8);
        if (!onButtons) return {20 + 10 * static_cast<float>(i) + wobble, 20};
        const vec3 p = camera->worldToScreenPoint({-9.0f + 2 * static_cast<float>(i), 0, 0});
        return {p.x + wobble, p.y};
    }

    World world;
    Camera* camera = nullptr;
};

void run(benchmark::State& state, bool onButtons) {
    TouchScene scene(Fingers);
    int64_t frame = 0;
    Input::beginFrame();
    for (int i = 0; i < Fingers; ++i)
        Input::touchDown(i, scene.fingerAt(i, frame, onButtons));
    TouchManager2D::update();
    TouchManager3D::update();
    size_t allocations = 0;
    for (auto _ : state) {
        ++frame;
        Input::beginFrame();
        for (int i = 0; i < Fingers; ++i)
            Input::touchMove(i, scene.fingerAt(i, frame, onButtons));
        const size_t before = allocationCount();
        TouchManager2D::update();
        TouchManager3D::update();
        allocations += allocationCount() - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["touches"] = TouchManager3D::touchAmount;
}

/// Ten moving fingers whose rays meet nothing: the refill of both pools and ten ray casts.
void Touch_FingersOverEmptySpace(benchmark::State& state) {
    run(state, false);
}
BENCHMARK(Touch_FingersOverEmptySpace);

/// Ten fingers dragging on ten buttons: also a "handleTouch" move message to each held button.
void Touch_FingersDraggingOnButtons(benchmark::State& state) {
    run(state, true);
}
BENCHMARK(Touch_FingersDraggingOnButtons);

} // namespace

BENCHMARK_MAIN();
