// Outfits: what is owned and worn, in the stored forms "Outfits" and "OutfitNow" (pieces that
// are no integer skipped), the outfit cards, and Rufus dressed and star-lit in the round.
#include "RoundFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistration.h"
#include "engine/resources/Template.h"
#include "engine/widgets/WidgetRegistration.h"
#include "progression/ProgressionComponents.h"
#include "progression/outfits/AvatarOutfit_ROVAN.h"
#include "progression/outfits/OutfitPlayerCard.h"
#include "progression/outfits/PlayerOutfit_ROVAN.h"
#include "round/starmode/StarMode.h"
#include "ui/dialogs/VarnoDialog.h"

using namespace roundtest;
using O = CharacterOutfit;

namespace {

// What is owned and worn is kept in static state of PlayerOutfit_ROVAN and mirrored in the store.
// The tests change one side and check the other, then check those who show it: the shop cards,
// Rufus in the round and the avatar. The expected numbers use Nerd 1, Jock 2, Punk 3, Teacher 4,
// Disco 5 and Zeus 6.
class Outfits : public RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        // The templates below name widgets and outfit components by text, so these must be
        // registered before a template is instantiated.
        engine::registerWidgetComponents();
        registerBoostComponents();
        // The static lists outlive a test, so without this one test's purchases would be owned in
        // the next.
        PlayerOutfit_ROVAN::clear();
    }
    static std::string storedList() { return SaveManager::loadValueString("Outfits"); }
    // Clears what is in memory between storing and loading, so the result comes from the text
    // alone. It overwrites the stored list.
    static std::vector<O> loaded(const std::string& text) {
        SaveManager::saveValue("Outfits", text);
        PlayerOutfit_ROVAN::clear();
        PlayerOutfit_ROVAN::loadUnlockedOutfits();
        return PlayerOutfit_ROVAN::unlockedOutfits();
    }
};

// Each purchase goes to the front of the stored text: the Punk gives "3?1" and the Disco after him
// "5?3?1". In memory the order is the other way round, with the Nerd first.
TEST_F(Outfits, BoughtOutfitsAreStoredLastFirstAndReadBackInTheOrderBought) {
    PlayerOutfit_ROVAN::loadUnlockedOutfits();
    EXPECT_EQ(PlayerOutfit_ROVAN::unlockedOutfits(), std::vector<O>{O::Nerd})
        << "a fresh player owns the Nerd";
    EXPECT_TRUE(storedList().empty()) << "and nothing is written before a purchase";
    PlayerOutfit_ROVAN::unlockOutfit(O::Punk);
    EXPECT_EQ(storedList(), "3?1");
    PlayerOutfit_ROVAN::unlockOutfit(O::Disco);
    PlayerOutfit_ROVAN::unlockOutfit(O::Punk);
    EXPECT_EQ(storedList(), "5?3?1") << "an owned outfit is not added twice";
    EXPECT_EQ(loaded("5?3?1"), (std::vector<O>{O::Nerd, O::Punk, O::Disco}));
}

// A piece has to be an integer as a whole. In "4?2 ?1.5?-" the 2 with a space, the 1.5 and the
// lone minus are all dropped, which leaves the Teacher. In "9?0?2" the 9 and the 0 read as the
// Nerd, who is not listed twice. The Nerd is owned even when no 1 is stored, as "?" shows.
TEST_F(Outfits, StoredPiecesThatAreNoIntegerAreSkippedAndUnknownNumbersReadAsTheNerd) {
    struct Case {
        const char* text;
        std::vector<O> owned;
    };
    for (const Case& c :
         {Case{"5?x?3", {O::Nerd, O::Punk, O::Disco}}, Case{"6??2?", {O::Nerd, O::Jock, O::Zeus}},
          Case{"4?2 ?1.5?-", {O::Nerd, O::Teacher}}, Case{"9?0?2", {O::Nerd, O::Jock}}, Case{"?", {O::Nerd}}})
        EXPECT_EQ(loaded(c.text), c.owned) << c.text;
}

