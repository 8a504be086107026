/*
 * Checks the pickup letters: which mesh a character stands for, the two looks of a letter,
 * spawning one from its template, and the rays that depend on the device's performance tier. The
 * spawn test builds on the lookup, since the spawned letter carries the index the dictionary gives
 * for its character. Templates and saved settings must be in place before the code that reads them
 * runs.
 */
#include "../PickupFixture.h"
#include "core/device/TheDevice.h"
#include "core/persistence/SaveManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "round/letters/Letter.h"
#include "round/letters/LetterAnimations.h"
#include "round/letters/LetterDictionary.h"
#include "round/letters/LetterSpawnInstruction.h"

namespace pickuptest {
namespace {

using Letters = PickupTest;

TEST_F(Letters, CapitalLettersMapToTheirMeshesInAlphabeticalOrder) {
    EXPECT_EQ(LetterDictionary::get("A"), 0);
    EXPECT_EQ(LetterDictionary::get("M"), 12);
    EXPECT_EQ(LetterDictionary::get("Z"), 25);
    // Only a single capital letter has a mesh. \"@\" and \"[\" are the direct neighbours of A and
    // Z in ASCII, so they catch a range that is one too wide at either end.
    for (const char* outside : {"a", "", "AB", "@", "["})
        EXPECT_FALSE(LetterDictionary::get(outside)) << outside;
}

TEST_F(Letters, TheLetterSwitchesBetweenItsTwoLooksByTextureOffset) {
    auto* letter = engine::Object::create("Letter")->addComponent<Letter>();
    auto* look = letter->object().addComponent<engine::MeshRenderer>();
    // Both renderer fields are set before the first frame, in which the letter applies its look to
    // them.
    letter->m_Renderer = look;
    letter->LetterMeshHolder = look;
    frames(1); // the first frame shows the template's look: plain
    // Both looks share one texture: an offset of half its width is the plain one, no offset the
    // highlighted one.
    EXPECT_EQ(look->material().getTextureOffset("_MainTex"), (engine::vec2{0.5f, 0}));
    letter->setHighlight(true);
    EXPECT_EQ(look->material().getTextureOffset("_MainTex"), (engine::vec2{0, 0}));
    EXPECT_TRUE(letter->higlightAtLoad);
}

TEST_F(Letters, TheSpawnInstructionShowsItsLetter) {
    // The letter component sits on a child, as the search through the children below expects. The
    // file must exist before the template is cached.
    write("3DLetter_prefab.yaml", "object: 3DLetter\nchildren:\n  - object: Mesh\n    components:\n"
                                  "      - Letter: {}\n");
    LetterSpawnInstruction::cacheLetterTemplate();
    LetterSpawnInstruction m("M");
    engine::Object* made = m.getObject({1, 2, 3}, engine::quat{1, 0, 0, 0});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getComponentInChildren<Letter>()->MyLetter, 12);
    EXPECT_EQ(made->transform().position(), (engine::vec3{1, 2, 3}));
}

TEST_F(Letters, TheLowestTierGoesWithoutRaysAndOthersSpinThem) {
    for (int tier : {1, 3}) {
        SaveManager::saveValue("opt", tier);
        // The device is made anew for the saved tier to take effect; the frame in between lets the
        // old one go first.
        engine::destroy(engine::World::current().find("TheDevice"));
        frames(1);
        engine::Object::create("TheDevice")->addComponent<TheDevice>();
        ASSERT_EQ(TheDevice::performanceTier(), tier);
        // Kept out of the world until RaysRoot is set, so that the animations do not start without
        // their rays.
        engine::Object* root = engine::Object::createUnplaced("Letter");
        engine::Object* rays = engine::Object::create("Rays", root);
        auto* animations = root->addComponent<LetterAnimations>();
        animations->RaysRoot = rays;
        root->place();
        seconds(0.5f);
        EXPECT_EQ(animations->hasRays(), tier != 1);
        if (tier != 1) {
            // 30 degrees in half a second is 60 a second, or one degree a frame, so the tolerance
            // allows for about a frame more or less.
            EXPECT_NEAR(rays->transform().localEulerAngles().z, 30, 1.5f);
        }
    }
}

} // namespace
} // namespace pickuptest
