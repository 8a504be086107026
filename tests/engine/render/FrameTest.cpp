// Drawn frames on a real GL ES 3 context: clearing, colours where things stand, sorting and
// blending, cameras and their rectangles, render textures, texture frames, run-time meshes,
// statistics and screenshots; and the lit look of a few recipe props.
#include "GlContext.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRecipe.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int Width = 64, Height = 48;
const Color Sky{0.2f, 0.4f, 0.8f, 1};

void expectColor(Color actual, Color expected, float tolerance = 2.5f / 255) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

/// A unit square in the xy plane facing -z, texture coordinates 0..1 over it.
std::shared_ptr<Mesh> square() {
    auto mesh = std::make_shared<Mesh>();
    mesh->setPositions({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    mesh->setUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->setIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

std::shared_ptr<Material> flat(Color color, ShaderKind shader = ShaderKind::Unlit) {
    auto m = std::make_shared<Material>(shader);
    m->setColor(color);
    return m;
}

class FrameTest : public ::testing::Test {
protected:
    FrameTest(int width = Width, int height = Height) : m_width(width), m_height(height) {}

    void SetUp() override {
        Screen::setSize(m_width, m_height);
        gl = test::GlContext::create(m_width, m_height);
        REQUIRE_GL(gl);
        ASSERT_TRUE(renderer.warmUp());
    }

    /// Orthographic, 2 units high (so a unit square covers half the height), looking along +z.
    Camera& makeCamera(Color clear = Sky, float depth = 0, LayerMask mask = ~0u) {
        Object* o = Object::create("Camera");
        o->transform().setPosition({0, 0, -5});
        auto* c = o->addComponent<Camera>();
        c->setProjection(Projection::Orthographic);
        c->setOrthographicSize(1);
        c->setBackgroundColor(clear);
        c->setDepth(depth);
        c->setCullingMask(mask);
        return *c;
    }

    MeshRenderer& makeSquare(vec3 position, std::shared_ptr<Material> material, int layer = 0) {
        Object* o = Object::create("Square");
        o->setLayer(layer);
        o->transform().setPosition(position);
        auto* r = o->addComponent<MeshRenderer>();
        r->setMesh(unit);
        r->setSharedMaterial(std::move(material));
        return *r;
    }

    Image frame() {
        gl->bind(); // the platform binds its window before the frame
        world.step(1.0f / 60, true);
        return renderer.readPixels();
    }

    int m_width, m_height;
    std::unique_ptr<test::GlContext> gl; // outlives the world, whose renderer frees GL names
    World world;
    Renderer& renderer = world.addSystem<Renderer>();
    std::shared_ptr<Mesh> unit = square();
};

TEST_F(FrameTest, TheClearColourFillsAFrameWithNothingInIt) {
    makeCamera(Sky);
    const Image image = frame();
    ASSERT_EQ(image.width(), Width);
    ASSERT_EQ(image.height(), Height);
    for (int y = 0; y < Height; y += 7)
        for (int x = 0; x < Width; x += 5)
            expectColor(image.pixel(x, y), Sky);
    EXPECT_EQ(renderer.stats().drawCalls, 0);
    EXPECT_EQ(renderer.stats().cameras, 1);
}

TEST_F(FrameTest, AnUnlitSquareShowsItsColourWhereItStandsAndCountsOneDraw) {
    makeCamera();
    makeSquare({0.5f, 0, 0}, flat({1, 0.5f, 0, 1}));
    const Image image = frame();
    // The square spans x 0..1 of a view 2.67 wide: screen pixels 32..44, rows 12..36.
    expectColor(image.pixel(38, 24), {1, 0.5f, 0, 1});
    expectColor(image.pixel(26, 24), Sky);
    expectColor(image.pixel(38, 40), Sky);
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    EXPECT_EQ(renderer.stats().triangles, 2);
}

TEST_F(FrameTest, CopiesOfOneMeshWithOneMaterialGoInOneDrawEachInItsPlace) {
    makeCamera();
    const auto red = flat({1, 0, 0, 1}), green = flat({0, 1, 0, 1});
    // Forty red squares (more than one draw holds) in a row of small ones, and one green square.
    for (int i = 0; i < 40; ++i)
        makeSquare({-1.3f + 0.065f * static_cast<float>(i), -0.6f, 0}, red)
            .transform()
            .setLocalScale(vec3{0.05f});
    makeSquare({0.5f, 0.4f, 0}, green);
    const Image image = frame();
    EXPECT_EQ(renderer.stats().drawCalls, 3) << "two draws of red copies and one of green";
    EXPECT_EQ(renderer.stats().triangles, 82);
    // The first and the last red square each stand where they were placed, in their colour.
    const auto column = [](float x) { return static_cast<int>((x + 4.0f / 3) / (8.0f / 3) * Width); };
    const int row = static_cast<int>((1 - 0.6f) / 2 * Height);
    expectColor(image.pixel(column(-1.3f), row), {1, 0, 0, 1});
    expectColor(image.pixel(column(-1.3f + 0.065f * 39), row), {1, 0, 0, 1});
    expectColor(image.pixel(column(0.5f), static_cast<int>(1.4f / 2 * Height)), {0, 1, 0, 1});
}

TEST_F(FrameTest, ACopiedMaterialDrawsWithItsOriginalWhileItLooksTheSameAndApartOnceChanged) {
    makeCamera();
    renderer.setCountPerMesh(true);
    const auto red = flat({1, 0, 0, 1});
    MeshRenderer& a = makeSquare({-0.5f, 0, 0}, red);
    MeshRenderer& b = makeSquare({0.5f, 0, 0}, red);
    a.transform().setLocalScale(vec3{0.4f});
    b.transform().setLocalScale(vec3{0.4f});
    b.material().setColor({0, 0, 1, 1}); // a flash...
    frame();
    EXPECT_EQ(renderer.stats().drawCalls, 2);
    b.material().setColor({1, 0, 0, 1}); // ...over: the copy is red again
    const Image image = frame();
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    ASSERT_EQ(renderer.stats().meshes.size(), 1u);
    EXPECT_EQ(renderer.stats().meshes[0].copies, 2);
    EXPECT_EQ(renderer.stats().meshes[0].triangles, 4);
    const int row = Height / 2;
    expectColor(image.pixel(static_cast<int>((-0.5f + 4.0f / 3) / (8.0f / 3) * Width), row), {1, 0, 0, 1});
    expectColor(image.pixel(static_cast<int>((0.5f + 4.0f / 3) / (8.0f / 3) * Width), row), {1, 0, 0, 1});
}

TEST_F(FrameTest, APictureFromAFileKeepsItsPixelsReadableAfterUploadAndPaintingSurvivesIt) {
    const auto file = std::filesystem::path(KRAAKEL_TEST_OUTPUT_DIR) / "two-by-two.png";
    Image picture(2, 2, Color{0, 0, 1, 1});
    picture.setPixel(1, 1, {1, 1, 0, 1});
    ASSERT_TRUE(picture.writePng(file));
    const auto plain = Texture::fromPng(file), painted = Texture::fromPng(file);
    ASSERT_TRUE(plain && painted);
    EXPECT_EQ(plain->width(), 2);
    painted->setPixel(0, 0, {1, 0, 0, 1});
    makeCamera();
    for (const auto& texture : {plain, painted}) {
        auto material = flat({1, 1, 1, 1});
        material->setMainTexture(texture);
        makeSquare({texture == plain ? -0.6f : 0.6f, 0, 0}, material);
    }
    frame(); // both go to the GPU
    expectColor(plain->pixel(1, 1), {1, 1, 0, 1});
    expectColor(plain->pixel(0, 0), {0, 0, 1, 1});
    expectColor(painted->pixel(0, 0), {1, 0, 0, 1});
}

TEST_F(FrameTest, TheNearerOpaqueSquareHidesTheFartherWhicheverCameFirst) {
    makeCamera();
    makeSquare({0, 0, 1}, flat({1, 0, 0, 1}));
    makeSquare({0, 0, 0}, flat({0, 1, 0, 1}));
    makeSquare({0, 0, 2}, flat({0, 0, 1, 1}));
    expectColor(frame().pixel(32, 24), {0, 1, 0, 1});
}

TEST_F(FrameTest, TransparentBlendsAndAdditiveAddsOverTheOpaque) {
    makeCamera({0, 0, 0, 1});
    makeSquare({0, 0, 1}, flat({0, 0.4f, 0, 1}));
    makeSquare({0, 0, 0}, flat({1, 1, 1, 0.5f}, ShaderKind::Transparent));
    makeSquare({0.6f, 0, 0.5f}, flat({0, 0, 1, 0.5f}, ShaderKind::Additive)); // right edge only
    const Image image = frame();
    expectColor(image.pixel(30, 24), {0.5f, 0.7f, 0.5f, 1}, 3.0f / 255);
    expectColor(image.pixel(40, 24), {0.5f, 0.7f, 1.0f, 1}, 3.0f / 255);
}

TEST_F(FrameTest, AFarRecipeMeshDrawsItsCoarseTwinAndANearOneItsWholeDetail) {
    // A perspective camera; the same bevelled box near and far.
    Object* eye = Object::create("Camera");
    auto* camera = eye->addComponent<Camera>();
    camera->setFieldOfView(35);
    camera->setClipPlanes(0.3f, 1000);
    MeshPart part;
    part.size = vec3{1};
    part.bevel = Mesh::CoarseDetail * 0.9f;
    const auto box = Mesh::fromRecipe(MeshRecipe{{part}});
    ASSERT_NE(box->coarse(), nullptr);
    const auto material = flat({1, 0, 0, 1});
    auto place = [&](float distance) {
        MeshRenderer& r = makeSquare({0, 0, distance}, material);
        r.setMesh(box);
        return &r.object();
    };
    Object* near = place(1.5f); // near enough for its bevel to cover several pixels
    frame();
    EXPECT_EQ(renderer.stats().triangles, static_cast<int>(box->triangleCount()));
    near->setActive(false);
    place(500);
    frame();
    EXPECT_EQ(renderer.stats().triangles, static_cast<int>(box->coarse()->triangleCount()));
}

TEST_F(FrameTest, WhatIsOutOfViewOrOffTheMaskCostsNoDraw) {
    makeCamera(Sky, 0, 1u << 0);
    makeSquare({50, 0, 0}, flat({1, 0, 0, 1}));
    makeSquare({0, 0, 0}, flat({1, 0, 0, 1}), 5);
    expectColor(frame().pixel(32, 24), Sky);
    EXPECT_EQ(renderer.stats().drawCalls, 0);
    EXPECT_EQ(renderer.stats().renderersCulled, 1);
}

TEST_F(FrameTest, CamerasDrawInDepthOrderIntoTheirOwnRectangles) {
    Camera& back = makeCamera({1, 0, 0, 1}, 0, 1u << 0);
    Camera& front = makeCamera({0, 1, 0, 1}, 1, 1u << 1);
    front.setViewportRect({0.5f, 0, 0.5f, 1});
    front.setClearMode(ClearMode::DepthOnly); // shows the back camera's picture around its square
    makeSquare({0, 0, 0}, flat({1, 1, 0, 1}), 1);
    (void)back;
    const Image image = frame();
    expectColor(image.pixel(8, 24), {1, 0, 0, 1});
    expectColor(image.pixel(60, 4), {1, 0, 0, 1});
    // The front camera's view is 1.33 wide over the right half: its square fills rows 12..36.
    expectColor(image.pixel(48, 24), {1, 1, 0, 1});
    EXPECT_EQ(renderer.stats().cameras, 2);
}

TEST_F(FrameTest, AnOverlayCameraClearsDepthSoItsFarSpritesShowOverTheNearWorld) {
    // As the 2D texts over a room: the world camera draws a solid square just in front of it and
    // then a see-through one (which leaves depth writes off); the overlay camera's sprite stands
    // far back in its own view and must still cover them both.
    makeCamera(Sky, 0, 1u << 0);
    Camera& overlay = makeCamera(Sky, 1, 1u << 1);
    overlay.setClearMode(ClearMode::DepthOnly);
    makeSquare({0, 0, -4.5f}, flat({1, 0, 0, 1}));
    makeSquare({0, 0, -4.4f}, flat({0, 1, 0, 0.5f}, ShaderKind::Transparent));
    makeSquare({0, 0, 90}, flat({0, 0, 1, 1}, ShaderKind::Transparent), 1);
    expectColor(frame().pixel(32, 24), {0, 0, 1, 1});
}

TEST_F(FrameTest, ACameraDrawsIntoARenderTextureThatAMaterialThenShows) {
    auto target = std::make_shared<RenderTexture>(32, 32);
    Camera& mirror = makeCamera({0, 0, 1, 1}, 5, 1u << 3);
    mirror.setTargetTexture(target);
    makeSquare({0, 0, 0}, flat({1, 1, 0, 1}), 3);

    makeCamera({0, 0, 0, 1}, 0, 1u << 0);
    auto screen = flat({1, 1, 1, 1});
    screen->setMainTexture(target);
    makeSquare({0, 0, 0}, screen).transform().setLocalScale({2, 2, 1});

    const Image image = frame();
    expectColor(image.pixel(32, 24), {1, 1, 0, 1}); // the yellow square, seen through the texture
    expectColor(image.pixel(32, 44), {0, 0, 1, 1}); // the texture's own blue background
    expectColor(image.pixel(2, 24), {0, 0, 0, 1});
    expectColor(target->readPixels().pixel(16, 16), {1, 1, 0, 1});
}

TEST_F(FrameTest, TextureOffsetAndScalePickAFrameOfTheTexture) {
    // Two texels: red on the left, blue on the right.
    auto strip = std::make_shared<Texture>(2, 1);
    strip->setPixel(0, 0, {1, 0, 0, 1});
    strip->setPixel(1, 0, {0, 0, 1, 1});
    strip->setFilterMode(FilterMode::Point);
    strip->setWrapMode(TextureWrap::Clamp);
    makeCamera();
    auto material = flat({1, 1, 1, 1});
    material->setMainTexture(strip);
    makeSquare({0, 0, 0}, material);
    Image image = frame();
    expectColor(image.pixel(28, 24), {1, 0, 0, 1});
    expectColor(image.pixel(36, 24), {0, 0, 1, 1});

    material->setTextureScale("_MainTex", {0.5f, 1});
    material->setTextureOffset("_MainTex", {0.5f, 0});
    image = frame();
    expectColor(image.pixel(28, 24), {0, 0, 1, 1});

    strip->setPixel(1, 0, {0, 1, 0, 1}); // painted at run time: uploaded before the next draw
    expectColor(frame().pixel(28, 24), {0, 1, 0, 1});
}

TEST_F(FrameTest, ARunTimeMeshRebuiltBetweenFramesIsDrawnAsItIsNow) {
    makeCamera();
    auto mesh = std::make_shared<Mesh>();
    mesh->markDynamic();
    auto& r = makeSquare({0, 0, 0}, flat({1, 1, 1, 1}));
    r.setMesh(mesh);
    mesh->setPositions({{-1, -0.5f, 0}, {-1, 0.5f, 0}, {-0.2f, 0.5f, 0}, {-0.2f, -0.5f, 0}});
    mesh->setIndices({0, 1, 2, 0, 2, 3});
    Image image = frame();
    expectColor(image.pixel(16, 24), {1, 1, 1, 1});
    expectColor(image.pixel(48, 24), Sky);

    // Two quads now, the first one moved to the right: the same mesh, rebuilt.
    mesh->setPositions({{0.2f, -0.5f, 0},
                        {0.2f, 0.5f, 0},
                        {1, 0.5f, 0},
                        {1, -0.5f, 0}, //
                        {-0.1f, 0.8f, 0},
                        {-0.1f, 0.9f, 0},
                        {0.1f, 0.9f, 0},
                        {0.1f, 0.8f, 0}});
    mesh->setIndices({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    image = frame();
    expectColor(image.pixel(16, 24), Sky);
    expectColor(image.pixel(48, 24), {1, 1, 1, 1});
    EXPECT_EQ(renderer.stats().triangles, 4);
}

TEST_F(FrameTest, AScreenshotIsAPngOfTheFrameInTheOutputRectangle) {
    makeCamera({0.1f, 0.2f, 0.3f, 1});
    makeSquare({0.5f, 0.5f, 0}, flat({1, 1, 1, 1}));
    renderer.setOutputViewport(16, 12, 32, 24); // a letterboxed half-size picture
    const Image image = frame();
    ASSERT_EQ(image.width(), 32);
    ASSERT_EQ(image.height(), 24);
    const auto file = std::filesystem::temp_directory_path() / "kraakel-screenshot-test.png";
    ASSERT_TRUE(renderer.writeScreenshot(file));
    const std::optional<Image> read = Image::readPng(file);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->width(), 32);
    for (int y = 0; y < 24; y += 3)
        for (int x = 0; x < 32; x += 3)
            EXPECT_EQ(read->pixel(x, y), image.pixel(x, y)) << x << "," << y;
    expectColor(image.pixel(20, 15), {1, 1, 1, 1}); // up and to the right, as on screen
    expectColor(image.pixel(4, 4), {0.1f, 0.2f, 0.3f, 1});
    const auto texture = Texture::fromPng(file);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->height(), 24);
    std::filesystem::remove(file);
}

// ---- the look -------------------------------------------------------------------------------------

MeshPart part(Shape shape, vec3 position, const char* color) {
    MeshPart p;
    p.shape = shape;
    p.position = position;
    p.color = color;
    return p;
}

std::shared_ptr<Mesh> desk() {
    MeshRecipe r;
    MeshPart top = part(Shape::Box, {0, 2.4f, 0}, "warmWood");
    top.size = {2.8f, 0.18f, 1.6f};
    top.bevel = 0.06f;
    r.parts.push_back(top);
    for (float x : {-1.25f, 1.25f})
        for (float z : {-0.65f, 0.65f}) {
            MeshPart leg = part(Shape::Box, {x, 1.15f, z}, "steel");
            leg.size = {0.14f, 2.3f, 0.14f};
            r.parts.push_back(leg);
        }
    MeshPart book = part(Shape::Box, {0.5f, 2.57f, 0.1f}, "signalRed");
    book.size = {0.7f, 0.16f, 0.5f};
    book.bevel = 0.03f;
    book.rotation = {0, 20, 0};
    r.parts.push_back(book);
    MeshPart drawer = part(Shape::Box, {0, 2.1f, 0.1f}, "darkWood");
    drawer.size = {2.4f, 0.4f, 1.2f};
    drawer.bevel = 0.04f;
    r.parts.push_back(drawer);
    return Mesh::fromRecipe(r);
}

std::shared_ptr<Mesh> stool() {
    MeshRecipe r;
    MeshPart seat = part(Shape::Cylinder, {0, 1.5f, 0}, "lockerBlue");
    seat.radius = 0.6f;
    seat.height = 0.2f;
    seat.sides = 10;
    seat.bevel = 0.06f;
    r.parts.push_back(seat);
    for (int i = 0; i < 3; ++i) {
        const float a = 2 * Pi * static_cast<float>(i) / 3;
        MeshPart leg = part(Shape::Cylinder, {0.38f * std::cos(a), 0.72f, 0.38f * std::sin(a)}, "grey");
        leg.radius = 0.06f;
        leg.height = 1.45f;
        leg.sides = 5;
        r.parts.push_back(leg);
    }
    return Mesh::fromRecipe(r);
}

std::shared_ptr<Mesh> room() {
    MeshRecipe r;
    MeshPart floor = part(Shape::Box, {0, -0.1f, 0}, "cream");
    floor.size = {16, 0.2f, 16};
    r.parts.push_back(floor);
    MeshPart wall = part(Shape::Box, {0, 3, 5}, "wallTeal");
    wall.size = {16, 6, 0.3f};
    wall.gradient = 0.35f;
    r.parts.push_back(wall);
    MeshPart side = part(Shape::Box, {-5, 3, 0}, "wallTeal");
    side.size = {0.3f, 6, 16};
    side.gradient = 0.35f;
    r.parts.push_back(side);
    return Mesh::fromRecipe(r);
}

class LookTest : public FrameTest {
protected:
    LookTest() : FrameTest(640, 400) {}
};

TEST_F(LookTest, ALitSceneOfRecipePropsLooksBrightWithSoftContactShadows) {
    Object* eye = Object::create("Main Camera");
    eye->setTag("MainCamera");
    eye->transform().setPosition({7, 8, -7});
    eye->transform().lookAt({-0.5f, 1.2f, 0.5f});
    auto* camera = eye->addComponent<Camera>();
    camera->setFieldOfView(35);
    camera->setBackgroundColor(*Palette::find("skyBlue"));

    Object* sun = Object::create("Key light");
    sun->transform().setEulerAngles({50, 330, 0});
    sun->addComponent<Light>()->setColor(colorFromHex("#FFF1DC"));

    auto props = std::make_shared<Material>(ShaderKind::LitVertexColor);
    auto place = [&](std::shared_ptr<Mesh> mesh, vec3 position, float yaw, float shadow) {
        Object* o = Object::create(mesh->name());
        o->transform().setPosition(position);
        o->transform().setEulerAngles({0, yaw, 0});
        auto* r = o->addComponent<MeshRenderer>();
        r->setMesh(std::move(mesh));
        r->setSharedMaterial(props);
        r->setBlobShadow(shadow);
        return r;
    };
    place(room(), {0, 0, 0}, 0, 0);
    MeshRenderer* deskRenderer = place(desk(), {-0.5f, 0, 0.8f}, 0, 1.25f);
    place(stool(), {1.4f, 0, -1.2f}, 0, 1.6f);

    const Image image = frame();
    // Kept in the test's build folder, to be looked at.
    ASSERT_TRUE(image.writePng(std::filesystem::path(KRAAKEL_TEST_OUTPUT_DIR) / "lit.png"));
    EXPECT_LE(renderer.stats().drawCalls, 4); // three props and one batch of shadows
    // Room 3 boxes; desk 3 bevelled boxes and 4 legs; stool a bevelled 10-sided seat and 3
    // five-sided legs; 2 contact shadows.
    EXPECT_EQ(renderer.stats().triangles, 3 * 12 + (3 * 44 + 4 * 12) + (76 + 3 * 16) + 2 * 2);

    auto brightness = [](Color c) { return (c.r + c.g + c.b) / 3; };
    // No black anywhere: the darkest pixel is still well lit.
    float darkest = 1;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            darkest = std::min(darkest, brightness(image.pixel(x, y)));
    EXPECT_GT(darkest, 0.12f);
    // The desk top, facing the key light, is brighter than its front edge, facing away.
    auto at = [&](vec3 world) {
        const vec3 s = camera->worldToScreenPoint(world);
        return image.pixel(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    EXPECT_GT(brightness(at({-1.0f, 2.49f, 0.6f})), brightness(at({-1.2f, 2.4f, -0.005f})) + 0.05f);
    // The floor under the desk's middle is darker than open floor nearby.
    EXPECT_LT(brightness(at({-0.5f, 0, 0.8f})) + 0.04f, brightness(at({2.5f, 0, 2.5f})));
    EXPECT_TRUE(deskRenderer->isVisible());
}

} // namespace
