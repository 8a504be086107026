// A game past its splash in the menu, with the mission set loaded from what the test stored
// beforehand, and every banner the missions queue noted (the callback is kept, to be run when
// the test lets the banner show).
#pragma once

#include "CoreFixture.h"
#include "core/persistence/SaveManager.h"
#include "progression/ProgressionComponents.h"
#include "progression/missions/Mission.h"
#include "progression/missions/MissionLinks.h"
#include "progression/missions/MissionSet.h"
#include "progression/missions/MissionTracker.h"
#include "progression/shop/WeaponManager.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace missiontest {

struct Banner {
    std::string text;
    std::optional<std::string> boxed;
    bool check = false;
    MissionLinks::BannerCallback callback;
};

class MissionTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        registerMissionComponents();
        SaveManager::saveValue("RoundCount", 3);
        // The weapons a shop's cards would name; the missions take their texts from them.
        WeaponManager::names = {{WeaponType::NerfBat, "Nerf Bat"},
                                {WeaponType::WoodenRuler, "Wooden Ruler"},
                                {WeaponType::Broom, "Broom"},
                                {WeaponType::Guitar, "Guitar"},
                                {WeaponType::FireAxe, "Fire Axe"}};
        WeaponManager::isInitialized = true;
        MissionLinks::showMessage = [this](const std::string& text, std::optional<std::string> boxed,
                                           bool check, MissionLinks::BannerCallback callback) {
            banners.push_back({text, std::move(boxed), check, std::move(callback)});
        };
    }
    void TearDown() override {
        MissionLinks::showMessage = {};
        WeaponManager::names.clear();
        WeaponManager::isInitialized = false;
        CoreTest::TearDown();
    }

    /// The controller up to the menu, then the mission set loaded from `stored` ("" for none).
    void start(const std::string& stored = "") {
        if (!stored.empty()) SaveManager::saveValue("MissionData", stored);
        makeController();
        probe("probe").react = [](coretest::ProbeModule&, const PEventObject& e) {
            if (e.m_event == PEvent::EnterMenu) MissionSet::onEnterMenu(); // as the in-game module does
        };
        ASSERT_GT(timeOf("probe", PEvent::EnterMenu), 0) << "the splash leads to the menu";
        MissionSet::initializeMissionSet();
    }
    /// Shows every banner queued so far, in order (running their callbacks).
    void showBanners() {
        for (size_t i = 0; i < banners.size(); ++i)
            if (banners[i].callback) std::exchange(banners[i].callback, {})();
    }

    static MissionSet& set() { return *MissionSet::instanceObject(); }
    static std::string stored() { return SaveManager::loadValueString("MissionData"); }
    static MissionTracker& tracker(int slot) { return *set().missions[static_cast<size_t>(slot)].tracker; }
    static std::set<MissionRuleType> kinds() {
        std::set<MissionRuleType> found;
        for (const auto& slot : set().missions)
            found.insert(slot.type);
        return found;
    }

    std::vector<Banner> banners;
};

} // namespace missiontest
