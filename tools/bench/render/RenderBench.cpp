// Drawing costs on this machine's GL (a software rasteriser here), at the game's 1280x720:
//   Classroom   a room shell and 36 props in three rows with contact shadows, from the game camera
//   SpriteLayer 500 transparent quads in one run-time mesh whose positions change every frame
//   Visibility  the visibility pass over 1000 renderers and two cameras, with no GPU at all
//   FullScreenTriangle  one textured, unlit triangle over the whole screen: the least a drawn
//               frame costs on this GL, the yardstick for the game's own drawn frame
// Counters give draw calls and triangles per frame.
#include "GlContext.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRecipe.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

using namespace engine;

namespace {

constexpr int Width = 1280, Height = 720;

MeshPart part(Shape shape, vec3 position, vec3 size, const char* color, float bevel = 0) {
    MeshPart p;
    p.shape = shape;
    p.position = position;
    p.size = size;
    p.color = color;
    p.bevel = bevel;
    return p;
}

// The heights fit together: the legs run from 0 to 2.3, the top from 2.31 to 2.49, and the red box
// stands on it from 2.49 to 2.65. All seven parts go into one mesh, so a desk needs a single
// renderer.
std::shared_ptr<Mesh> deskMesh() {
    MeshRecipe r;
    r.parts.push_back(part(Shape::Box, {0, 2.4f, 0}, {2.8f, 0.18f, 1.6f}, "warmWood", 0.06f));
    r.parts.push_back(part(Shape::Box, {0, 2.1f, 0.1f}, {2.4f, 0.4f, 1.2f}, "darkWood", 0.04f));
    r.parts.push_back(part(Shape::Box, {0.5f, 2.57f, 0.1f}, {0.7f, 0.16f, 0.5f}, "signalRed", 0.03f));
    for (float x : {-1.25f, 1.25f})
        for (float z : {-0.65f, 0.65f})
            r.parts.push_back(part(Shape::Box, {x, 1.15f, z}, {0.14f, 2.3f, 0.14f}, "steel"));
    return Mesh::fromRecipe(r);
}

std::shared_ptr<Mesh> chairMesh() {
    MeshRecipe r;
    MeshPart seat = part(Shape::Cylinder, {0, 1.5f, 0}, vec3{1}, "lockerBlue", 0.06f);
    // A cylinder takes its shape from radius, height and sides, for which part() has no
    // parameters, so they are set afterwards.
    seat.radius = 0.6f;
    seat.height = 0.2f;
    seat.sides = 10;
    r.parts.push_back(seat);
    r.parts.push_back(part(Shape::Box, {0, 2.3f, 0.5f}, {1.1f, 0.9f, 0.1f}, "lockerBlue", 0.04f));
    for (float x : {-0.4f, 0.4f})
        for (float z : {-0.4f, 0.4f})
            r.parts.push_back(part(Shape::Box, {x, 0.72f, z}, {0.1f, 1.45f, 0.1f}, "grey"));
    return Mesh::fromRecipe(r);
}

// Floor, two walls and the ground as one mesh. The floor's top is at y = 0, where the props stand.
// The ground's top is at -0.2, level with the floor's underside, so the two visible surfaces never
// share a plane.
std::shared_ptr<Mesh> shellMesh() {
    MeshRecipe r;
    r.parts.push_back(part(Shape::Box, {0, -0.1f, -12}, {32, 0.2f, 24}, "cream"));
    MeshPart back = part(Shape::Box, {0, 2, -24}, {32, 4, 0.4f}, "wallTeal");
    back.gradient = 0.35f;
    r.parts.push_back(back);
    MeshPart left = part(Shape::Box, {-16, 2, -12}, {0.4f, 4, 24}, "wallTeal");
    left.gradient = 0.35f;
    r.parts.push_back(left);
    r.parts.push_back(part(Shape::Box, {0, -0.3f, -12}, {120, 0.2f, 120}, "grey")); // the ground beyond
    return Mesh::fromRecipe(r);
}

/// A world with a renderer on a GL context of the game's screen size; skips without GL.
struct Stage {
    std::unique_ptr<test::GlContext> gl;
    std::unique_ptr<World> world;
    Renderer* renderer = nullptr;

