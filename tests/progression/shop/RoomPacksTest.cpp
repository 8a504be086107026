// The rooms tab: the packs' stored states, the locks over the dearer packs, buying a pack, and
// the selected packs reaching the room chain.
#include "ShopFixture.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIScrollView.h"
#include "engine/widgets/UISprite.h"
#include "engine/widgets/Widgets.h"
#include "progression/roompacks/RoomPackView.h"
#include "progression/shop/GearShopCanvas.h"
#include "world/rooms/Room.h"

#include <array>

namespace shoptest {
namespace {

using PackState = RoomPackData::RoomPackState;

// Needs the pack view to exist, so call it after startGame. The reference stays in use across tab
// changes in the tests below, and an unknown folder throws.
RoomPackToggleButton& button(const std::string& folder) {
    for (const auto& b : GearShopCanvas::roomPackView()->getButtons())
        if (b->getData()->getFolderName() == folder) return *b.get();
    throw std::runtime_error("no pack " + folder);
}

/// Whether the room is in the chain's bag once the next round has prepared its rooms.
bool inTheRoomBag(const std::string& roomName) {
    // Not a mere lookup: each call rebuilds Room's static state, so the answer follows the pack
    // selection as it stands at that moment.
    Room::buildRoomData();
    Room::unload();
    Room::shuffleRoomOrder();
    // Empty entries in the pool are skipped before their name is read.
    for (const auto& prefab : Room::pooledPrefabs())
        if (prefab && prefab->name() == roomName) return true;
    return false;
}

class RoomPacks : public ShopTest {
protected:
    void openRoomsTab() {
        // enterShop clears the record before the tab is pressed, so the sounds and events counted
        // in the tests begin with that press.
        enterShop();
        GearShopTabs::instance->roomsTab->UI_OnPress();
        run(0.1f);
    }
    /// A finger down and up on the middle of the named object, as the screen shows it.
    void touch(const std::string& name) {
        run(FrameSeconds); // drawn once, so the screen knows where it is
        for (const auto& t : engine::Widgets::current().tappables())
            if (t.name == name) {
                // Down and up fall in separate frames, each opened by beginFrame, so the game sees
                // a press and then a release. Only the first tappable of that name is touched,
                // which matters for names shared by several widgets.
                engine::Input::beginFrame();
                engine::Input::touchDown(0, t.screenCenter);
                game->frame(FrameSeconds, false);
                engine::Input::beginFrame();
                engine::Input::touchUp(0);
                game->frame(FrameSeconds, false);
                return;
            }
        ADD_FAILURE() << "nothing named " << name << " to touch";
    }
};

TEST_F(RoomPacks, ATouchOnAPackSwitchesItOnceAndALockAnswersOnce) {
    // No coins are needed, because the pack touched is already owned.
    startGame(3, 0);
    openRoomsTab();
    touch("PackStaffRoom");
    // A touch handled twice would switch the pack on and off again, leaving isToggled false; the
    // count of the press sound below catches a doubled answer as well.
    EXPECT_TRUE(button("PackStaffRoom").isToggled()) << "one touch, one switch";
    EXPECT_EQ(std::count(heard().played.begin(), heard().played.end(), "ButtonPress"), 1);
    touch("Cover");
    EXPECT_EQ(std::count(heard().effectSounds.begin(), heard().effectSounds.end(), "ButtonLocked"), 1);
}

TEST_F(RoomPacks, AFreshStoreOwnsTheFreePacksSwitchedOffAndLocksTheRest) {
    startGame();
    openRoomsTab();
    const auto packs = RoomPackData::getData();
    ASSERT_EQ(packs.size(), 20u);
    // Asks whether each pack belongs before its left neighbour; "no" for all 19 pairs means the
    // list is in order. Packs of equal price may stand either way.
    for (size_t i = 1; i < packs.size(); ++i)
        EXPECT_FALSE(RoomPackData::sort(*packs[i], *packs[i - 1])) << "cheapest first";
    for (const RoomPackData* pack : packs) {
        const RoomPackToggleButton& b = button(pack->getFolderName());
        const bool free = pack->getUnlockPrice() == 0;
        EXPECT_EQ(pack->getState(), free ? PackState::Unlocked : PackState::Locked) << pack->getFolderName();
        // The price label of a free pack is hidden but still filled in, so the next check expects
        // "$0" there.
        EXPECT_EQ(b.m_priceLabel->object().activeSelf(), !free);
        EXPECT_EQ(b.m_priceLabel->text(), "$" + std::to_string(pack->getUnlockPrice()));
        EXPECT_FALSE(b.isToggled());
    }
    // One pack is owned at the start, one short of the 2 that the first lock asks for.
    EXPECT_EQ(RoomPackData::unlockedCount, 1);
    const auto locks = GearShopCanvas::roomPackView()->getLocks();
    ASSERT_EQ(locks.size(), 4u);
    EXPECT_EQ(locks[0]->label->text(), "UNLOCK 2 ROOMS");
    EXPECT_TRUE(Room::selectedPacks().empty()) << "the chain plays the default rooms only";
}

/// The left and right edges of a widget in the row's own space.
std::pair<float, float> edgesInRow(const engine::UIScrollView& row, const engine::UIWidget& w) {
    // Goes from the widget's space to the world and from there into the row's, so that edges of
    // widgets with different parents can be compared. Only x matters for a row.
    const engine::vec3 a = w.transform().transformPoint({w.localMin(), 0});
    const engine::vec3 b = w.transform().transformPoint({w.localMax(), 0});
    return {row.transform().inverseTransformPoint(a).x, row.transform().inverseTransformPoint(b).x};
}

TEST_F(RoomPacks, TheRowOpensAtItsFirstPackAndEachLockVeilsItsPacksUpToTheNext) {
    startGame();
    openRoomsTab();
    const auto& buttons = GearShopCanvas::roomPackView()->getButtons();
    const auto& row = *GearShopCanvas::roomPackView()->getComponentInChildren<engine::UIScrollView>();
    const engine::UIPanel& window = *row.panel();
    // A pack's extent is that of the first sprite found in its button; at() throws on an index
    // past the last pack.
    const auto edges = [&](size_t i) {
        return edgesInRow(row, *buttons.at(i)->getComponentInChildren<engine::UISprite>());
    };
    // The first pack must begin beyond the soft edge but less than 40 units past it. With a
    // clipMin.x of -300 and a softness of 20, say, its left edge may lie from -280 up to, but not
    // including, -240.
    EXPECT_GE(edges(0).first, window.clipMin().x + window.clipSoftness().x) << "clear of the fade";
    EXPECT_LT(edges(0).first, window.clipMin().x + window.clipSoftness().x + 40) << "the first pack leads";

    // 20 packs: the locks stand at packs 2, 7, 12 and 17, the last covering the final three.
    const auto locks = GearShopCanvas::roomPackView()->getLocks();
    ASSERT_EQ(locks.size(), 4u);
    // First and last pack under each lock, counted from 0: three spans of five and one of three.
    // With the uncovered packs 0 and 1 that makes 20.
    const std::array<std::pair<size_t, size_t>, 4> spans{{{2, 6}, {7, 11}, {12, 16}, {17, 19}}};
    for (size_t i = 0; i < locks.size(); ++i) {
        SCOPED_TRACE(i);
        const auto [left, right] = edgesInRow(row, *locks[i]->cover.get());
        const auto [first, last] = spans[i];
        // Each cover has to end in the gaps around its span. For the first lock, the left edge
        // lies between packs 1 and 2 and the right edge between 6 and 7. The smallest first is 2,
        // so first - 1 cannot wrap around.
        EXPECT_LT(left, edges(first).first);
        EXPECT_GT(left, edges(first - 1).second) << "the pack before stays clear";
        EXPECT_GT(right, edges(last).second);
        // The last span ends at pack 19, and 20 < 20 is false, so no following pack is looked up.
        if (last + 1 < buttons.size()) {
            EXPECT_LT(right, edges(last + 1).first) << "the next lock's packs stay clear";
        }
    }
}

/// Whether the pack question still stood when each step of a purchase was announced.
std::vector<std::pair<PEvent, bool>>& questionDuringPurchase() {
    // Static because noteQuestion is a plain function with no fixture to write to. The list
    // outlives a test, so its user clears it first.
    static std::vector<std::pair<PEvent, bool>> seen;
    return seen;
}

// Reads the dialog's state while the event is being delivered; looking after the purchase would
// only find the question closed.
void noteQuestion(const PEventObject& e) {
    if (e.m_event == PEvent::CoinsReceived || e.m_event == PEvent::EffectAudio)
        questionDuringPurchase().emplace_back(e.m_event,
                                              RoomPackToggleButton::ongoingConfirmationDialog.isOpen());
}

TEST_F(RoomPacks, BuyingAPackChargesItSelectsItOpensTheFirstLockAndFeedsTheChain) {
    startGame(3, 1000);
    openRoomsTab();
    questionDuringPurchase().clear();
    RoomPackToggleButton& gym = button("PackGym");
    const int price = gym.getData()->getUnlockPrice();
    // The pack is still locked, so the click opens the question and charges nothing yet.
    gym.OnClick();
    ASSERT_TRUE(RoomPackToggleButton::ongoingConfirmationDialog.isOpen());
    button("PackStaffRoom").OnClick(); // ignored while the question is open
    EXPECT_EQ(button("PackStaffRoom").getData()->getState(), PackState::Unlocked);
    // Attached only around the answer, so the list holds purchase events and no earlier sounds.
    // The same function pointer is used to remove it.
    Kelvane::eventDelivered.add(&noteQuestion);
    answer(RoomPackToggleButton::ongoingConfirmationDialog, true);
    Kelvane::eventDelivered.remove(&noteQuestion);
    EXPECT_FALSE(RoomPackToggleButton::ongoingConfirmationDialog.isOpen()) << "cleared once bought";
    // The lock's "Success", "ItemUnlock" and the charge all come while the question stands.
    ASSERT_GE(questionDuringPurchase().size(), 3u);
    // The size assertion above keeps this loop from passing on an empty list. The cast prints the
    // event's number on failure.
    for (const auto& [event, open] : questionDuringPurchase())
        EXPECT_TRUE(open) << static_cast<int>(event);
    run(0.1f);

    // Exactly one change, carrying the price as a negative amount: a price of 250, for instance,
    // would have to leave the single entry -250.
    EXPECT_EQ(heard().coinChanges, std::vector<int>{-price});
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), coinsAtEntry - price);
    // A stored 2 means owned and switched on; an owned pack that is off is stored as 1, as the
    // switching test below shows.
    EXPECT_EQ(SaveManager::loadValueInt("PackGym"), 2) << "a purchase is stored at once";
    EXPECT_TRUE(gym.isToggled());
    // The purchase raises the owned count from 1 to 2, which meets the first lock's "UNLOCK 2
    // ROOMS" and leaves three of the four.
    EXPECT_EQ(GearShopCanvas::roomPackView()->getLocks().size(), 3u)
        << "two packs owned: the first lock opens";
    EXPECT_NE(std::find(heard().effectSounds.begin(), heard().effectSounds.end(), "Success"),
              heard().effectSounds.end());
    const auto selected = Room::selectedPacks();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].folderName, "PackGym");
    EXPECT_EQ(selected[0].roomNames, gym.getData()->getRoomNames());
}

