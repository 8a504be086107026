// A drawn frame to look at: a burst of coloured billboards, a glow and lit mesh shards over a
// floor, from a camera above. Written beside the test as "particles.png".
#include "GlContext.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Particles.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRecipe.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The same numbers size both the screen and the GL context, because the test uses a projected
// screen point directly as a pixel position in the image it reads back.
constexpr int Width = 640, Height = 400;

MeshPart box(vec3 position, vec3 size, const char* color) {
    MeshPart p;
    p.position = position;
    p.size = size;
    p.color = color;
    return p;
}

// A thin triangular splinter: three outline points extruded to a depth of 0.1.
std::shared_ptr<Mesh> shard() {
    MeshRecipe r;
    MeshPart p;
    p.shape = Shape::Extrusion;
    p.outline = {{0, 0}, {0.6f, 0.1f}, {0.2f, 0.5f}};
    p.depth = 0.1f;
    p.color = "warmWood";
    r.parts.push_back(p);
    return Mesh::fromRecipe(r);
}

/// A disc of light, brightest in the middle.
std::shared_ptr<Texture> glowDot() {
    constexpr int Size = 32;
    Image image(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // Measures from the pixel's centre, hence the half, and divides by the radius of 16 so
            // that the rim is at 1. Pixel (15, 15) gets about 0.04, while the corner (0, 0) gets
            // about 1.37, which the clamp below turns into zero alpha.
            const float d = glm::length(vec2{x + 0.5f, y + 0.5f} - vec2{Size / 2.0f}) / (Size / 2.0f);
            const float a = clamp01(1 - d);
            // Squaring softens the rim: halfway out the alpha is 0.25, not 0.5.
            image.setPixel(x, y, {1, 1, 1, a * a});
        }
    return std::make_shared<Texture>(std::move(image));
}

// The systems are added while the fixture is constructed, before a GL context exists. GL work
// therefore waits for SetUp, which makes the context first and warms up the renderer after it.
class Picture : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::setSize(Width, Height);
        gl = test::GlContext::create(Width, Height);
        REQUIRE_GL(gl);
        ASSERT_TRUE(renderer.warmUp());
        Random::seed(3);
    }

    // Settings go in while the object is still unplaced, so the system wakes with them. Without a
    // material the system keeps the one it has.
    ParticleSystem& effect(const ParticleSettings& settings, std::shared_ptr<Material> material = nullptr) {
        Object* o = Object::createUnplaced("Effect");
        o->transform().setPosition({0, 1, 0});
        auto* system = o->addComponent<ParticleSystem>();
        system->settings() = settings;
        o->place();
        if (material) system->setMaterial(std::move(material));
        return *system;
    }

    std::unique_ptr<test::GlContext> gl; // outlives the world, whose renderer frees GL names
    World world;
    Particles& particles = world.addSystem<Particles>();
    Renderer& renderer = world.addSystem<Renderer>();
};

TEST_F(Picture, ABurstOfColouredBillboardsAndShardsOverAFloor) {
    Object* eye = Object::create("Main Camera");
    eye->setTag("MainCamera");
    eye->transform().setPosition({9, 11, -9});
    // Aims at the point where `effect` places its systems.
    eye->transform().lookAt({0, 1, 0});
    auto* camera = eye->addComponent<Camera>();
    camera->setFieldOfView(35);
    camera->setBackgroundColor(*Palette::find("skyBlue"));
    Object* sun = Object::create("Key light");
    sun->transform().setEulerAngles({50, 330, 0});
    sun->addComponent<Light>();

    Object* floor = Object::create("Floor");
    MeshRecipe floorRecipe;
    floorRecipe.parts.push_back(box({0, -0.1f, 0}, {14, 0.2f, 14}, "cream"));
    auto* floorRenderer = floor->addComponent<MeshRenderer>();
    floorRenderer->setMesh(Mesh::fromRecipe(floorRecipe));
    floorRenderer->setSharedMaterial(std::make_shared<Material>(ShaderKind::LitVertexColor));

    // The base for all three effects: the glow and the shards copy it and change only what
    // differs, so an edit here reaches them too.
    ParticleSettings dots;
    dots.looping = false;
    dots.duration = 1;
    dots.startLifetime = {1.5f, 2};
    dots.startSpeed = {5, 9};
    dots.startSize = {0.5f, 0.9f};
    dots.startColor = {colorFromHex("#FFC533"), colorFromHex("#E5483F")};
    dots.gravityModifier = 0.8f;
    dots.shape.kind = EmitterShapeKind::Hemisphere;
    dots.shape.radius = 0.4f;
    dots.emission.rateOverTime = 0;
    // With a rate of zero, this burst of 40 at time zero is the system's only source of particles.
    dots.emission.bursts = {{0, 40}};
    dots.sizeOverLifetime = {{0, 1}, {1, 0.2f}};
    effect(dots);

    ParticleSettings glow = dots;
    glow.startColor = {colorFromHex("#4FB3A9"), colorFromHex("#3D7CC9")};
    glow.startSize = {1.2f, 1.6f};
    glow.startSpeed = {1, 2};
    glow.emission.bursts = {{0, 8}};
    auto additive = std::make_shared<Material>(ShaderKind::Additive);
    additive->setMainTexture(glowDot());
    effect(glow, additive);

    ParticleSettings shards = dots;
    shards.renderMode = ParticleRenderMode::Mesh;
    // Replaces the gold and red range copied from the dots with plain white.
    shards.startColor = ColorRange::constant({1, 1, 1, 1});
    shards.startSize = {1, 1.6f};
    shards.startSpeed = {4, 7};
    shards.rotationOverLifetime = {200, 500};
    shards.emission.bursts = {{0, 10}};
    ParticleSystem& splinters = effect(shards);
    // Mesh mode needs a mesh to draw, so it is handed over before the first step.
    splinters.setMesh(shard());

    // Twelve undrawn steps and the drawn one make about 0.22 s, enough for the particles to spread
    // but far below the shortest lifetime of 1.5 s.
    for (int i = 0; i < 12; ++i)
        world.step(1.0f / 60, false);
    // The context must be current before the drawing step and the read that follows.
    gl->bind();
    world.step(1.0f / 60, true);
    const Image image = renderer.readPixels();
    ASSERT_TRUE(image.writePng("particles.png")); // beside the test, to be looked at

    // The floor, the dots, the glow and the shards: one draw each.
    EXPECT_EQ(renderer.stats().drawCalls, 4);
    // 40 dots, 8 glows and 10 shards, none of them expired yet.
    EXPECT_EQ(particles.stats().particles, 58);
    // Somewhere over the effect the picture is neither sky nor floor: particles show.
    const vec3 centre = camera->worldToScreenPoint({0, 2, 0});
    int coloured = 0;
    // 21 by 21 samples, four pixels apart, around the projected point.
    for (int dy = -40; dy <= 40; dy += 4)
        for (int dx = -40; dx <= 40; dx += 4) {
            const Color c = image.pixel(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy);
            // The gold #FFC533 has red 1.0 against blue 0.2 and passes easily; the glow's own teal
            // and blue have more blue than red.
            if (c.r > c.b + 0.25f) ++coloured; // gold and red against sky blue and cream
        }
    EXPECT_GT(coloured, 10);
}

} // namespace