    // Without a GPU, gl stays null and nothing is warmed up. It is also null when the context
    // can't be made, so the drawing benchmarks test it before they place anything.
    explicit Stage(bool withGpu) {
        Screen::setSize(Width, Height);
        if (withGpu) gl = test::GlContext::create(Width, Height);
        world = std::make_unique<World>();
        renderer = &world->addSystem<Renderer>();
        if (gl) renderer->warmUp();
    }
    // The world and its renderer go first, while the GL context still exists. The renderer pointer
    // is dead from here on.
    ~Stage() { world.reset(); }

    Camera& gameCamera(vec3 target) {
        Object* o = Object::create("Main Camera");
        o->setTag("MainCamera");
        // The offset goes with the fixed angles below, so the view keeps its framing wherever the
        // target is. For (0, 0, -12) the camera stands at (21, 32, -33).
        o->transform().setPosition(target + vec3{21, 32, -21});
        o->transform().setEulerAngles({45, 315, 0});
        auto* c = o->addComponent<Camera>();
        c->setFieldOfView(35);
        return *c;
    }

    /// A camera that sees the screen in pixels, its centre at the origin.
    Camera& screenCamera() {
        Object* eye = Object::create("2D Camera");
        eye->transform().setPosition({0, 0, -10});
        auto* c = eye->addComponent<Camera>();
        c->setProjection(Projection::Orthographic);
        // The orthographic size is half the visible height: 360 units show 720, one per pixel, so
        // the view spans -640 to 640 across and -360 to 360 up.
        c->setOrthographicSize(Height / 2.0f);
        return *c;
    }

    // Mesh and material come in as shared pointers, so many props can use the same ones. The shell
    // and the flat layers pass 0 for the shadow.
    MeshRenderer& place(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, vec3 at,
                        float shadow) {
        Object* o = Object::create("Prop");
        o->transform().setPosition(at);
        auto* r = o->addComponent<MeshRenderer>();
        r->setMesh(std::move(mesh));
        r->setSharedMaterial(std::move(material));
        r->setBlobShadow(shadow);
        return *r;
    }