TEST_F(RoomPacks, SwitchingIsStoredWhenTheTabIsLeftAndTheRoomsComeWithTheNextRound) {
    startGame(3, 0);
    openRoomsTab();
    RoomPackToggleButton& staff = button("PackStaffRoom");
    EXPECT_FALSE(inTheRoomBag("RoomLoader_StaffRoom"));
    staff.OnClick();
    EXPECT_TRUE(staff.isToggled());
    EXPECT_EQ(SaveManager::loadValueInt("PackStaffRoom"), 1) << "still stored as off while the tab is open";
    // Leaving for another tab is what writes the switch to the store: the value goes from 1 to 2
    // here without a purchase.
    GearShopTabs::instance->weaponsTab->UI_OnPress();
    EXPECT_EQ(SaveManager::loadValueInt("PackStaffRoom"), 2);
    EXPECT_TRUE(inTheRoomBag("RoomLoader_StaffRoom"));

    GearShopTabs::instance->roomsTab->UI_OnPress();
    // On to off and back to on within one visit, so the value stored on leaving is still 2.
    staff.OnClick();
    staff.OnClick(); // twice: as it was
    pressBack();
    EXPECT_EQ(SaveManager::loadValueInt("PackStaffRoom"), 2);
    // Called on the button directly although the shop has been left. Only the pack's state in
    // memory changes; the Hide call below then writes the 1, which ties the storing to hiding the
    // view.
    staff.OnClick();
    EXPECT_EQ(staff.getData()->getState(), PackState::Unlocked);
    RoomPackView& view = *GearShopCanvas::roomPackView();
    view.Hide();
    EXPECT_EQ(SaveManager::loadValueInt("PackStaffRoom"), 1);
    EXPECT_FALSE(inTheRoomBag("RoomLoader_StaffRoom")) << "switched off: out of the bag";
}

