// Materials: named properties, queues, and the copy a renderer makes before changing its own.
#include "engine/render/Material.h"

#include "../platform/TempFolder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Values set by property name are read back through the accessors for the main colour and texture,
// so both ways must reach the same storage.
TEST(MaterialTest, MainColourAndTextureAreTheNamedPropertiesColorAndMainTex) {
    Material m;
    m.setColor("_Color", {1, 0, 0, 1});
    EXPECT_EQ(m.color(), (Color{1, 0, 0, 1}));
    auto texture = std::make_shared<Texture>(2, 2);
    m.setTexture("_MainTex", texture);
    m.setTextureOffset("_MainTex", {0.25f, 0});
    m.setTextureScale("_MainTex", {2, 1});
    EXPECT_EQ(m.mainTexture(), texture);
    EXPECT_EQ(m.mainTextureOffset(), (vec2{0.25f, 0}));
    EXPECT_EQ(m.getTextureScale("_MainTex"), (vec2{2, 1}));
    EXPECT_TRUE(m.textures().empty()); // the main texture is not a second entry

    m.setFloat("_Rim", 0.5f);
    // A second write to a name replaces the first: one entry remains, holding 0.75.
    m.setFloat("_Rim", 0.75f);
    m.setColor("_Glow", {0, 1, 0, 1});
    EXPECT_EQ(m.floats().size(), 1u);
    EXPECT_EQ(m.getFloat("_Rim"), 0.75f);
    EXPECT_EQ(m.getColor("_Glow"), (Color{0, 1, 0, 1}));
    EXPECT_FALSE(m.hasFloat("_Missing"));
    // Reading a name that was never set is no error: a float answers 0 and a colour `Color{1}`.
    // `hasFloat` is what tells a missing float from one set to 0.
    EXPECT_EQ(m.getFloat("_Missing"), 0.0f);
    EXPECT_EQ(m.getColor("_Missing"), Color{1});
}

TEST(MaterialTest, QueuesFollowTheShaderUnlessSet) {
    struct Case {
        ShaderKind shader;
        int queue;
        bool transparent;
    };
    // Shadow and Additive count as transparent too, though each has a queue of its own.
    const Case cases[] = {
        {ShaderKind::Lit, RenderQueue::Geometry, false},
        {ShaderKind::LitVertexColor, RenderQueue::Geometry, false},
        {ShaderKind::Unlit, RenderQueue::Geometry, false},
        {ShaderKind::Shadow, RenderQueue::Shadow, true},
        {ShaderKind::Transparent, RenderQueue::Transparent, true},
        {ShaderKind::Additive, RenderQueue::Additive, true},
    };
    for (const Case& c : cases) {
        Material m(c.shader);
        EXPECT_EQ(m.renderQueue(), c.queue);
        EXPECT_EQ(m.isTransparent(), c.transparent);
    }
    Material m(ShaderKind::Transparent);
    m.setRenderQueue(3100);
    EXPECT_EQ(m.renderQueue(), 3100);
    // A queue of -1 takes back the override, so after 3100 the shader's own queue answers again.
    m.setRenderQueue(-1);
    EXPECT_EQ(m.renderQueue(), RenderQueue::Transparent);
}

class RendererMaterialTest : public ::testing::Test {
protected:
    // Each renderer made here starts on the same `wood`, so a change leaking into it would show in
    // the others.
    MeshRenderer& makeRenderer() {
        auto* r = Object::create("Prop")->addComponent<MeshRenderer>();
        r->setSharedMaterial(wood);
        return *r;
    }

    World world;
    // The shader is deliberately not Lit, the kind a renderer without a material gets, so a copy
    // that lost its shader would be noticed.
    std::shared_ptr<Material> wood = [] {
        auto m = std::make_shared<Material>(ShaderKind::LitVertexColor);
        m->setName("Wood");
        m->setColor({0.8f, 0.6f, 0.3f, 1});
        return m;
    }();
};

