/// The seven mission kinds: what each counts, its random requirement and its texts. Each stops
/// listening when it is destroyed.
#pragma once

#include "core/persistence/BoostType.h"
#include "core/persistence/PowerupType.h"
#include "progression/missions/MissionTracker.h"
#include "round/weapons/WeaponType.h"
#include "world/props/PropType.h"

#include <array>
#include <span>

class BaseProp;
class NextRoomDoor;
class PowerUpItem;

/// Coins picked up; one time in three per play.
class CollectCoinsMission : public MissionTracker {
public:
    static constexpr std::array<int, 6> requirementVariations{50, 100, 250, 300, 400, 500};
    static constexpr std::array<int, 6> requirementVariationsPerPlay{20, 40, 50, 60, 80, 100};

    CollectCoinsMission();
    ~CollectCoinsMission() override { clear(); }
    void initializeDescriptions() override;
    void clear() override;
    void resetListeners() override;

private:
    void trackEvent(int coinValue);
};

/// Room doors broken.
class BreakDoorMission : public MissionTracker {
public:
    static constexpr std::array<int, 5> requirementVariations{2, 5, 7, 10, 15};

    BreakDoorMission();
    ~BreakDoorMission() override { clear(); }
    void initializeDescriptions() override;
    void clear() override;
    void resetListeners() override;

private:
    void trackEvent(NextRoomDoor* door);
};

/// Power-ups picked up: any (one time in three) or of one kind.
class CollectPowerupsMission : public MissionTracker {
public:
    static constexpr std::array<int, 6> requirementVariations{2, 3, 4, 5, 8, 10};
    static constexpr std::array<int, 5> requirementVariationsTargeted{1, 2, 3, 4, 5};
    static constexpr std::array<PowerupType, 3> targetVariations{PowerupType::Disco, PowerupType::Speed,
                                                                 PowerupType::Freeze};

    PowerupType targetType = PowerupType::Size;
    bool isTargetSpecific = false;

    CollectPowerupsMission();
    ~CollectPowerupsMission() override { clear(); }
    void initializeDescriptions() override;
    void clear() override;
    void resetListeners() override;

    static std::string serialize(const MissionTracker& _mission);
    static std::shared_ptr<MissionTracker> deserialize(std::string_view _serializedData);

private:
    void trackEvent(PowerUpItem* powerup);
};

/// Props of one kind broken; one time in three per play.
class BreakPropsMission : public MissionTracker {
public:
    struct PropBreakMissionVariation {
        PropType targetType;
        int amount;
    };
    static const std::span<const PropBreakMissionVariation> targetVariationsCumulative;
    static const std::span<const PropBreakMissionVariation> targetVariationsSinglePlay;

    PropType targetType = PropType::DEFAULT;

    BreakPropsMission();
    ~BreakPropsMission() override { clear(); }
    void initializeDescriptions() override;
    void clear() override;
    void resetListeners() override;

    static std::string serialize(const MissionTracker& _mission);
    static std::shared_ptr<MissionTracker> deserialize(std::string_view _serializedData);

private:
    void trackEvent(BaseProp* prop);
};

/// Rounds started with one weapon in hand.
class PlayWithWeaponMission : public MissionTracker {
public:
    static constexpr std::array<int, 5> requirementVariations{1, 2, 3, 4, 5};
    static constexpr std::array<WeaponType, 5> requirementVariationsWeapons{
        WeaponType::NerfBat, WeaponType::WoodenRuler, WeaponType::Broom, WeaponType::Guitar,
        WeaponType::FireAxe};

    WeaponType targetType = WeaponType::DEFAULT;

    PlayWithWeaponMission();
    ~PlayWithWeaponMission() override { clear(); }
    void initializeDescriptions() override;
    void clear() override;
    void resetListeners() override;

    static std::string serialize(const MissionTracker& _mission);
    static std::shared_ptr<MissionTracker> deserialize(std::string_view _serializedData);

private:
    void trackEvent();
};

/// Daily words completed.
class DailyWordMission : public MissionTracker {
public:
    static constexpr std::array<int, 5> requirementVariations{1, 2, 3, 4, 5};

    DailyWordMission();
    ~DailyWordMission() override { clear(); }
    void initializeDescriptions() override;
    void clear() override;
    void resetListeners() override;

private:
    void trackEvent(std::string_view word, int rewardAmount);
};

/// Boosts armed for rounds: any, or one kind (counted once a round).
class UseBoostMission : public MissionTracker {
public:
    static constexpr std::array<int, 5> requirementVariations{1, 2, 3, 4, 5};
    /// The coin magnet is no target.
    static constexpr std::array<BoostType, 3> targetVariations{BoostType::EndBlast, BoostType::ExtraTime,
                                                               BoostType::ExtraMultiplier};

    BoostType targetType = BoostType::EndBlast;
    bool isTargetSpecific = false;

    UseBoostMission();
    ~UseBoostMission() override { clear(); }
    void initializeDescriptions() override;
    void clear() override;
    void resetListeners() override;

    static std::string serialize(const MissionTracker& _mission);
    /// A stored target that is no allowed boost is replaced by a random allowed one.
    static std::shared_ptr<MissionTracker> deserialize(std::string_view _serializedData);

private:
    void trackEvent(std::span<const BoostType> activeBoosts);
};
