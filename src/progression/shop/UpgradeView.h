/// The upgrades tab of the gear shop: five power-ups whose level the player raises with coins,
/// one level at a time. Each card (`UpgradeCard`) stores its level under its power-up's key
/// ("PowDisco", "PowSpeed", "PowFreeze", "PowMagnet", "PowTime") and reads it again every time
/// the tab is shown. `PowerUpUpgradeBounce` marks the part of a card that bounces on a purchase.
#pragma once

#include "core/persistence/PowerupType.h"
#include "engine/base/Maths.h"
#include "engine/scene/Component.h"
#include "progression/shop/ShopConfirmation.h"

#include <string>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

class PowerUpUpgradeBounce : public engine::Component {
public:
    static constexpr float BounceSeconds = 0.5f;
    void bounce();
};

class UpgradeCard : public engine::Component {
public:
    static constexpr const char* CONFIRMATION_TITLE_UPGRADES_WITH_PRICE = "UPGRADE {0} FOR {1} COINS?";
    static constexpr const char* MAX_LEVEL_TEXT = "MAX LEVEL";

    /// The open question of any upgrade card.
    static inline ShopConfirmation ongoingConfirmationDialog;

    engine::Ref<engine::UISprite> background;
    engine::Ref<engine::UILabel> nameLabel;
    engine::Ref<engine::UILabel> levelLabel;
    engine::Ref<engine::UILabel> costLabel;
    PowerupType upgradeType = PowerupType::Disco;
    std::string levelUpDescription;
    /// Entry i: the price from level i to i + 1. Its length is the highest level.
    std::vector<int> costOfLevelup;
    engine::Color colorTextMaxed{1, 0.77f, 0.2f, 1};
    engine::Ref<PowerUpUpgradeBounce> bounceEffect;
    std::string displayName;
    std::string saveDataKey;
    int currentLevel = 0;
    int maxLevel = 0;
    int nextLevelupCost = 0;

    void initialize();
    void refreshValuesForCurrentLevel();
    void UI_onPressed();
    void confirmPurchase(const std::string& _price);
    void purchaseLevelUp();
    /// Calls `purchaseLevelUp`; nothing calls it.
    void confirmSelectionSuccessful() { purchaseLevelUp(); }

    void awake() override;
    void describe(engine::Fields& f) override;

private:
    /// The label colours as the scene set them, for a card that is not maxed.
    engine::Color m_nameColor{1};
    engine::Color m_levelColor{1};
    bool m_colorsTaken = false;
};

class UpgradeView : public engine::Component {
public:
    static inline engine::Ref<UpgradeView> instance;

    std::vector<engine::Ref<UpgradeCard>> upgrades;

    static void show();
    static void hide();
    void showView();
    void hideView();

    void awake() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override { f.add("upgrades", upgrades); }
};