TEST_F(RendererMaterialTest, ChangingOneRenderersMaterialCopiesItOnceAndLeavesTheSharedOneAlone) {
    MeshRenderer& first = makeRenderer();
    MeshRenderer& second = makeRenderer();
    EXPECT_FALSE(first.hasOwnMaterial());

    // Asking for `material()` is what makes the copy; from then on `sharedMaterial()` answers that
    // copy instead of `wood`.
    first.material().setColor({1, 0, 0, 1});
    EXPECT_TRUE(first.hasOwnMaterial());
    EXPECT_NE(first.sharedMaterial(), wood);
    EXPECT_EQ(first.sharedMaterial()->name(), "Wood (Instance)");
    EXPECT_EQ(first.sharedMaterial()->shader(), ShaderKind::LitVertexColor);
    EXPECT_EQ(wood->color(), (Color{0.8f, 0.6f, 0.3f, 1}));
    EXPECT_EQ(second.sharedMaterial(), wood);

    // The address is compared, not the contents: a fresh copy on each call would drop earlier
    // changes and leave held references behind.
    Material* copy = &first.material();
    first.material().setFloat("_Rim", 1);
    EXPECT_EQ(&first.material(), copy); // one copy, kept

    // Assigning a shared material drops the renderer's own copy, even when it is the very material
    // the copy was made from.
    first.setSharedMaterial(wood);
    EXPECT_FALSE(first.hasOwnMaterial());
    EXPECT_EQ(first.sharedMaterial(), wood);
}

TEST_F(RendererMaterialTest, SettingATextureOnARendererGoesToItsOwnCopy) {
    MeshRenderer& prop = makeRenderer();
    auto frame = std::make_shared<Texture>(4, 4);
    prop.setTexture(frame);
    EXPECT_EQ(prop.sharedMaterial()->mainTexture(), frame);
    EXPECT_EQ(wood->mainTexture(), nullptr);
    // With a name the texture goes to that property; without one, as above, it becomes the main
    // texture.
    prop.setTexture(frame, "_Detail");
    EXPECT_EQ(prop.material().getTexture("_Detail"), frame);
}

TEST_F(RendererMaterialTest, ARendererWithoutAMaterialGetsAPlainLitOneToChange) {
    auto* bare = Object::create("Bare")->addComponent<MeshRenderer>();
    bare->material().setColor({0, 0, 1, 1});
    ASSERT_NE(bare->sharedMaterial(), nullptr);
    EXPECT_EQ(bare->sharedMaterial()->shader(), ShaderKind::Lit);
}

TEST(MaterialFileTest, AMaterialFileLoadsItsShaderColourTextureFrameAndProperties) {
    const TempFolder root;
    std::filesystem::create_directories(root / "Materials");
    ASSERT_TRUE(Image(4, 2, Color{0, 1, 0, 1}).writePng(root / "Materials/Stripes.png"));
    // The colour's last two digits are its alpha: 80 in hexadecimal is 128, so 128 / 255, about
    // 0.502. The texture is named from the resources root and without its extension.
    writeFile(root / "Materials/Glass.mat.yaml", "shader: transparent\n"
                                                 "color: \"#FF000080\"\n"
                                                 "mainTexture: Materials/Stripes\n"
                                                 "textureOffset: [0.5, 0]\n"
                                                 "floats: [{ name: _Rim, value: 0.4 }]\n");
    // Root and loaders must both be in place before the first load.
    Resources::setRoot(root.path());
    registerRenderResources();
    const auto glass = Resources::load<Material>("Materials/Glass");
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(glass->shader(), ShaderKind::Transparent);
    EXPECT_NEAR(glass->color().a, 128.0f / 255, 1e-6f);
    ASSERT_NE(glass->mainTexture(), nullptr);
    EXPECT_EQ(glass->mainTexture()->width(), 4);
    // Pixel (3, 1) is the far corner of the 4×2 picture, so reading it also needs the full size to
    // have been loaded.
    EXPECT_EQ(glass->mainTexture()->pixel(3, 1), (Color{0, 1, 0, 1}));
    EXPECT_EQ(glass->mainTextureOffset(), (vec2{0.5f, 0}));
    EXPECT_FLOAT_EQ(glass->getFloat("_Rim"), 0.4f);
    // The file names no queue, so this one comes from the shader.
    EXPECT_EQ(glass->renderQueue(), RenderQueue::Transparent);
}

} // namespace
