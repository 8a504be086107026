/*
 * Defines seven kinds of mission tracker, each counting one sort of game event towards a required
 * amount. A constructor draws the amount, and for some kinds a target, then builds the texts and
 * calls reset. resetListeners subscribes trackEvent to static signals of the game, clear
 * unsubscribes it, and trackEvent raises the count and calls completeIfReached. Four kinds also
 * store a target: their serialize appends it to the common head, and deserialize reads it back and
 * rebuilds the texts, which depend on it.
 */
#include "progression/missions/MissionKinds.h"

#include "core/random/ArrayTools.h"
#include "engine/base/Random.h"
#include "progression/boosts/BoostSelectModule.h"
#include "progression/daily/DailyChallengeModule.h"
#include "progression/missions/MissionLinks.h"
#include "round/game/GameModule.h"
#include "round/pickups/CoinPickups.h"
#include "round/pickups/PowerUpItem.h"
#include "world/props/BaseProp.h"
#include "world/rooms/NextRoomDoor.h"

#include <fmt/format.h>

namespace {

// Deduces type and size from the table, so a kind's variation arrays can change length without
// changes here. Returns a copy of the entry.
template <class T, size_t N> T pick(const std::array<T, N>& _table) {
    return ArrayTools::getRandomFromArray(std::span<const T>(_table));
}

/// A choice made one time in three.
bool oneInThree() {
    // The upper bound is excluded, so the draw is 0, 1 or 2.
    return engine::Random::range(0, 3) == 0;
}

// Only appends an "s", so the word to be counted must come last and have a regular plural: "Daily
// Word" with 3 gives "Daily Words", with 1 it stays as it is.
std::string plural(std::string _singular, int _count) {
    if (_count > 1) _singular += 's';
    return _singular;
}

/// The "!" piece `_index` of a stored tracker text (2 is the first of a kind's own fields).
std::optional<int> field(std::string_view _serializedData, size_t _index) {
    // The first character belongs to the head and has no separator after it, so it is dropped
    // before splitting: "10!5!6" becomes "0", "5" and "6", and index 2 reads 6. The min keeps
    // substr within range for empty text.
    const auto parts =
        MissionTracker::pieces(_serializedData.substr(std::min<size_t>(1, _serializedData.size())));
    // A missing piece is reported as nothing, not as 0, so that callers can refuse a truncated
    // text.
    if (parts.size() <= _index) return std::nullopt;
    return MissionTracker::parseNumber(parts[_index]);
}

/// The common head, then a kind's own fields, each after a "!": what `field` reads back.
std::string withFields(const MissionTracker& _tracker, std::initializer_list<int> _fields) {
    std::string text = MissionTracker::defaultSerializer(_tracker);
    // The order of the list is the stored format: the first value lands at index 2, the next at 3.
    // With a head of "10!5", the list {6} gives "10!5!6". Reordering the values would make saved
    // missions read back wrongly.
    for (const int value : _fields)
        text += fmt::format("{}{}", MissionTracker::SERIALIZATION_SEPARATOR, value);
    return text;
}

/// The common head read back, as the kind T.
template <class T> std::shared_ptr<T> readHead(MissionRuleType _type, std::string_view _serializedData) {
    // The cast is unchecked, so T must be the class that belongs to _type. A null from the head
    // reader stays null, and callers test for it.
    return std::static_pointer_cast<T>(MissionTracker::defaultDeserializer(_type, _serializedData));
}

// A whole row is drawn, so a prop and its amount always fit together, and a kind with more rows
// has more chances to come up. Computers, monitors and copiers have no rows here and are asked for
// only in single-play missions.
constexpr BreakPropsMission::PropBreakMissionVariation CumulativeRows[] = {
    {PropType::Chair, 10},
    {PropType::Chair, 20},
    {PropType::Chair, 30},
    {PropType::Table, 10},
    {PropType::Table, 20},
    {PropType::Table, 30},
    {PropType::FireExtinguisher, 3},
    {PropType::FireExtinguisher, 5},
    {PropType::FireExtinguisher, 10},
    {PropType::Plant, 8},
    {PropType::Plant, 16},
    {PropType::Plant, 24},
    {PropType::Shelf, 8},
    {PropType::Shelf, 16},
    {PropType::Shelf, 24},
    {PropType::Locker, 8},
    {PropType::Locker, 16},
    {PropType::Locker, 24},
    {PropType::Sink, 3},
    {PropType::Sink, 4},
    {PropType::Sink, 6},
    {PropType::Chalkboard, 8},
    {PropType::Chalkboard, 16},
    {PropType::Chalkboard, 24},
    {PropType::Clock, 3},
    {PropType::Clock, 4},
    {PropType::Clock, 6},
};

// In one round fire extinguishers come in crowds, so their per-play amounts are the larger.
constexpr BreakPropsMission::PropBreakMissionVariation SinglePlayRows[] = {
    {PropType::Chair, 5},
    {PropType::Chair, 10},
    {PropType::Chair, 20},
    {PropType::Table, 5},
    {PropType::Table, 10},
    {PropType::Table, 20},
    {PropType::Computer, 5},
    {PropType::Computer, 10},
    {PropType::Computer, 20},
    {PropType::Monitor, 5},
    {PropType::Monitor, 10},
    {PropType::Monitor, 20},
    {PropType::Copier, 2},
    {PropType::Copier, 3},
    {PropType::FireExtinguisher, 10},
    {PropType::FireExtinguisher, 20},
    {PropType::FireExtinguisher, 30},
    {PropType::Plant, 5},
    {PropType::Plant, 10},
    {PropType::Plant, 15},
    {PropType::Shelf, 5},
    {PropType::Shelf, 10},
    {PropType::Shelf, 15},
    {PropType::Locker, 5},
    {PropType::Locker, 10},
    {PropType::Sink, 2},
    {PropType::Sink, 3},
    {PropType::Chalkboard, 3},
    {PropType::Chalkboard, 4},
    {PropType::Chalkboard, 5},
    {PropType::Clock, 2},
    {PropType::Clock, 3},
};

} // namespace

