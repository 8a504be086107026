// The seven mission kinds: what each counts and ignores, when it completes, the per-play reset,
// their texts, and the kinds' own stored fields.
#include "progression/missions/MissionKinds.h"

#include "MissionFixture.h"
#include "progression/boosts/BoostSelectModule.h"
#include "progression/daily/DailyChallengeModule.h"
#include "round/game/GameModule.h"
#include "round/pickups/CoinPickups.h"
#include "round/pickups/PowerUpItem.h"
#include "world/rooms/NextRoomDoor.h"

#include <functional>

using namespace missiontest;

namespace {

// Missions here are built one at a time from stored text, outside any set, and then driven by
// raising the same static events the game raises. The tests read the tracker's count, its
// completion and its texts, and write some missions back to text. The events are shared by every
// living mission, so a test that reuses an event for several missions must destroy each one before
// it makes the next.
class MissionKindsTest : public MissionTest {
protected:
    /// A tracker read back from its stored text, listening as a restored mission does.
    static Mission* mission(const std::string& stored) {
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void. A
        // text that fails to parse is reported here with its content, and the caller then gets the
        // null pointer.
        Mission* m = Mission::deserializeState(stored);
        EXPECT_NE(m, nullptr) << stored;
        return m;
    }
};

// Raises the collected event on a fresh item, with no player or collision. The type is set before
// the event is raised, since listeners read it from the item.
void powerup(PowerupType type) {
    auto* item = engine::Object::create("PowerUp")->addComponent<PowerUpItem>();
    item->powerupType = type;
    PowerUpItem::collectedEvent.raise(item);
}

// Announces a list of armed boosts as the boost selection does. An empty list is a real case: a
// round started without boosts.
void boosts(std::vector<BoostType> armed) {
    BoostSelectModule::activeBoostsSetEvent.raise(armed);
}

// Each row feeds the same signal again and again to one mission. A count is cut off at the
// requirement: "0?10!20" needs 20 coins, so two pickups of 15 give 15 and then 20, not 30. In the
// power-up and boost rows the field after the requirement says whether a specific target is
// wanted. With 0 there, any type counts.
TEST_F(MissionKindsTest, EachKindCountsWhatMatchesItsTargetAndStopsAtItsRequirement) {
    start();
    const struct {
        const char* stored;
        std::function<void()> signal;
        // The last entry also decides whether the row must end completed, so a row meant to
        // complete has to end on its requirement.
        std::vector<int> counts; // after each signal
    } cases[] = {
        {"0?10!20", [] { CollectableBouncyCoin::coinPickedUp.raise(15); }, {15, 20}},
        {"0?00!50", [] { CollectableCoin::coinPickedUp.raise(20); }, {20, 40, 50}},
        {"1?00!2", [] { NextRoomDoor::doorBroken.raise(nullptr); }, {1, 2}},
        {"2?00!2!1!3", [] { powerup(PowerupType::Disco); }, {0, 0}},
        {"2?00!2!1!3", [] { powerup(PowerupType::Freeze); }, {1, 2}},
        {"2?00!3!0!0", [] { powerup(PowerupType::Speed); }, {1, 2, 3}},
        {"4?00!2!5", [] { GameModule::gameStarting.raise(); }, {0, 0}}, // the nerf bat in hand
        {"4?00!2!4", [] { GameModule::gameStarting.raise(); }, {1, 2}},
        {"5?00!2", [] { DailyChallengeModule::wordCompletedEvent.raise("CHALK", 100); }, {1, 2}},
        {"6?00!3!1!0",
         [] {
             // Two boosts are armed, but the mission wants only type 0, EndBlast, so each signal
             // adds 1.
             boosts({BoostType::EndBlast, BoostType::ExtraMultiplier});
         },
         {1, 2, 3}},
        {"6?00!3!0!0",
         [] {
             // Without a specific target both boosts count. The first signal adds 2, and the
             // second would make 4 but stops at the required 3.
             boosts({BoostType::EndBlast, BoostType::ExtraMultiplier});
         },
         {2, 3}},
        {"6?00!3!0!0", [] { boosts({}); }, {0, 0}},
    };
    for (const auto& c : cases) {
        Mission* m = mission(c.stored);
        for (size_t i = 0; i < c.counts.size(); ++i) {
            c.signal();
            EXPECT_EQ(m->tracker->count(), c.counts[i]) << c.stored << " after signal " << i + 1;
        }
        // {20, 40, 50} against a requirement of 50 means done, while {0, 0} against 2 means not
        // done.
        const bool done = c.counts.back() == m->tracker->requiredCount();
        EXPECT_EQ(m->isCompleted, done) << c.stored;
        // In the rows that never match, this is one more signal to ignore.
        c.signal(); // a completed tracker listens no more
        EXPECT_EQ(m->tracker->count(), c.counts.back()) << c.stored;
        // Several rows share an event, so this mission must be gone before the next row raises it.
        // The frame that follows lets the destruction take effect.
        engine::destroy(&m->object());
        frames(1);
    }
}

TEST_F(MissionKindsTest, LeavingARoundResetsOnlyUnfinishedPerPlayMissions) {
    start();
    // The first digit after "?" is the per-play flag and the digits up to "!" are the count.
    // "0?130!40" is therefore a per-play mission at 30 of 40, and the next line holds the same
    // progress without the flag.
    Mission* perPlay = mission("0?130!40");
    Mission* cumulative = mission("0?030!40");
    GameModule::exitGame.raise();
    EXPECT_EQ(perPlay->tracker->count(), 0);
    EXPECT_EQ(cumulative->tracker->count(), 30);
    CollectableBouncyCoin::coinPickedUp.raise(5);
    EXPECT_EQ(perPlay->tracker->count(), 5) << "listening again after the reset";
}

// A cumulative mission's long text is its requirement plus a line with what is left, so
// "3?05!16!8" at 5 of 16 shows 11 left. A per-play mission says "in one play" and has no such
// line. The rows with a requirement of 1 and of more than 1 cover the singular and plural names.
TEST_F(MissionKindsTest, TextsNameTheRequirementTheTargetAndWhatIsLeft) {
    start();
    const struct {
        const char* stored;
        const char* longText;
        const char* shortText;
    } cases[] = {
        {"1?00!2", "Break 2 Doors.\n2 left.", "Break 2 Doors."},
        {"1?00!1", "Break 1 Door.\n1 left.", "Break 1 Door."},
        {"3?05!16!8", "Break 16 Plants.\n11 left.", "Break 16 Plants."},
        {"3?00!8!9", "Break 8 Shelves.\n8 left.", "Break 8 Shelves."},
        {"0?10!20", "Collect 20 Coins in one play.", "Collect 20 Coins."},
        {"2?00!3!1!3", "Collect 3 Timestops.\n3 left.", "Collect 3 Timestops."},
        {"2?00!1!1!0", "Collect 1 Mushroom.\n1 left.", "Collect 1 Mushroom."},
        {"2?01!4!0!0", "Collect 4 Powerups.\n3 left.", "Collect 4 Powerups."},
        {"4?00!3!5", "Play 3 missions with Broom.\n3 left.", "Play 3 missions with Broom."},
        {"5?00!1", "Complete 1 Daily Word.\n1 left.", "Complete 1 Daily Word"},
        {"5?00!2", "Complete 2 Daily Words.\n2 left.", "Complete 2 Daily Words"},
        {"6?00!1!1!2", "Use 1 Extra time boost.\n1 left.", "Use 1 Extra time boost"},
        {"6?00!2!1!0", "Use 2 Final rage boosts.\n2 left.", "Use 2 Final rage boosts"},
        {"6?00!2!0!0", "Use 2 Boosts.\n2 left.", "Use 2 Boosts"},
    };
    for (const auto& c : cases) {
        Mission* m = mission(c.stored);
        EXPECT_EQ(m->getLongText(), c.longText) << c.stored;
        EXPECT_EQ(m->getShortText(), c.shortText) << c.stored;
        // Reading and writing must be exact inverses, or a saved set would change a little with
        // each load.
        EXPECT_EQ(Mission::serializeState(*m), c.stored) << "written back as read";
    }
}

TEST_F(MissionKindsTest, AStoredBoostTargetThatIsNoAllowedBoostIsRepaired) {
    start();
    // Repeated so that a repair which only sometimes lands on a boost that is not allowed gets
    // caught.
    for (int i = 0; i < 10; ++i) {
        // The cast is unchecked. It holds because the leading 6 makes the tracker a
        // UseBoostMission.
        auto* tracker = static_cast<UseBoostMission*>(mission("6?00!3!1!1")->tracker.get());
        EXPECT_NE(tracker->targetType, BoostType::CoinMagnet);
        EXPECT_TRUE(tracker->isTargetSpecific);
    }
}

// The draws are random, so 60 rounds are made to reach many table entries. The checks hold for any
// draw and need no fixed seed.
TEST_F(MissionKindsTest, NewTrackersDrawFromTheirKindsTables) {
    start();
    for (int i = 0; i < 60; ++i) {
        auto coins = MissionTracker::create(MissionRuleType::CollectCoins);
        // Coin missions have two requirement tables, and the drawn per-play flag tells which of
        // them the requirement has to come from.
        const auto& table = coins->clearAfterOnePlay ? CollectCoinsMission::requirementVariationsPerPlay
                                                     : CollectCoinsMission::requirementVariations;
        EXPECT_NE(std::find(table.begin(), table.end(), coins->requiredCount()), table.end());
        auto props =
            std::static_pointer_cast<BreakPropsMission>(MissionTracker::create(MissionRuleType::BreakProps));
        // An empty name would mean the mission asks for a prop the player cannot be told about.
        EXPECT_FALSE(PropNames::getName(props->targetType, 1).empty());
        auto weapon = std::static_pointer_cast<PlayWithWeaponMission>(
            MissionTracker::create(MissionRuleType::PlayWithWeapon));
        EXPECT_NE(weapon->getShortText().find(MissionLinks::weaponName(weapon->targetType)),
                  std::string::npos);
        // The check above would also pass for a weapon without a name, as its text would then
        // contain "UNKNOWN" too.
        EXPECT_NE(MissionLinks::weaponName(weapon->targetType), "UNKNOWN");
        EXPECT_EQ(coins->count(), 0);
    }
}

} // namespace

