// Texture frames of the debris looks, recording them, and the texture quality of each tier.
#include "ToolkitWorld.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleRegistration.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "toolkit/uv/TextureOptimizer.h"
#include "toolkit/uv/UvFrame.h"
#include "toolkit/uv/UvFramesSelector.h"
#include "world/WorldComponents.h"

#include <string>

using engine::Color;
using engine::vec2;
using Look = UvFrame::frameType;
using Shape = UvFramesSelector::meshType;

namespace {

// Reads the game's own content and keeps the text of each log message, so a test can check both
// the failures reported and that none were.
class UvFrames : public ToolkitWorld {
protected:
    UvFrames() {
        useGameResources();
        m_sink = engine::log::addSink(
            [this](engine::log::Level, std::string_view text) { logged.emplace_back(text); });
    }
    // The sink writes into this object, so it is removed before the list is destroyed and before
    // the base destructor takes down the world, which might still log.
    ~UvFrames() override { engine::log::removeSink(m_sink); }
    std::vector<std::string> logged;

private:
    int m_sink = 0;
};

constexpr int AtlasCells = 8; // the room atlas is 8 by 8 cells

/// The colour of the room atlas under a texture coordinate.
Color atlasAt(const engine::Texture& atlas, vec2 uv) {
    // Truncates to the pixel that holds the coordinate. Both parts must stay below 1: u = 1 would
    // give x = width, one past the last column.
    return atlas.pixel(static_cast<int>(uv.x * atlas.width()), static_cast<int>(uv.y * atlas.height()));
}

bool closeTo(Color a, Color b, float tolerance = 0.12f) {
    // Measures the distance over the three colour channels and leaves alpha out. Being off by 0.05
    // in each gives about 0.087 and passes, while 0.07 in each gives about 0.121 and fails.
    return glm::length(engine::vec3(a) - engine::vec3(b)) < tolerance;
}

// Fixes the link between a look's number and its atlas cell: cells are counted along the row, from
// the top row down. Look 18 is therefore in column 2 of row 2.
TEST_F(UvFrames, EveryLookOfEveryDebrisShapeMapsIntoItsOwnCellOfTheAtlas) {
    const std::pair<Shape, const char*> shapes[] = {{Shape::defaultBreak, "Breaks/Meshes/defaultBreak"},
                                                    {Shape::sirpale1, "Breaks/Meshes/sirpale1"}};
    for (const auto& [shape, meshPath] : shapes) {
        const auto mesh = engine::Resources::load<engine::Mesh>(meshPath);
        ASSERT_NE(mesh, nullptr) << meshPath;
        for (int look = 0; look < UvFrame::FrameTypeCount; ++look) {
            const UvFrameData& frame = UvFramesSelector::getFrame(shape, static_cast<Look>(look));
            // A frame is laid over the mesh vertex by vertex, so it needs exactly one coordinate
            // for each. ASSERT stops here, as the checks below would mean little for a set of the
            // wrong size.
            ASSERT_EQ(frame.uvs.size(), mesh->vertexCount()) << meshPath << " look " << look;
            const int column = look % AtlasCells;
            const int rowFromTop = look / AtlasCells;
            for (vec2 uv : frame.uvs) {
                EXPECT_EQ(static_cast<int>(uv.x * AtlasCells), column) << meshPath << " look " << look;
                // Texture v grows upwards while rows are counted from the top, so the row is
                // turned round: v = 0.7 gives 5 from the bottom, and 8 - 1 - 5 = 2 from the top.
                EXPECT_EQ(AtlasCells - 1 - static_cast<int>(uv.y * AtlasCells), rowFromTop)
                    << meshPath << " look " << look;
            }
        }
    }
    // Every lookup above has to succeed without a message in the log.
    EXPECT_TRUE(logged.empty());
}

TEST_F(UvFrames, TheLooksShowTheirMaterialsColours) {
    const auto atlas = engine::Resources::load<engine::Texture>("Atlas/-Textures/Atlas");
    ASSERT_NE(atlas, nullptr);
    struct Case {
        Look look;
        Color colour;
    };
    const Case cases[] = {
        {Look::Wood, engine::colorFromHex("#D9A05B")},
        {Look::DarkWood, engine::colorFromHex("#8A5A33")},
        {Look::ChalkBoard, engine::colorFromHex("#2F5D50")},
        {Look::Black, engine::colorFromHex("#24243A")},
        {Look::Glass, engine::colorFromHex("#BFE6F2")},
        {Look::MysteryBox, engine::colorFromHex("#8E5BD6")},
    };
    for (const Case& c : cases) {
        const UvFrameData& frame = UvFramesSelector::getFrame(Shape::defaultBreak, c.look);
        int matching = 0;
        for (vec2 uv : frame.uvs)
            matching += closeTo(atlasAt(*atlas, uv), c.colour) ? 1 : 0;
        // More than half of the coordinates must hit the colour, so a minority may fall on other
        // shades of the cell. For 24 coordinates that means at least 13.
        EXPECT_GT(matching, static_cast<int>(frame.uvs.size()) / 2) << "look " << static_cast<int>(c.look);
    }
}

// Follows one UvFrame through recording, putting a set back, and the two ways that can fail. The
// log is compared word for word, so a changed message text breaks this test.
TEST_F(UvFrames, RecordingGrowsTheSetsToOnePerLook) {
    engine::Object& piece = *engine::Object::create("Piece");
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->setPositions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->setUvs({{0.1f, 0.1f}, {0.2f, 0.1f}, {0.1f, 0.2f}});
    piece.addComponent<engine::MeshRenderer>()->setMesh(mesh);
    auto* frames = piece.addComponent<UvFrame>();
    // Takes the mesh from the renderer on the same object. It is the very mesh made above, so what
    // SetUv writes can be read through the local pointer.
    frames->findTargetMesh();
    EXPECT_EQ(frames->targetMesh, mesh);

    std::vector<UvFrameData> five(5);
    // This one entry serves twice: it shows that growing the list keeps old data, and later it is
    // the set that does not fit the mesh.
    five[4].uvs = {{9, 9}};
    frames->SetUvFrameData(five);
    frames->RecordFrame(Look::OfficeWood);
    ASSERT_EQ(frames->uvData.size(), 18u);
    EXPECT_EQ(frames->uvData[4].uvs, (std::vector<vec2>{{9, 9}})) << "the old entries stay";
    EXPECT_EQ(frames->getFrameData(Look::OfficeWood).uvs.size(), 3u);
    EXPECT_EQ(logged, std::vector<std::string>{"18"});

    // Wipes the coordinates, so that finding the old ones afterwards proves SetUv wrote them.
    mesh->setUvs({{0, 0}, {0, 0}, {0, 0}});
    frames->SetUv(Look::OfficeWood);
    EXPECT_EQ(mesh->uvs()[1], (vec2{0.2f, 0.1f})) << "the recorded set is back";

    // Gold's entry exists since the list grew to 18, but nothing was recorded in it, which counts
    // as no frame. White is entry 4, with one coordinate for a mesh of three vertices. Each
    // failure adds one message and touches nothing.
    frames->SetUv(Look::Gold);
    frames->SetUv(Look::White);
    EXPECT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[1], "uvframe failed no frame 16");
    EXPECT_EQ(logged[2], "uvframe failed frame 4 is for another mesh");
    EXPECT_EQ(mesh->uvs()[1], (vec2{0.2f, 0.1f})) << "a failed set leaves the mesh as it was";
}