// ---- CollectCoins ------------------------------------------------------------------------------

CollectCoinsMission::CollectCoinsMission() {
    // The per-play form draws from its own amounts, so the flag and the table must be chosen
    // together.
    if (oneInThree()) {
        clearAfterOnePlay = true;
        setRequiredCount(pick(requirementVariationsPerPlay));
    } else {
        setRequiredCount(pick(requirementVariations));
    }
    initializeDescriptions();
    reset();
}

// In the formats {0} is the amount, {1} the target word and {2} what is still missing. The
// per-play text has no {2}. Here the word is fixed, so it is "Coins" for any amount.
void CollectCoinsMission::initializeDescriptions() {
    targetDescriptor = "Coins";
    descriptionFormatLong = "Collect {0} {1}.\n{2} left.";
    descriptionFormatLongOnePlay = "Collect {0} {1} in one play.";
    descriptionFormatShort = "Collect {0} {1}.";
}

// The two coin classes raise separate signals; both have to be handled here and in resetListeners,
// or one sort of coin would go uncounted or stay subscribed.
void CollectCoinsMission::clear() {
    CollectableCoin::coinPickedUp.remove(this, &CollectCoinsMission::trackEvent);
    CollectableBouncyCoin::coinPickedUp.remove(this, &CollectCoinsMission::trackEvent);
}

void CollectCoinsMission::resetListeners() {
    // Clearing first makes repeated calls harmless: without it a second call would subscribe twice
    // and each coin would count double. The other kinds follow the same pattern.
    clear();
    CollectableCoin::coinPickedUp.add(this, &CollectCoinsMission::trackEvent);
    CollectableBouncyCoin::coinPickedUp.add(this, &CollectCoinsMission::trackEvent);
}

void CollectCoinsMission::trackEvent(int coinValue) {
    // Adds the coin's value, not 1, so the count can jump past the goal: at 8 of 10, a coin worth
    // 5 gives 13.
    setCount(count() + coinValue);
    completeIfReached();
}

// ---- BreakDoor ---------------------------------------------------------------------------------

BreakDoorMission::BreakDoorMission() {
    // The amount comes before the texts, because the choice between "Door" and "Doors" reads
    // requiredCount.
    setRequiredCount(pick(requirementVariations));
    initializeDescriptions();
    reset();
}

void BreakDoorMission::initializeDescriptions() {
    targetDescriptor = plural("Door", requiredCount());
    descriptionFormatLong = "Break {0} {1}.\n{2} left.";
    descriptionFormatLongOnePlay = "Break {0} {1} in one play.";
    descriptionFormatShort = "Break {0} {1}.";
}

