// The mission set: its stored form read and written, new sets, the set's reward paid once, and
// what happens to a damaged store.
#include "MissionFixture.h"
#include "engine/base/Log.h"
#include "engine/platform/Stores.h"
#include "progression/missions/RankScoreMultiplier.h"
#include "round/pickups/CoinPickups.h"
#include "world/props/BaseProp.h"
#include "world/props/PropType.h"

#include <limits>
#include <utility>

using namespace missiontest;

namespace {

// The part before ";" is the reward flag, here not yet paid, and "=" separates the slots. Slot 0
// has 12 of 100 coins and slot 1 has 0 of 5 chairs (prop 6) in one play. Slot 2 has used 0 of 3
// boosts of the specific type 2. Tests that check stored text change single digits of this form.
constexpr const char* Example = "0;0?012!100=3?10!5!6=6?00!3!1!2";

// Raises the destroyed event for a fresh prop. For DEFAULT the type component is left out
// altogether, so listeners also meet a prop that has no kind to look up.
void breakProp(PropType type) {
    engine::Object* prop = engine::Object::create("Prop");
    auto* death = prop->addComponent<BaseProp>();
    if (type != PropType::DEFAULT) prop->addComponent<PropTypeComponent>()->myType = type;
    BaseProp::PropDestroyed.raise(death);
}

// Most tests call start() with a stored text, complete missions by events or skipMission, and then
// look at the stored text again. The fixture only collects banners, and the set's reward hangs on
// its banner's callback. Nothing is paid until showBanners() runs it, which lets a test look at
// the state before and after the payment.
class MissionSetTest : public MissionTest {};

TEST_F(MissionSetTest, StoredSetReadsBackCountsOnAndIsWrittenInTheSameForm) {
    start(Example);
    // Checked before any progress, so a difference can only come from reading or writing.
    EXPECT_EQ(MissionSet::serialize(set()), Example);
    EXPECT_EQ(MissionSet::getMissionTextLong()[1], "Break 5 Chairs in one play.");
    // Four of the five chairs, so the mission is still listening when the props that must not
    // count are broken.
    for (int i = 0; i < 4; ++i)
        breakProp(PropType::Chair);
    breakProp(PropType::Table);
    breakProp(PropType::DEFAULT);
    EXPECT_EQ(tracker(1).count(), 4) << "tables and props of no kind are not chairs";
    // The fifth chair completes slot 1. Its stored count goes from "3?10!5!6" to "3?15!5!6" while
    // the other slots stay as they were.
    breakProp(PropType::Chair);
    EXPECT_EQ(stored(), "0;0?012!100=3?15!5!6=6?00!3!1!2") << "a completed mission is saved at once";
    ASSERT_EQ(banners.size(), 1u);
    // The banner takes the short text in capitals, without "in one play".
    EXPECT_EQ(banners[0].text, "BREAK 5 CHAIRS.");
    EXPECT_TRUE(banners[0].check);
    EXPECT_EQ(MissionSet::getMissionStates(), (std::array<int, 3>{0, 1, 0}));
    frames(1);
    EXPECT_EQ(MissionSet::getMissionTextLong()[1], "Break 5 Chairs in one play.")
        << "the slot keeps a completed mission's data after its object is gone";
}

// The flag is optional and forgiving: 7 reads as paid, while "x" or a missing flag reads as not
// paid. In each case the three missions are still read.
TEST_F(MissionSetTest, ARewardFlagIsReadOnlyFromANonZeroNumberBeforeTheMissions) {
    const struct {
        const char* text;
        bool rewarded;
    } cases[] = {
        {"0?012!100=3?10!5!6=6?00!3!1!2", false}, // no ";": only the missions
        {"1;0?012!100=3?10!5!6=6?00!3!1!2", true},
        {"7;0?012!100=3?10!5!6=6?00!3!1!2", true},
        {"x;0?012!100=3?10!5!6=6?00!3!1!2", false},
    };
    for (const auto& c : cases) {
        MissionSet* set = MissionSet::deserialize(c.text);
        ASSERT_NE(set, nullptr) << c.text;
        EXPECT_EQ(set->isRewardGiven, c.rewarded) << c.text;
        EXPECT_EQ(set->missions.size(), 3u);
    }
}

TEST_F(MissionSetTest, ADamagedStoreLogsAWarningAndStartsANewSet) {
    const char* damaged[] = {
        "garbage",
        "0;9?012!100=3?10!5!6=6?00!3!1!2", // no such kind
        "0;0?0x!100=3?10!5!6=6?00!3!1!2",  // a count that is no number
        "0;0?012=3?10!5!6=6?00!3!1!2",     // the required count missing
        "0;0?012!100=3?10!5=6?00!3!1!2",   // a prop mission without its prop
        "0;0?012!100==6?00!3!1!2",         // an empty mission
    };
    // Every row spoils a single piece, and the whole set is refused. No set is built from the
    // slots that are still readable.
    for (const char* text : damaged) {
        EXPECT_EQ(MissionSet::deserialize(text), nullptr) << text;
    }
    int warned = 0;
    // Added before start(), because the loading that warns happens inside it, and removed right
    // after, since the sink refers to a local counter.
    const int sink = engine::log::addSink([&warned](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Warning &&
            text.find("MissionData \"garbage\"") != std::string_view::npos)
            ++warned;
    });
    start(damaged[0]);
    engine::log::removeSink(sink);
    EXPECT_EQ(warned, 1) << "one warning names the damaged store";
    ASSERT_NE(MissionSet::instanceObject(), nullptr);
    // Three different kinds show that a full new set was drawn.
    EXPECT_EQ(kinds().size(), 3u);
    EXPECT_NE(stored(), "garbage") << "the new set is saved";
    EXPECT_NE(MissionSet::deserialize(stored()), nullptr);
}