// An optimizer with eight empty materials of its own, so the texture found on one afterwards was
// put there by the call under test.
class TextureQuality : public ToolkitWorld {
protected:
    TextureQuality() {
        useGameResources();
        engine::Object& o = *engine::Object::create("+Optimizations");
        // Switched off before the component is added, so the optimizer does not act at creation,
        // while its materials are still unset. Tests call it by hand or switch the object on.
        o.setActive(false);
        optimizer = o.addComponent<TextureOptimizer>();
        // Walks over the addresses of the members, so each assignment fills the optimizer's own
        // field and not a copy.
        for (auto* m : {&optimizer->levelAtlas, &optimizer->levelAtlasColored, &optimizer->extraAtlas,
                        &optimizer->itemCoin, &optimizer->itemDiscoball, &optimizer->character,
                        &optimizer->particleCoin, &optimizer->particleExplo})
            *m = std::make_shared<engine::Material>();
    }
    static std::string pathOf(const std::shared_ptr<engine::Material>& m) {
        // A material without a texture reads as "none", so a cleared one can be compared like any
        // other.
        return m->mainTexture() ? m->mainTexture()->path() : "none";
    }
    TextureOptimizer* optimizer = nullptr;
};

// Runs the tiers one after another on the same optimizer, so each must replace what the last one
// set. The outfit has its own column because on tier 2 it takes the low texture while the default
// character does not.
TEST_F(TextureQuality, EachTierTakesItsTextures) {
    struct Case {
        int tier;
        const char* character;
        const char* level;
        const char* outfit;
    };
    const Case cases[] = {
        {1, "-low", "-low", "-low"},
        {2, "", "-low", "-low"}, // the default character stays full on tier 2
        {3, "", "", ""},
    };
    for (const Case& c : cases) {
        optimizer->optimizeMaterials(c.tier);
        const std::string level = c.level;
        EXPECT_EQ(pathOf(optimizer->character), std::string("Characters/-Textures/Officeman") + c.character)
            << c.tier;
        EXPECT_EQ(pathOf(optimizer->levelAtlas), "Atlas/-Textures/Atlas" + level) << c.tier;
        EXPECT_EQ(pathOf(optimizer->levelAtlasColored), "Atlas/-Textures/Atlas" + level) << c.tier;
        EXPECT_EQ(pathOf(optimizer->extraAtlas), "Atlas/-Textures/AtlasExtra" + level) << c.tier;
        EXPECT_EQ(pathOf(optimizer->itemCoin), "-Textures/CoinTexture" + level) << c.tier;
        EXPECT_EQ(pathOf(optimizer->itemDiscoball), "-Textures/DiscoBallDiffuse" + level) << c.tier;
        EXPECT_EQ(pathOf(optimizer->particleCoin), "-Textures/CoinTexture" + level) << c.tier;
        EXPECT_EQ(pathOf(optimizer->particleExplo), "T2D/Explo/ExplosionNova" + level) << c.tier;
        // Outfit 3 replaces the character's texture. The next round's first check thus also shows
        // that optimizeMaterials goes back to the default one.
        optimizer->setCharacterTextureAgain(3);
        EXPECT_EQ(pathOf(optimizer->character), std::string("Characters/NEWOUTFITS/officemanPunk") + c.outfit)
            << c.tier;
    }
}