void BreakDoorMission::clear() {
    NextRoomDoor::doorBroken.remove(this, &BreakDoorMission::trackEvent);
}

void BreakDoorMission::resetListeners() {
    clear();
    NextRoomDoor::doorBroken.add(this, &BreakDoorMission::trackEvent);
}

// Which door broke does not matter, so the pointer is ignored.
void BreakDoorMission::trackEvent(NextRoomDoor*) {
    setCount(count() + 1);
    completeIfReached();
}

// ---- CollectPowerups ---------------------------------------------------------------------------

CollectPowerupsMission::CollectPowerupsMission() {
    // Here the one-in-three case is the general mission that accepts any power-up. The other two
    // thirds ask for one type and draw from a separate table of amounts.
    if (oneInThree()) {
        setRequiredCount(pick(requirementVariations));
    } else {
        isTargetSpecific = true;
        setRequiredCount(pick(requirementVariationsTargeted));
        targetType = pick(targetVariations);
    }
    initializeDescriptions();
    reset();
}

// targetType has a say only when isTargetSpecific is set; otherwise the word is "Powerup",
// whatever the type holds.
void CollectPowerupsMission::initializeDescriptions() {
    std::string target = "Powerup";
    if (isTargetSpecific) {
        switch (targetType) {
        case PowerupType::Disco:
            target = "Disco ball";
            break;
        case PowerupType::Speed:
            target = "Energy drink";
            break;
        case PowerupType::Freeze:
            target = "Timestop";
            break;
        default:
            target = "Mushroom";
            break;
        }
    }
    targetDescriptor = plural(std::move(target), requiredCount());
    descriptionFormatLong = "Collect {0} {1}.\n{2} left.";
    descriptionFormatLongOnePlay = "Collect {0} {1} in one play.";
    descriptionFormatShort = "Collect {0} {1}.";
}

void CollectPowerupsMission::clear() {
    PowerUpItem::collectedEvent.remove(this, &CollectPowerupsMission::trackEvent);
}

void CollectPowerupsMission::resetListeners() {
    clear();
    PowerUpItem::collectedEvent.add(this, &CollectPowerupsMission::trackEvent);
}

void CollectPowerupsMission::trackEvent(PowerUpItem* powerup) {
    // A general mission counts every pickup, even one that comes with a null pointer; a targeted
    // one needs the item to compare its type.
    if (!isTargetSpecific || (powerup && powerup->powerupType == targetType)) setCount(count() + 1);
    completeIfReached();
}

std::string CollectPowerupsMission::serialize(const MissionTracker& _mission) {
    const auto& self = static_cast<const CollectPowerupsMission&>(_mission);
    // The type is written for a general mission too, because deserialize refuses a text that lacks
    // either field.
    return withFields(self, {self.isTargetSpecific ? 1 : 0, static_cast<int>(self.targetType)});
}

std::shared_ptr<MissionTracker> CollectPowerupsMission::deserialize(std::string_view _serializedData) {
    auto tracker = readHead<CollectPowerupsMission>(MissionRuleType::CollectPowerups, _serializedData);
    const auto specific = field(_serializedData, 2);
    const auto target = field(_serializedData, 3);
    // One missing piece rejects the whole tracker, and Mission::deserializeState then returns no
    // mission either.
    if (!tracker || !specific || !target) return nullptr;
    tracker->isTargetSpecific = *specific > 0;
    tracker->targetType = static_cast<PowerupType>(*target); // any number: unknown kinds read "Mushroom"
    // The target word has to be built again, now that the flag and the type come from the save.
    tracker->initializeDescriptions();
    return tracker;
}

// ---- BreakProps --------------------------------------------------------------------------------

const std::span<const BreakPropsMission::PropBreakMissionVariation>
    BreakPropsMission::targetVariationsCumulative{CumulativeRows};
const std::span<const BreakPropsMission::PropBreakMissionVariation>
    BreakPropsMission::targetVariationsSinglePlay{SinglePlayRows};

BreakPropsMission::BreakPropsMission() {
    // One draw sets both the flag and the table. They must agree, since the amounts are tuned to
    // the mode: 20 chairs is the middle cumulative goal but the highest for a single play.
    const bool perPlay = oneInThree();
    clearAfterOnePlay = perPlay;
    const PropBreakMissionVariation row =
        ArrayTools::getRandomFromArray(perPlay ? targetVariationsSinglePlay : targetVariationsCumulative);
    targetType = row.targetType;
    setRequiredCount(row.amount);
    initializeDescriptions();
    reset();
}