TEST_F(MissionSetTest, AStoredSetKeepsItsLengthAndTargetsTheGameDoesNotName) {
    // Two slots; a prop kind and a weapon with no name in this build.
    const char* text = "0;3?10!5!99=4?00!3!1";
    MissionSet* read = MissionSet::deserialize(text);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->missions.size(), 2u);
    // A set of two slots is not filled up to three, and prop 99 is kept as a number although it
    // has no name.
    EXPECT_EQ(MissionSet::serialize(*read), text) << "written back as it was";
    // Weapon 1 is not in the name table the fixture fills, so the text falls back to "UNKNOWN" and
    // the mission still loads.
    EXPECT_EQ(read->missions[1].tracker->getLongText(), "Play 3 missions with UNKNOWN.\n3 left.");
}

TEST_F(MissionSetTest, ANewSetNeverHoldsTwoMissionsOfOneKind) {
    start();
    for (int i = 0; i < 40; ++i) {
        set().resetRandom();
        // kinds() collects into a std::set, so two missions of one kind would leave fewer than 3
        // entries.
        EXPECT_EQ(kinds().size(), 3u);
        EXPECT_FALSE(MissionSet::isCompleted());
    }
}

TEST_F(MissionSetTest, CompletingSetOneInTheMenuRaisesTheRankAndStartsSetTwoWhenItsBannerShows) {
    start(Example);
    for (int i = 0; i < 3; ++i)
        MissionSet::skipMission(i);
    EXPECT_TRUE(MissionSet::isCompleted());
    // Each skip queues its mission's banner, and the last one also completes the set.
    ASSERT_EQ(banners.size(), 4u) << "three mission banners, then the set's";
    EXPECT_EQ(banners[3].text, "MISSIONSET CLEAR");
    EXPECT_EQ(banners[3].boxed, "2X");
    EXPECT_EQ(SaveManager::loadValueInt("SetsCompleted"), 0) << "the reward waits for its banner";
    // The fourth callback pays the reward. SetsCompleted goes from 0 to 1, the multiplier becomes
    // 2, and because the game is in the menu a new set replaces the finished one.
    showBanners();
    EXPECT_EQ(SaveManager::loadValueInt("SetsCompleted"), 1);
    EXPECT_EQ(RankScoreMultiplier::multiplier(), 2);
    EXPECT_FALSE(MissionSet::isCompleted());
    EXPECT_EQ(MissionSet::getMissionStates(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(stored().substr(0, 2), "0;") << "the new set is stored";
}

TEST_F(MissionSetTest, ASetRewardedInARoundIsStoredRewardedSoARestartCannotPayItAgain) {
    SaveManager::saveValue("SetsCompleted", 29); // set 30 pays coins
    SaveManager::saveValue("Coins", 10);
    start(Example);
    // Changed only after start(), so the set is loaded in the menu and completed during a round.
    Kelvane::instance()->changeStateTo(KelvaneState::Game);
    for (int i = 0; i < 3; ++i)
        MissionSet::skipMission(i);
    EXPECT_EQ(banners.back().boxed, "$100");
    showBanners();
    // The 10 coins from before plus the 100 of set 30.
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), 110) << "paid at once, also in a round";
    EXPECT_EQ(stored().substr(0, 2), "1;") << "kept until the menu, stored as rewarded";
    EXPECT_TRUE(MissionSet::isCompleted());

    // The reload below has only the store to go by, and its leading "1;" is what keeps the reward
    // from being paid twice.
    engine::destroy(&set().object()); // the game ends here
    frames(1);
    // The banners already shown are dropped, so the list would hold only what the reload queues.
    banners.clear();
    MissionSet::initializeMissionSet();
    showBanners();
    EXPECT_TRUE(banners.empty());
    EXPECT_EQ(SaveManager::loadValueInt("SetsCompleted"), 30);
    EXPECT_EQ(SaveManager::loadValueInt("Coins"), 110);
    EXPECT_TRUE(MissionSet::isCompleted()) << "replaced on the next entry to the menu";
}