TEST_F(Outfits, TheWornOutfitIsStoredAndAnythingButAnOutfitIsWornAsTheNerd) {
    for (const int stored : {9, 0, -3}) {
        // Forgets the outfit of the round before, so each value is judged by its own load.
        PlayerOutfit_ROVAN::clear();
        SaveManager::saveValue("OutfitNow", stored);
        PlayerOutfit_ROVAN::loadSelectedOutfit();
        EXPECT_EQ(PlayerOutfit_ROVAN::getCurrentOutfit(), O::Nerd) << stored;
    }
    int changes = 0;
    // A listener that counts changes through a pointer to the test's own variable.
    struct Counter : engine::Handled {
        int* n;
        void changed() { ++*n; }
    } counter;
    counter.n = &changes;
    // Added after the loads above, so only the calls to setOutfit are counted.
    PlayerOutfit_ROVAN::outfitChanged.add(&counter, &Counter::changed);
    PlayerOutfit_ROVAN::setOutfit(O::Zeus);
    PlayerOutfit_ROVAN::setOutfit(O::Zeus);
    EXPECT_EQ(SaveManager::loadValueInt("OutfitNow"), 6);
    EXPECT_EQ(changes, 1) << "wearing the worn outfit again changes nothing";
    // DEFAULT is no outfit to wear, so the Nerd's 1 is what gets stored.
    PlayerOutfit_ROVAN::setOutfit(O::DEFAULT);
    EXPECT_EQ(SaveManager::loadValueInt("OutfitNow"), 1);
    // The event is static and the counter is a local, so it is taken off before it goes out of
    // scope.
    PlayerOutfit_ROVAN::outfitChanged.remove(&counter, &Counter::changed);
}

// Two cards: the Nerd (owned) and the Punk at 400 coins.
const std::string CardsTemplate = R"(
object: Cards
components:
  - UIRoot: {}
children:
  - object: OutfitNerd
    components:
      - UISprite: { size: [100, 100] }
      - OutfitPlayerCard: { outfit: Nerd, fixedCost: 0, nameLabel: "OutfitNerd/Name#UILabel", costLabel: "OutfitNerd/Cost#UILabel", CardBG: "OutfitNerd#UISprite" }
    children:
      - object: Name
        components: [ UILabel: { text: "Nerd" } ]
      - object: Cost
        components: [ UILabel: {} ]
  - object: OutfitPunk
    components:
      - UISprite: { size: [100, 100] }
      - OutfitPlayerCard: { outfit: Punk, fixedCost: 400, nameLabel: "OutfitPunk/Name#UILabel", costLabel: "OutfitPunk/Cost#UILabel", CardBG: "OutfitPunk#UISprite" }
    children:
      - object: Name
        components: [ UILabel: { text: "Punk" } ]
      - object: Cost
        components: [ UILabel: {} ]
)";

