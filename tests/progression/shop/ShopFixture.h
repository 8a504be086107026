// The whole game on the shipped content, for the gear shop's tests: a player past the tutorial
// with coins to spend, the shop entered through the controller, a record of what the bus carried
// and which sounds were asked for, and the shop's parts found by name.
#pragma once

#include "app/Game.h"
#include "core/controller/Kelvane.h"
#include "core/persistence/SaveManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/widgets/UILabel.h"
#include "progression/shop/GearShopModule.h"
#include "progression/shop/GearShopTabs.h"
#include "progression/shop/WeaponCard.h"
#include "progression/shop/WeaponView.h"
#include "ui/dialogs/VarnoDialog.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace shoptest {

inline constexpr float FrameSeconds = 1.0f / 60.0f;

struct Heard {
    std::vector<PEvent> events;
    std::vector<int> boughtFor;   // BoughtItem prices
    std::vector<int> coinChanges; // CoinsReceived amounts
    std::vector<std::string> effectSounds;
    std::vector<std::string> played; // through the audio manager
};

inline Heard& heard() {
    static Heard h;
    return h;
}

inline void listen(const PEventObject& e) {
    Heard& h = heard();
    h.events.push_back(e.m_event);
    if (const auto* i = e.payload<IntPEventObject>(); i && e.m_event == PEvent::BoughtItem)
        h.boughtFor.push_back(i->m_int);
    if (const auto* c = e.payload<CoinPEventObject>()) h.coinChanges.push_back(c->coinCount);
    if (const auto* m = e.payload<MessagePEventObject>(); m && e.m_event == PEvent::EffectAudio)
        h.effectSounds.push_back(m->m_message);
}

inline void playedSound(std::string_view id, bool) {
    heard().played.emplace_back(id);
}

class ShopTest : public ::testing::Test {
protected:
    /// Starts the game on a store holding `roundCount` and `coins`, and runs it to the menu.
    void startGame(int roundCount = 3, int coins = 1000) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        save = std::filesystem::temp_directory_path() / (std::string("kraakel-shop-") + info->name());
        std::filesystem::remove_all(save);
        std::filesystem::create_directories(save);
        GameOptions options;
        options.resources = KRAAKEL_RESOURCES_DIR;
        options.saveFolder = save;
        options.gpu = false;
        options.soundCard = false;
        game = std::make_unique<Game>(options);
        SaveManager::saveValue("RoundCount", roundCount);
        SaveManager::saveValue("Coins", coins);
        for (const auto& [key, value] : presets)
            SaveManager::saveValue(key, value);
        for (const auto& [key, value] : textPresets)
            SaveManager::saveValue(key, value);
        Kelvane::eventDelivered.add(&listen);
        engine::AudioManager::played.add(&playedSound);
        run(5);
        ASSERT_NE(Kelvane::instance(), nullptr);
        ASSERT_EQ(Kelvane::instance()->state(), KelvaneState::Menu);
    }
    void TearDown() override {
        Kelvane::eventDelivered.remove(&listen);
        engine::AudioManager::played.remove(&playedSound);
        heard() = {};
        game.reset();
        std::filesystem::remove_all(save);
    }

    void run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / FrameSeconds + 0.5f); i < n; ++i) {
            engine::Input::beginFrame();
            game->frame(FrameSeconds, false);
        }
    }
    /// Into the shop (0.8 s from the menu), with its tabs and view built. What was heard before
    /// is forgotten and the balance noted: the menu may have paid out a reward meanwhile.
    void enterShop(float settle = 1) {
        Kelvane::instance()->changeStateTo(KelvaneState::Shop);
        run(0.8f + settle);
        heard() = {};
        coinsAtEntry = SaveManager::loadValueInt("Coins");
    }
    void pressBack() {
        engine::Input::beginFrame();
        engine::Input::pressKey(engine::Key::Back);
        game->frame(FrameSeconds, false);
        engine::Input::releaseKey(engine::Key::Back);
        run(0.6f); // past the key's cooldown
    }

    static GearShopModule& shop() { return *Kelvane::instance()->findModule<GearShopModule>(); }
    static WeaponView& weapons() { return *shop().weaponView.get(); }
    static WeaponCard& card(size_t index) { return *weapons().getWeaponCards().at(index); }
    static std::string title() { return GearShopTabs::instance->viewTitle->shownTitle(); }
    static std::string costOf(size_t index) {
        const engine::UILabel* cost = card(index).costLabel.get();
        return cost->object().activeInHierarchy() ? cost->text() : "(hidden)";
    }
    /// Answers the open dialog of `confirmation` as a player would, with its buttons.
    static void answer(ShopConfirmation& confirmation, bool buy) {
        ASSERT_TRUE(confirmation.isOpen());
        VarnoDialogUI* view = confirmation.dialog()->view();
        ASSERT_NE(view, nullptr) << "the dialog is on screen";
        if (buy)
            view->UI_onPositivePress();
        else
            view->UI_onNegativePress();
    }
    static bool heardEvent(PEvent e) {
        const auto& all = heard().events;
        return std::find(all.begin(), all.end(), e) != all.end();
    }

    int coinsAtEntry = 0;
    std::vector<std::pair<std::string, int>> presets;
    std::vector<std::pair<std::string, std::string>> textPresets;
    std::filesystem::path save;
    std::unique_ptr<Game> game;
};

} // namespace shoptest