TEST_F(MissionSetTest, ACompleteUnrewardedStoredSetIsRewardedAtLoadingAndTheNewSetIsNotCompleted) {
    // A banner queue that shows at once runs the reward inside the loading.
    MissionLinks::showMessage = [](const std::string&, std::optional<std::string>, bool,
                                   MissionLinks::BannerCallback callback) {
        // Not every banner has to bring a callback, and calling an empty std::function throws.
        if (callback) callback();
    };
    // All three counts stand at their requirement (100, 5 and 3) while the flag is still 0, as
    // when the game ended before the set's banner showed.
    start("0;0?0100!100=3?15!5!6=6?03!3!1!2");
    EXPECT_EQ(SaveManager::loadValueInt("SetsCompleted"), 1);
    // The reward has already put a new set in place while the old one was still loading. What is
    // left of the loading must not mark the new set as completed.
    EXPECT_FALSE(MissionSet::isCompleted());
    EXPECT_EQ(MissionSet::getMissionStates(), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(MissionSetTest, ACompleteStoredSetAlreadyRewardedIsNotRewardedAgainAndIsReplacedInTheMenu) {
    start("1;0?0100!100=3?15!5!6=6?03!3!1!2");
    showBanners();
    EXPECT_TRUE(banners.empty());
    // The set was counted when it was paid, so loading it again must leave this number alone.
    EXPECT_EQ(SaveManager::loadValueInt("SetsCompleted"), 0);
    EXPECT_FALSE(MissionSet::isCompleted());
    EXPECT_EQ(MissionSet::getMissionStates(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(stored().substr(0, 2), "0;");
}

TEST_F(MissionSetTest, ProgressSavedWhenTheSetGoesReachesTheDisk) {
    start(Example);
    // 12 + 30 = 42 coins, short of the 100 needed. No mission completes, so the save must come
    // from the set's own end.
    CollectableCoin::coinPickedUp.raise(30);
    engine::destroy(&set().object());
    frames(1);
    EXPECT_FALSE(MissionSet::isInitialized());
    // Reading back without closing could be answered from memory and would not show that the
    // progress was written out.
    engine::Stores::close(); // drops anything not flushed
    engine::Stores::open(folder / "save");
    EXPECT_EQ(stored(), "0;0?042!100=3?10!5!6=6?00!3!1!2");
}

} // namespace

namespace {

TEST_F(MissionSetTest, WithoutABannerQueueTheRewardStillComesOnceABannersTimeHasPassed) {
    MissionLinks::showMessage = {};
    start(Example);
    for (int i = 0; i < 3; ++i)
        MissionSet::skipMission(i);
    // The reward must not come within the first 60 frames but must have come after 90.
    frames(60);
    EXPECT_EQ(SaveManager::loadValueInt("SetsCompleted"), 0);
    frames(30);
    EXPECT_EQ(SaveManager::loadValueInt("SetsCompleted"), 1);
    EXPECT_FALSE(MissionSet::isCompleted());
    // A timer that kept running would pay again in these frames.
    frames(120);
    EXPECT_EQ(SaveManager::loadValueInt("SetsCompleted"), 1) << "paid once";
}

TEST_F(MissionSetTest, AnyStoredCountOfSetsGivesAMultiplierInRange) {
    // The multiplier is the next set's number within its range, whatever the store holds.
    for (const auto& [stored, multiplier] :
         {std::pair{-5, 1},
          {0, 1},
          {3, 4},
          {std::numeric_limits<int>::max(), RankScoreMultiplier::MAX_INCLUSIVE_MULTIPLIER}}) {
        // Stored first and then loaded, as load() is what takes the count from the store. A count
        // of 3 gives 4. The largest int cannot be counted on by one without overflow, and must
        // still end at the upper limit.
        SaveManager::saveValue("SetsCompleted", stored);
        RankScoreMultiplier::load();
        EXPECT_EQ(RankScoreMultiplier::multiplier(), multiplier) << stored;
    }
}

} // namespace