TEST_F(Outfits, CardsWearOwnedOutfitsAndALockedOneShortOfCoinsOnlySaysSo) {
    // Loaded before the cards exist, so they find the Nerd owned and hide his price from the
    // start.
    PlayerOutfit_ROVAN::loadUnlockedOutfits();
    write("Views/Cards.yaml", CardsTemplate);
    engine::Object* cards = engine::Template::load("Views/Cards")->instantiate();
    // Gives the cards time to start and set up their labels before they are looked at.
    run(0.1f);
    auto card = [&](const char* name) { return cards->find(name)->getComponent<OutfitPlayerCard>(); };
    EXPECT_TRUE(cards->find("OutfitPunk/Cost")->activeSelf()) << "a locked card shows its price";
    EXPECT_FALSE(cards->find("OutfitNerd/Cost")->activeSelf());

    // One coin short of the Punk's 400.
    SaveManager::saveValue("Coins", 399);
    // Empties the journal, so the single NoCoins found below must come from this press.
    coretest::journal().clear();
    card("OutfitPunk")->onPressed();
    EXPECT_EQ(seen({PEvent::NoCoins}).size(), 1u);
    EXPECT_EQ(OutfitPlayerCard::ongoingConfirmationDialog(), nullptr) << "no question without the coins";
    EXPECT_FALSE(PlayerOutfit_ROVAN::isOutfitUnlocked(O::Punk));
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), 399);

    // Exactly the price, which has to be enough. The press only opens the question and takes
    // nothing yet.
    SaveManager::saveValue("Coins", 400);
    card("OutfitPunk")->onPressed();
    VarnoDialog* question = OutfitPlayerCard::ongoingConfirmationDialog();
    ASSERT_NE(question, nullptr) << "enough coins ask whether to buy";
    // The Nerd is owned, so this press would normally be answered at once. It must neither replace
    // nor close the open question.
    card("OutfitNerd")->onPressed();
    EXPECT_EQ(OutfitPlayerCard::ongoingConfirmationDialog(), question) << "other cards wait for the answer";
    EXPECT_EQ(PlayerOutfit_ROVAN::getCurrentOutfit(), O::Nerd);
    // Answering no closes the question and leaves the outfit locked, so the next press on the card
    // can ask again.
    question->negativeEvent.raise();
    EXPECT_EQ(OutfitPlayerCard::ongoingConfirmationDialog(), nullptr);
    EXPECT_FALSE(PlayerOutfit_ROVAN::isOutfitUnlocked(O::Punk));

    card("OutfitPunk")->onPressed();
    // Answering yes does three things: it takes the 400 coins, adds the outfit to the stored list
    // and puts it on.
    OutfitPlayerCard::ongoingConfirmationDialog()->positiveEvent.raise();
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), 0) << "the price goes through BoughtItem";
    EXPECT_EQ(storedList(), "3?1");
    EXPECT_EQ(PlayerOutfit_ROVAN::getCurrentOutfit(), O::Punk);
    EXPECT_EQ(SaveManager::loadValueInt("OutfitNow"), 3);
    EXPECT_EQ(card("OutfitNerd")->getOutfit(), O::Nerd);
    EXPECT_FALSE(cards->find("OutfitPunk/Cost")->activeSelf()) << "an owned card shows no price";
}

TEST_F(Outfits, RufusWearsTheOutfitsBodyAndTheStarMaterialOnlyWhileStarModeLasts) {
    // The star and plain materials are separate files, so they load as different objects and the
    // checks can tell them apart.
    write("Outfits/Star.mat.yaml", "shader: litVertexColor\ncolor: \"#FFC533\"\n");
    write("Outfits/Plain.mat.yaml", "shader: litVertexColor\n");
    write("Outfits/Punk.mesh.yaml", "parts:\n  - { shape: box, size: [1, 1, 1] }\n");
    write("Outfits/Jock.mesh.yaml", "parts:\n  - { shape: box, size: [2, 2, 2] }\n");
    // Rufus' component gets a mesh for each outfit and the renderer to dress. The body starts with
    // the plain material and no mesh, so the mesh found later was put there by the outfit.
    write("Characters/Rufus.yaml", R"(
object: Rufus
components:
  - PlayerOutfit_ROVAN: { PunkRufus_Mesh: Outfits/Punk, JockRufus_Mesh: Outfits/Jock, StarMaterial: Outfits/Star, Officeman_SkinnedMeshRenderer: "Body#MeshRenderer" }
children:
  - object: Body
    components:
      - MeshRenderer: { material: Outfits/Plain }
)");
    SaveManager::saveValue("OutfitNow", 3); // read by Rufus himself when no menu loaded it yet
    engine::Object* rufus = engine::Template::load("Characters/Rufus")->instantiate();
    auto* body = rufus->find("Body")->getComponent<engine::MeshRenderer>();
    ASSERT_NE(body->mesh(), nullptr);
    // Compares the objects themselves, which relies on a second load of the same path giving the
    // mesh already loaded.
    EXPECT_EQ(body->mesh(), engine::Resources::load<engine::Mesh>("Outfits/Punk"));
    // Remembered before the first star start, as this is what has to come back.
    const auto plain = body->sharedMaterial();
    StarMode::BonusSizeStarted.raise();
    EXPECT_EQ(body->sharedMaterial(), engine::Resources::load<engine::Material>("Outfits/Star"));
    // If a second start noted the material worn at that moment, it would note the star itself, and
    // the end would then leave Rufus lit for good. The single end also shows that starts are not
    // counted.
    StarMode::BonusSizeStarted.raise();
    StarMode::BonusSizeEnded.raise();
    EXPECT_EQ(body->sharedMaterial(), plain) << "a second start keeps the material of before";
}