    // Asks for drawing every time, so it is meant for stages with a context. Visibility calls
    // World::step itself with drawing off.
    void frame() {
        if (gl) gl->bind();
        world->step(1.0f / 60, true);
        if (gl) gl->finish(); // the frame's cost, not just the time to queue it
    }
};

// Read once after the timed loop, not averaged over the iterations.
void report(benchmark::State& state, const Renderer& renderer) {
    state.counters["draws"] = renderer.stats().drawCalls;
    state.counters["triangles"] = renderer.stats().triangles;
}

void Classroom(benchmark::State& state) {
    Stage stage(true);
    if (!stage.gl) return state.SkipWithError("no GL ES 3 context");
    stage.gameCamera({0, 0, -12});
    Object::create("Sun")->addComponent<Light>()->transform().setEulerAngles({50, 330, 0});
    auto props = std::make_shared<Material>(ShaderKind::LitVertexColor);
    stage.place(shellMesh(), props, {0, 0, 0}, 0);
    const auto desk = deskMesh(), chair = chairMesh();
    for (int row = 0; row < 3; ++row)
        for (int seat = 0; seat < 6; ++seat) {
            // Seats are 5 apart and centred on x = 0, from -12.5 to 12.5, and rows are 6 apart.
            // Row 2, seat 5 lands at (12.5, 0, -18), with its chair 1.8 further along z.
            const vec3 at{-12.5f + 5 * static_cast<float>(seat), 0, -6 - 6 * static_cast<float>(row)};
            stage.place(desk, props, at, 1.25f);
            stage.place(chair, props, at + vec3{0, 0, 1.8f}, 1.5f);
        }
    for (auto _ : state)
        stage.frame();
    report(state, *stage.renderer);
    // KRAAKEL_SHOT=file.png keeps a picture of the scene measured.
    if (const char* shot = std::getenv("KRAAKEL_SHOT")) stage.renderer->writeScreenshot(shot);
}

void SpriteLayer(benchmark::State& state) {
    Stage stage(true);
    if (!stage.gl) return state.SkipWithError("no GL ES 3 context");
    stage.screenCamera();
    constexpr int Quads = 500;
    auto mesh = std::make_shared<Mesh>();
    mesh->markDynamic();
    // Bounds far larger than the screen, set by hand, so the layer's visibility doesn't hang on
    // where the quads are in a given frame.
    mesh->setBounds({vec3{0}, vec3{9999}});
    std::vector<uint32_t> indices;
    std::vector<Color> colors(Quads * 4, Color{1, 1, 1, 0.8f});
    // Two triangles per quad that share the edge between corners 1 and 3. Quad 1 gives 4, 5, 7 and
    // 7, 5, 6. The corners run top right, bottom right, bottom left, top left, and the loop below
    // must write them in that order.
    for (uint32_t q = 0; q < Quads; ++q)
        indices.insert(indices.end(), {4 * q, 4 * q + 1, 4 * q + 3, 4 * q + 3, 4 * q + 1, 4 * q + 2});
    stage.place(mesh, std::make_shared<Material>(ShaderKind::Transparent), {0, 0, 0}, 0);
    std::vector<vec3> positions(Quads * 4);
    int frame = 0;
    for (auto _ : state) {
        for (int q = 0; q < Quads; ++q) {
            // The multipliers scatter the quads and the frame number shifts them one pixel to the
            // right, wrapping at 1200. Quad 20 in frame 0 is at x = 740 - 600 = 140, y = 380 - 340
            // = 40. Centres stay within -600 to 599 and -340 to 339, so with a half size of 12 no
            // quad leaves the screen and the load stays constant.
            const vec3 c{static_cast<float>((q * 37 + frame) % 1200 - 600),
                         static_cast<float>((q * 53) % 680 - 340), 0};
            positions[4 * q] = c + vec3{12, 12, 0};
            positions[4 * q + 1] = c + vec3{12, -12, 0};
            positions[4 * q + 2] = c + vec3{-12, -12, 0};
            positions[4 * q + 3] = c + vec3{-12, 12, 0};
        }
        mesh->setPositions(positions);
        // Colours and indices never change, so they are set once, after the positions they belong
        // to. Later frames pay for positions alone.
        if (frame == 0) {
            mesh->setColors(colors);
            mesh->setIndices(indices);
        }
        ++frame;
        stage.frame();
    }
    report(state, *stage.renderer);
}

void Visibility(benchmark::State& state) {
    Stage stage(false);
    stage.gameCamera({0, 0, 0});
    Object* menu = Object::create("Menu Camera");
    // A mask with bit 9 alone, so this camera gives the pass a second, different test to make on
    // the same renderers.
    menu->addComponent<Camera>()->setCullingMask(1u << 9);
    const auto chair = chairMesh();
    auto material = std::make_shared<Material>();
    // 40 columns and 25 rows, 3 apart, from x = -60, z = 0 to x = 57, z = -72. All share one mesh
    // and one material.
    for (int i = 0; i < 1000; ++i)
        stage.place(chair, material,
                    {static_cast<float>(i % 40) * 3 - 60, 0, static_cast<float>(i / 40) * -3}, 0);
    for (auto _ : state)
        stage.world->step(1.0f / 60, false);
}

void FullScreenTriangle(benchmark::State& state) {
    Stage stage(true);
    if (!stage.gl) return state.SkipWithError("no GL ES 3 context");
    stage.screenCamera();
    // A triangle twice the screen's size each way covers all of it.
    auto mesh = std::make_shared<Mesh>();
    // The right angle is at (-1280, -720) and the legs reach x = 3840 and y = 2160. At the
    // screen's right edge, x = 640, the slanted side is still at y = 1080, well above the top edge
    // at 360.
    mesh->setPositions({{-Width, -Height, 0}, {-Width, 3 * Height, 0}, {3 * Width, -Height, 0}});
    // The coordinates run to 2 over the whole triangle, so the visible screen gets 0.25 to 0.75 in
    // both directions and stays inside the texture.
    mesh->setUvs({{0, 0}, {0, 2}, {2, 0}});
    mesh->setColors({Color{1}, Color{1}, Color{1}});
    mesh->setIndices({0, 1, 2});
    auto material = std::make_shared<Material>(ShaderKind::Unlit);
    material->setMainTexture(std::make_shared<Texture>(256, 256, Color{0.6f, 0.8f, 0.9f, 1}));
    stage.place(mesh, material, {0, 0, 0}, 0);
    for (auto _ : state)
        stage.frame();
    report(state, *stage.renderer);
}

} // namespace

BENCHMARK(Classroom)->Unit(benchmark::kMillisecond);
BENCHMARK(SpriteLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(Visibility)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullScreenTriangle)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