void BreakPropsMission::initializeDescriptions() {
    // The count goes to the name lookup, so the plural is not formed by the "s" rule used for
    // other kinds.
    targetDescriptor = PropNames::getName(targetType, requiredCount());
    descriptionFormatLong = "Break {0} {1}.\n{2} left.";
    descriptionFormatLongOnePlay = "Break {0} {1} in one play.";
    descriptionFormatShort = "Break {0} {1}.";
}

void BreakPropsMission::clear() {
    BaseProp::PropDestroyed.remove(this, &BreakPropsMission::trackEvent);
}

void BreakPropsMission::resetListeners() {
    clear();
    BaseProp::PropDestroyed.add(this, &BreakPropsMission::trackEvent);
}

// A prop that is null, has no PropTypeComponent or is of another type returns early, without
// touching the count or testing for completion.
void BreakPropsMission::trackEvent(BaseProp* prop) {
    const PropTypeComponent* kind = prop ? prop->getComponent<PropTypeComponent>() : nullptr;
    if (!kind || kind->myType != targetType) return;
    setCount(count() + 1);
    completeIfReached();
}

std::string BreakPropsMission::serialize(const MissionTracker& _mission) {
    const auto& self = static_cast<const BreakPropsMission&>(_mission);
    // There is no flag before the target as in the power-up text, so the prop type sits at index
    // 2.
    return withFields(self, {static_cast<int>(self.targetType)});
}

std::shared_ptr<MissionTracker> BreakPropsMission::deserialize(std::string_view _serializedData) {
    auto tracker = readHead<BreakPropsMission>(MissionRuleType::BreakProps, _serializedData);
    const auto target = field(_serializedData, 2);
    if (!tracker || !target) return nullptr;
    // Any number: a prop kind this build does not know simply has no name in the texts.
    tracker->targetType = static_cast<PropType>(*target);
    tracker->initializeDescriptions();
    return tracker;
}

// ---- PlayWithWeapon ----------------------------------------------------------------------------

PlayWithWeaponMission::PlayWithWeaponMission() {
    setRequiredCount(pick(requirementVariations));
    // Amount and weapon are drawn independently, so any listed amount can meet any listed weapon.
    targetType = pick(requirementVariationsWeapons);
    initializeDescriptions();
    reset();
}

void PlayWithWeaponMission::initializeDescriptions() {
    // The name is looked up when the texts are built and kept, so a change of targetType needs
    // another call of this method.
    targetDescriptor = MissionLinks::weaponName(targetType);
    descriptionFormatLong = "Play {0} missions with {1}.\n{2} left.";
    descriptionFormatLongOnePlay = "Play {0} missions with {1} in one play.";
    descriptionFormatShort = "Play {0} missions with {1}.";
}

void PlayWithWeaponMission::clear() {
    GameModule::gameStarting.remove(this, &PlayWithWeaponMission::trackEvent);
}

void PlayWithWeaponMission::resetListeners() {
    clear();
    GameModule::gameStarting.add(this, &PlayWithWeaponMission::trackEvent);
}

void PlayWithWeaponMission::trackEvent() {
    // Counts at the start of a round, by the weapon current at that moment. How the round ends, or
    // a later change of weapon, makes no difference.
    if (MissionLinks::currentWeapon() == targetType) setCount(count() + 1);
    completeIfReached();
}

std::string PlayWithWeaponMission::serialize(const MissionTracker& _mission) {
    const auto& self = static_cast<const PlayWithWeaponMission&>(_mission);
    // As with props, the weapon is the only field of its own and sits at index 2.
    return withFields(self, {static_cast<int>(self.targetType)});
}

std::shared_ptr<MissionTracker> PlayWithWeaponMission::deserialize(std::string_view _serializedData) {
    auto tracker = readHead<PlayWithWeaponMission>(MissionRuleType::PlayWithWeapon, _serializedData);
    const auto target = field(_serializedData, 2);
    if (!tracker || !target) return nullptr;
    // Any number: a weapon the shop does not list reads "UNKNOWN".
    tracker->targetType = static_cast<WeaponType>(*target);
    tracker->initializeDescriptions();
    return tracker;
}

// ---- CompleteDailyWords ------------------------------------------------------------------------