TEST_F(Outfits, TheAvatarWearsTheOutfitsHeadBodyAndCapAndChangesWithIt) {
    // Both outfits share this head mesh but have bodies of their own, so the body is what shows a
    // change.
    write("Outfits/Head.mesh.yaml", "parts:\n  - { shape: sphere, radius: 1 }\n");
    write("Outfits/NerdBody.mesh.yaml", "parts:\n  - { shape: box, size: [1, 1, 1] }\n");
    write("Outfits/PunkBody.mesh.yaml", "parts:\n  - { shape: box, size: [2, 2, 2] }\n");
    write("T3D/Meshes/Cap.mesh.yaml", "parts:\n  - { shape: box, size: [1, 0.2, 1] }\n");
    // The avatar's template does not mention the cap, so its component has to find it by this
    // path.
    write("T3D/RapperCap.yaml",
          "object: RapperCap\ncomponents:\n  - MeshRenderer: { mesh: T3D/Meshes/Cap }\n");
    // The avatar and all its parts are on layer 9, while the cap's template sets no layer. That
    // makes the layer check below tell whether the cap was moved over.
    write("T3DRaw/Avatar.yaml", R"(
object: Avatar
layer: 9
components:
  - AvatarOutfit_ROVAN: { BigHead_Nerd: Outfits/Head, BigHead_Punk: Outfits/Head, BigGiantHead: "Bust/Head#MeshRenderer", BigBody_Nerd: Outfits/NerdBody, BigBody_Punk: Outfits/PunkBody, BigBody: "Bust#MeshRenderer" }
children:
  - object: Bust
    layer: 9
    components: [ MeshRenderer: {} ]
    children:
      - object: Head
        layer: 9
        components: [ MeshRenderer: {} ]
)");
    engine::Object* avatar = engine::Template::load("T3DRaw/Avatar")->instantiate();
    auto* body = avatar->find("Bust")->getComponent<engine::MeshRenderer>();
    auto* outfit = avatar->getComponent<AvatarOutfit_ROVAN>();
    // A fresh player wears the Nerd: his shirt, and the cap on his head on the avatar's layer.
    EXPECT_EQ(body->mesh(), engine::Resources::load<engine::Mesh>("Outfits/NerdBody"));
    ASSERT_NE(outfit->headwear(), nullptr);
    // Hung under the head itself, so the cap follows when the head moves.
    EXPECT_EQ(outfit->headwear()->transform().parent(), &avatar->find("Bust/Head")->transform());
    EXPECT_EQ(outfit->headwear()->getComponentInChildren<engine::MeshRenderer>()->object().layer(), 9);
    // Nothing is called on the avatar. It has to change because it hears that the worn outfit
    // changed.
    PlayerOutfit_ROVAN::setOutfit(O::Punk);
    EXPECT_EQ(body->mesh(), engine::Resources::load<engine::Mesh>("Outfits/PunkBody"));
    EXPECT_EQ(outfit->headwear(), nullptr) << "the Punk wears nothing on his crest";
    // The avatar lets go of the cap at once, but the object gets a frame to leave the hierarchy
    // before it is looked for by path.
    frames(1);
    EXPECT_EQ(avatar->find("Bust/Head/headwearSeat"), nullptr) << "the cap is taken off";
}

} // namespace
