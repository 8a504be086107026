// The stored weapon ownership: "weapondata" read back part by part, each faulty part falling
// back to its own default, and the form it is written in.
#include "progression/shop/WeaponData.h"

#include "core/persistence/SaveManager.h"
#include "engine/platform/Stores.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Gives each test an open store in a temporary folder named after the test, so no stored value
// passes from one test to another.
class WeaponDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 (std::string("kraakel-weapondata-") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off never reached TearDown, so its folder may still be there with
        // old values in it.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Stores::open(folder);
    }
    void TearDown() override {
        // The store is closed before its folder is deleted, so it no longer works on files that
        // are about to go.
        engine::Stores::close();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(WeaponDataTest, EachPartOfTheStoredTextFallsBackOnItsOwn) {
    struct Case {
        const char* stored;
        WeaponType weapon;
        int purchased;
    };
    // The text is the weapon's number, a colon and the count. "x:3" loses its weapon but keeps the
    // 3, while "9:lots" keeps the Katana and takes a count of 1. "9" and "9:3:1" do not have
    // exactly two parts, so both defaults apply. A count below 1, as in "5:-5", becomes 1, and the
    // leading space in " 9:2" costs the weapon.
    const Case cases[] = {
        {"", WeaponType::NerfBat, 1},         {"9:3", WeaponType::Katana, 3},
        {"11:10", WeaponType::Lightning, 10}, {"x:3", WeaponType::NerfBat, 3},
        {"9:lots", WeaponType::Katana, 1},    {"9:", WeaponType::Katana, 1},
        {"1:3", WeaponType::NerfBat, 3},      {"0:2", WeaponType::NerfBat, 2},
        {"12:2", WeaponType::NerfBat, 2},     {" 9:2", WeaponType::NerfBat, 2},
        {"9:3:1", WeaponType::NerfBat, 1},    {"9", WeaponType::NerfBat, 1},
        {"5:-5", WeaponType::Broom, 1},       {"5:0", WeaponType::Broom, 1},
    };
    for (const Case& c : cases) {
        SaveManager::saveValue("weapondata", c.stored);
        // No row expects the Guitar or a count of 7, so a load that left either field untouched
        // would fail here, also in the rows that expect the defaults.
        WeaponData::currentWeapon = WeaponType::Guitar;
        WeaponData::weaponsPurchased = 7;
        WeaponData::loadWeaponData();
        EXPECT_EQ(WeaponData::currentWeapon, c.weapon) << '"' << c.stored << '"';
        EXPECT_EQ(WeaponData::weaponsPurchased, c.purchased) << '"' << c.stored << '"';
    }
}

TEST_F(WeaponDataTest, TheStoredFormIsTheWeaponsNumberAndTheCount) {
    WeaponData::currentWeapon = WeaponType::FireAxe;
    WeaponData::weaponsPurchased = 5;
    WeaponData::saveWeaponData();
    EXPECT_EQ(SaveManager::loadValueString("weapondata"), "7:5");
    // Moves the choice away from the axe, so the load has to bring it back from the stored "7:5".
    WeaponData::currentWeapon = WeaponType::Guitar;
    WeaponData::loadWeaponData();
    EXPECT_EQ(WeaponData::currentWeapon, WeaponType::FireAxe);
    EXPECT_EQ(WeaponData::weaponsPurchased, 5);
}

} // namespace