namespace {

// The countdown uses the armed boosts up; the missions count what it used, not what is left armed
// by the time the round itself starts.
TEST_F(MissionKindsTest, BoostMissionsCountTheBoostsTheCountdownUsesUp) {
    start();
    auto* module = engine::Object::create("Boosts")->addComponent<BoostSelectModule>();
    // The same armed boosts are watched by two missions: one wants type 0, EndBlast, and the other
    // takes any boost.
    Mission* endBlast = mission("6?00!5!1!0");
    Mission* any = mission("6?00!5!0!0");
    module->handleEvent(PEventObject{PEvent::StartCountdown}); // nothing armed
    EXPECT_EQ(any->tracker->count(), 0);
    // One of each boost is stored between the two countdowns, so the first had nothing to use and
    // the second uses both.
    SaveManager::saveValue("endBlast", 1);
    SaveManager::saveValue("scoreMultiplier", 1);
    module->handleEvent(PEventObject{PEvent::StartCountdown});
    // Raised after the countdown has emptied the stored boosts. A mission that looked at them only
    // now would find none, and one that counted at both moments would count too much.
    GameModule::gameStarting.raise();
    EXPECT_EQ(SaveManager::loadValueInt("endBlast"), 0);
    EXPECT_EQ(endBlast->tracker->count(), 1);
    // One EndBlast and one score multiplier make 2 for the mission that takes any boost.
    EXPECT_EQ(any->tracker->count(), 2);
}

} // namespace