TEST_F(RoomPacks, ALockWhoseCountIsReachedWhenTheRowIsBuiltGoesSilently) {
    // With the gym stored as owned next to the free pack, the count is already 2 before a lock is
    // shown.
    presets = {{"PackGym", 2}};
    startGame();
    EXPECT_EQ(RoomPackData::unlockedCount, 2);
    EXPECT_EQ(GearShopCanvas::roomPackView()->getLocks().size(), 3u);
    // enterShop is not called in this test, so the record still covers the frames startGame ran,
    // and a "Success" from building the row would be counted.
    EXPECT_EQ(std::count(heard().effectSounds.begin(), heard().effectSounds.end(), "Success"), 0);
    EXPECT_EQ(Room::selectedPacks().size(), 1u) << "a stored selection is in play from the start";
}

TEST_F(RoomPacks, TooFewCoinsForAPackAsksNothing) {
    // The 10 coins do not cover the pack's price, so the click must report NoCoins and leave the
    // question closed, the coins uncharged and the pack locked.
    startGame(3, 10);
    openRoomsTab();
    button("PackGym").OnClick();
    EXPECT_FALSE(RoomPackToggleButton::ongoingConfirmationDialog.isOpen());
    EXPECT_TRUE(heardEvent(PEvent::NoCoins));
    EXPECT_TRUE(heard().coinChanges.empty());
    EXPECT_EQ(button("PackGym").getData()->getState(), PackState::Locked);
}

} // namespace
} // namespace shoptest