// Outfit 0 keeps the texture in place, 5 brings its own, and 7 changes nothing, so the one from 5
// remains. Clearing afterwards empties the character and the level atlas alike.
TEST_F(TextureQuality, TheDefaultOutfitKeepsTheCharactersTexture) {
    optimizer->optimizeMaterials(3);
    optimizer->setCharacterTextureAgain(0);
    EXPECT_EQ(pathOf(optimizer->character), "Characters/-Textures/Officeman");
    optimizer->setCharacterTextureAgain(5);
    EXPECT_EQ(pathOf(optimizer->character), "Characters/NEWOUTFITS/DiscoRufus");
    optimizer->setCharacterTextureAgain(7);
    EXPECT_EQ(pathOf(optimizer->character), "Characters/NEWOUTFITS/DiscoRufus");
    optimizer->setMaterialsToNull();
    EXPECT_EQ(pathOf(optimizer->character), "none");
    EXPECT_EQ(pathOf(optimizer->levelAtlas), "none");
}

TEST_F(TextureQuality, ItActsAtItsCreationOnTheDevicesTier) {
    // The fixture kept the object inactive, so the optimizer first acts here. No tier is passed
    // in, so it has to find one itself.
    optimizer->object().setActive(true);
    EXPECT_EQ(pathOf(optimizer->levelAtlas), "Atlas/-Textures/Atlas")
        << "tier 3 unless the device says otherwise";
    EXPECT_EQ(optimizer->generalPostfix, "");
}

TEST_F(TextureQuality, WhatTheRoundDrawsWithTextureSharesTheMaterialsTheSwitchManages) {
    // The templates below carry particle, physics and world components, which the base fixture
    // does not register. This has to happen before the first template is loaded.
    engine::registerParticleComponents();
    engine::registerPhysicsComponents();
    registerWorldComponents();
    const auto prefab = engine::Template::load("Optimizations/+Optimizations");
    ASSERT_NE(prefab, nullptr);
    const TextureOptimizer* placed = prefab->instantiate()->getComponent<TextureOptimizer>();
    ASSERT_NE(placed, nullptr);
    const std::shared_ptr<engine::Material> managed[] = {
        placed->levelAtlas,    placed->levelAtlasColored, placed->extraAtlas,   placed->itemCoin,
        placed->itemDiscoball, placed->character,         placed->particleCoin, placed->particleExplo};
    for (const auto& m : managed) {
        // ASSERT, because the lines below read through both pointers and a missing one would crash
        // the test instead of failing it.
        ASSERT_NE(m, nullptr);
        ASSERT_NE(m->mainTexture(), nullptr) << m->name();
        EXPECT_FALSE(m->mainTexture()->path().ends_with("-low")) << m->name() << " on tier 3";
    }
    // The templates a round and the menu really draw with a texture: debris and shards take the
    // room atlas, the coin showers the coin sheet. Each must draw with the very material the
    // switch changes, or a low tier would show them at a different quality from the rest.
    struct Live {
        const char* templatePath;
        // Points at the placed optimizer's own field, which stays valid as long as that object
        // lives in the world.
        const std::shared_ptr<engine::Material>* expected;
    };
    const Live live[] = {
        {"Breaks/breakGeneric0", &placed->levelAtlas},
        {"Breaks/breakGeneric1", &placed->levelAtlas},
        {"Breaks/breakGeneric2", &placed->levelAtlas},
        {"Effects/DeathParticles/Particles", &placed->levelAtlas},
        {"T3D/CoinRain", &placed->particleCoin},
        {"T3D/CoinExplosion", &placed->particleCoin},
    };
    for (const Live& l : live) {
        const auto drawn = engine::Template::load(l.templatePath);
        ASSERT_NE(drawn, nullptr) << l.templatePath;
        std::shared_ptr<engine::Material> material;
        // Particles are looked at second, so their material wins on a template that has both. With
        // neither, the material stays null and the check fails, since the expected ones were found
        // to be set above.
        if (const auto* renderer = drawn->component<engine::MeshRenderer>())
            material = renderer->sharedMaterial();
        if (const auto* particles = drawn->component<engine::ParticleSystem>())
            material = particles->material();
        // Compares the pointers, not what the materials hold. A separate material with the same
        // texture would fail, as the switch would never reach it.
        EXPECT_EQ(material, *l.expected) << l.templatePath;
    }
}

} // namespace
