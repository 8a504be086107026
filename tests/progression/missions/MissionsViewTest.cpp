// The missions view: its set number and reward labels, the cards' skip prices, and skipping a
// mission for coins.
#include "ui/missions/MissionsView.h"

#include "MissionFixture.h"
#include "engine/widgets/UILabel.h"
#include "progression/missions/RankScoreMultiplier.h"
#include "ui/back/BackStack.h"
#include "ui/back/QuitConfirmation.h"
#include "ui/missions/MissionCard.h"

using namespace missiontest;

namespace {

// The view is built by hand instead of from its template, and the missions behind it come from
// start(). The tests then act as the player does, by showing the view, pressing a card's skip
// button or pressing the back key, and check labels, coins and mission states. A card's place in
// the view's list is the slot of the mission it shows.
class MissionsViewTest : public MissionTest {
protected:
    /// A view with three bare cards and its labels, as the template builds it.
    MissionsView& makeView() {
        engine::Object* root = engine::Object::create("MissionsView");
        // Switched off before the view is added, so it begins closed and each test opens it with
        // show().
        root->setActive(false);
        auto* view = root->addComponent<MissionsView>();
        auto label = [root](const char* name) {
            return engine::Object::create(name, root)->addComponent<engine::UILabel>();
        };
        view->countLabel = label("Count");
        view->rewardDescriptionLabel = label("RewardDescription");
        view->rewardValueLabel = label("RewardValue");
        for (int i = 0; i < 3; ++i) {
            engine::Object* card = engine::Object::create("Card", root);
            auto* c = card->addComponent<MissionCard>();
            c->descriptionLabel = engine::Object::create("Text", card)->addComponent<engine::UILabel>();
            c->costLabel = engine::Object::create("Cost", card)->addComponent<engine::UILabel>();
            c->skipButtonParent = engine::Object::create("Skip", card);
            // The order of adding matters: card i shows and skips mission i.
            view->missions.push_back(c);
        }
        return *view;
    }
    static std::string text(const engine::Ref<engine::UILabel>& label) { return label->text(); }
    // Picks the NoCoins events out of all the probe has seen so far. The probe is created in
    // start(), so that must run first, and the count grows over the whole test.
    std::vector<PEvent> noCoins() const {
        std::vector<PEvent> seen;
        for (PEvent e : seenBy("probe"))
            if (e == PEvent::NoCoins) seen.push_back(e);
        return seen;
    }
};

// Up to set 29 the price is 200 + 10 * (set - 1), so set 5 costs 240 and set 29 costs 480. From
// set 30 on it stays at 80.
TEST_F(MissionsViewTest, SkipPriceRisesTenASetUpToSet29ThenDropsTo80) {
    const std::pair<int, int> prices[] = {{1, 200}, {2, 210}, {5, 240}, {29, 480}, {30, 80}, {45, 80}};
    for (auto [set, price] : prices)
        EXPECT_EQ(MissionCard::getSkipCost(set), price) << "set " << set;
}

// The number shown is that of the set being played, one more than the sets completed. With 2
// completed, set 3 is open and finishing it raises the multiplier to 4. With 29 completed, set 30
// pays coins instead.
TEST_F(MissionsViewTest, LabelsShowTheSetNumberAndWhatTheSetEarns) {
    const struct {
        int completed;
        const char* count;
        const char* reward;
        const char* value;
    } cases[] = {
        {2, "MISSION SET NUMBER 3", "SCORE MULTIPLIER:", "X4"},
        {29, "MISSION SET NUMBER 30", "COINS:", "$100"},
    };
    start();
    MissionsView& view = makeView();
    view.show();
    for (const auto& c : cases) {
        SaveManager::saveValue("SetsCompleted", c.completed);
        // The multiplier has to be loaded again before the labels are updated, or they could mix
        // the new count with the old multiplier.
        RankScoreMultiplier::load();
        view.updateLabel();
        EXPECT_EQ(text(view.countLabel), c.count);
        EXPECT_EQ(text(view.rewardDescriptionLabel), c.reward);
        EXPECT_EQ(text(view.rewardValueLabel), c.value);
    }
}

TEST_F(MissionsViewTest, OpeningTheViewListsTheSetInCapitalsAndTakesTheTouches) {
    // Slot 1 is stored at 5 of 5, so the view opens with one finished card between two open ones.
    start("0;0?012!100=3?15!5!6=6?00!3!1!2");
    MissionsView& view = makeView();
    view.show();
    EXPECT_TRUE(MissionsView::isViewShown());
    // The game's own touch handling is off while the view is open and comes back with hide().
    EXPECT_FALSE(Kelvane::updateTouches);
    // 100 - 12 = 88 left, with the whole long text in capitals.
    EXPECT_EQ(text(view.missions[0]->descriptionLabel), "COLLECT 100 COINS.\n88 LEFT.");
    EXPECT_TRUE(view.missions[0]->skipButtonParent->activeSelf());
    EXPECT_EQ(text(view.missions[0]->costLabel), "SKIP $200");
    EXPECT_FALSE(view.missions[1]->skipButtonParent->activeSelf()) << "a done mission has no skip";
    view.hide();
    EXPECT_FALSE(MissionsView::isViewShown());
    EXPECT_TRUE(Kelvane::updateTouches);
}

TEST_F(MissionsViewTest, ASkipNeedsThePriceInCoinsAndThenTakesIt) {
    start("0;0?012!100=3?10!5!6=6?00!3!1!2");
    MissionsView& view = makeView();
    view.show();
    MissionCard& card = *view.missions[2];
    // One coin below the price of 200 for the first set, to test the limit itself. The refused
    // skip must take no coins and leave the mission open.
    SaveManager::saveValue("Coins", 199);
    card.UI_skipMission();
    EXPECT_EQ(noCoins().size(), 1u);
    EXPECT_EQ(MissionSet::getMissionStates()[2], 0);
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), 199);

    // Exactly the price is enough and leaves 0.
    SaveManager::saveValue("Coins", 200);
    card.UI_skipMission();
    // Still the one event from the refused try, so a paid skip raises none.
    EXPECT_EQ(noCoins().size(), 1u);
    EXPECT_EQ(MissionSet::getMissionStates()[2], 1);
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), 0);
    EXPECT_FALSE(card.skipButtonParent->activeSelf()) << "the card ticks at once";
}

} // namespace

namespace {

TEST_F(MissionsViewTest, WithoutTheMainMenuTheBackKeyLeavesTheViewAndQuittingRestsWhileItIsOpen) {
    start();
    MissionsView& view = makeView();
    // Switched on before the view opens, so that hide() has an enabled state to bring back.
    QuitConfirmation::enableQuittingWithBackButton();
    view.show();
    EXPECT_FALSE(QuitConfirmation::isQuitEnabled());
    // The press reaches the back key's listeners directly. The view stays shown and active, so
    // closing it is left to whoever opened it.
    BackStack::onPressEvent.raise();
    EXPECT_TRUE(MissionsView::isViewShown()) << "opened from the pause view, the pause view closes it";
    EXPECT_TRUE(view.object().activeSelf());
    view.hide();
    EXPECT_TRUE(QuitConfirmation::isQuitEnabled()) << "enabled again, as it was when the view opened";
}

} // namespace