DailyWordMission::DailyWordMission() {
    setRequiredCount(pick(requirementVariations));
    initializeDescriptions();
    reset();
}

void DailyWordMission::initializeDescriptions() {
    // Depends on the required count, which the constructor has to set first.
    targetDescriptor = plural("Daily Word", requiredCount());
    descriptionFormatLong = "Complete {0} {1}.\n{2} left.";
    descriptionFormatLongOnePlay = "Complete {0} {1} in one play.";
    descriptionFormatShort = "Complete {0} {1}";
}

void DailyWordMission::clear() {
    DailyChallengeModule::wordCompletedEvent.remove(this, &DailyWordMission::trackEvent);
}

void DailyWordMission::resetListeners() {
    clear();
    DailyChallengeModule::wordCompletedEvent.add(this, &DailyWordMission::trackEvent);
}

// Neither argument is used: a completed word is one step, whichever word it was.
void DailyWordMission::trackEvent(std::string_view, int) {
    setCount(count() + 1);
    completeIfReached();
}

// ---- UseBoosts ---------------------------------------------------------------------------------

UseBoostMission::UseBoostMission() {
    setRequiredCount(pick(requirementVariations));
    // The draw is 0 or 1, so half of these missions ask for one boost and the rest accept any.
    if (engine::Random::range(0, 2) == 1) {
        isTargetSpecific = true;
        targetType = pick(targetVariations);
    }
    initializeDescriptions();
    reset();
}

void UseBoostMission::initializeDescriptions() {
    std::string target = "Boost";
    if (isTargetSpecific) {
        switch (targetType) {
        case BoostType::EndBlast:
            target = "Final rage boost";
            break;
        case BoostType::ExtraTime:
            target = "Extra time boost";
            break;
        case BoostType::ExtraMultiplier:
            target = "Score multiplier boost";
            break;
        // Keeps the general word "Boost", as does any value without a case.
        case BoostType::CoinMagnet:
            break;
        }
    }
    targetDescriptor = plural(std::move(target), requiredCount());
    descriptionFormatLong = "Use {0} {1}.\n{2} left.";
    // No per-play text: boost missions are never made per play.
    descriptionFormatShort = "Use {0} {1}";
}

void UseBoostMission::clear() {
    BoostSelectModule::activeBoostsSetEvent.remove(this, &UseBoostMission::trackEvent);
}

void UseBoostMission::resetListeners() {
    clear();
    BoostSelectModule::activeBoostsSetEvent.add(this, &UseBoostMission::trackEvent);
}

void UseBoostMission::trackEvent(std::span<const BoostType> activeBoosts) {
    // A round begun without boosts leaves the mission as it was.
    if (activeBoosts.empty()) return;
    // With two boosts active, a general mission gains 2, while a targeted one gains 1 if its boost
    // is among them and nothing otherwise.
    if (!isTargetSpecific)
        setCount(count() + static_cast<int>(activeBoosts.size()));
    else if (ArrayTools::arrayContains(activeBoosts, targetType))
        setCount(count() + 1);
    completeIfReached();
}

std::string UseBoostMission::serialize(const MissionTracker& _mission) {
    const auto& self = static_cast<const UseBoostMission&>(_mission);
    // Same layout as the power-up text: the flag at index 2, the type at 3, both written even when
    // the mission is general.
    return withFields(self, {self.isTargetSpecific ? 1 : 0, static_cast<int>(self.targetType)});
}

std::shared_ptr<MissionTracker> UseBoostMission::deserialize(std::string_view _serializedData) {
    auto tracker = readHead<UseBoostMission>(MissionRuleType::UseBoosts, _serializedData);
    const auto specific = field(_serializedData, 2);
    const auto target = field(_serializedData, 3);
    if (!tracker || !specific || !target) return nullptr;
    tracker->isTargetSpecific = *specific > 0;
    // Stricter than the other kinds: a stored boost outside targetVariations is replaced by a
    // random allowed one, while the rest of the tracker is kept. This must happen before the texts
    // are built, or they would name the old boost. The replacement is what the next save writes.
    const auto allowed = std::span<const BoostType>(targetVariations);
    const auto stored = static_cast<BoostType>(*target);
    tracker->targetType =
        ArrayTools::arrayContains(allowed, stored) ? stored : ArrayTools::getRandomFromArray(allowed);
    tracker->initializeDescriptions();
    return tracker;
}
