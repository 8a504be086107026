/*
 * Shows the upgrade cards and carries a press through the balance check, the question and the
 * purchase. Showing the list initializes each card from the save before it turns active, which
 * sets the level, the level count and the next price that a press relies on. A purchase announces
 * the spending, raises the level, repaints the card and then saves.
 */
#include "progression/shop/UpgradeView.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "progression/coins/CoinModule.h"
#include "world/effects/EffectLibrary.h"

#include <algorithm>
#include <fmt/format.h>

// ---- the bounce -----------------------------------------------------------------------------

void PowerUpUpgradeBounce::bounce() {
    engine::Tween::punchScale(object(), engine::vec3(2), BounceSeconds);
}

// ---- a card ---------------------------------------------------------------------------------

void UpgradeCard::awake() {
    if (!bounceEffect) bounceEffect = getComponentInChildren<PowerUpUpgradeBounce>(true);
}

void UpgradeCard::initialize() {
    // An upgrade type without a key leaves this empty: the card starts at level 0 and its
    // purchases are not saved.
    saveDataKey = std::string(DataKeys::getKeyForUpgrade(upgradeType).value_or(""));
    // A level below 0 was never earned: it reads as none.
    currentLevel = saveDataKey.empty() ? 0 : std::max(0, SaveManager::loadValueInt(saveDataKey));
    // One price per level: costs of 100, 250 and 500 give three levels, and a card at level 1 asks
    // 250, the entry at index 1. An empty list makes the card maxed from the start.
    maxLevel = static_cast<int>(costOfLevelup.size());
    if (const engine::UILabel* name = nameLabel.get()) displayName = name->text();
    refreshValuesForCurrentLevel();
}

void UpgradeCard::refreshValuesForCurrentLevel() {
    engine::UILabel* name = nameLabel.get();
    engine::UILabel* level = levelLabel.get();
    // The labels' own colours are taken once, before the first repaint. Read again later, a maxed
    // card would give `colorTextMaxed` as its normal colour.
    if (!m_colorsTaken) {
        if (name) m_nameColor = name->color();
        if (level) m_levelColor = level->color();
        m_colorsTaken = true;
    }
    // `>=` also covers a saved level above the price list, which keeps the index into
    // `costOfLevelup` below in range.
    const bool maxed = currentLevel >= maxLevel;
    if (name) name->setColor(maxed ? colorTextMaxed : m_nameColor);
    if (level) {
        level->setColor(maxed ? colorTextMaxed : m_levelColor);
        level->setText(maxed ? std::string(MAX_LEVEL_TEXT)
                             : fmt::format("LEVEL {}/{}", currentLevel, maxLevel));
    }
    nextLevelupCost = maxed ? 0 : costOfLevelup[static_cast<size_t>(currentLevel)];
    if (engine::UILabel* cost = costLabel.get()) {
        cost->object().setActive(!maxed);
        if (!maxed) cost->setText(fmt::format("${}", nextLevelupCost));
    }
}

void UpgradeCard::UI_onPressed() {
    if (ongoingConfirmationDialog || currentLevel >= maxLevel) return;
    if (engine::AudioManager* audio = engine::AudioManager::instance()) audio->play("ButtonPress");
    // Too few coins ends the press with a `NoCoins` event, and no question opens.
    if (!CoinModule::checkBalance(nextLevelupCost)) {
        Kelvane::dispatchEvent(PEventObject{PEvent::NoCoins});
        return;
    }
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, "ButtonRelease"});
    confirmPurchase(std::to_string(nextLevelupCost));
}

void UpgradeCard::confirmPurchase(const std::string& _price) {
    const std::string title =
        fmt::format(fmt::runtime(CONFIRMATION_TITLE_UPGRADES_WITH_PRICE), displayName, _price);
    // The question is static and may outlast this card, so the callback holds a reference it
    // checks rather than a bare `this`.
    engine::Ref<UpgradeCard> self(this);
    ongoingConfirmationDialog.open(title, levelUpDescription, [self] {
        if (UpgradeCard* card = self.get()) card->purchaseLevelUp();
    });
}

void UpgradeCard::purchaseLevelUp() {
    // Sent before the refresh below, while `nextLevelupCost` is still the price of the level being
    // bought; afterwards it is the following level's price, or 0 once maxed.
    Kelvane::dispatchEvent(IntPEventObject{PEvent::BoughtItem, nextLevelupCost});
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, "ItemUnlock"});
    EffectLibrary::getObject("BuyEffect", transform().position(), true);
    if (PowerUpUpgradeBounce* bounce = bounceEffect.get()) bounce->bounce();
    ++currentLevel;
    refreshValuesForCurrentLevel();
    // Saved after the increment, so the save holds the new level.
    if (!saveDataKey.empty()) SaveManager::saveValue(saveDataKey, currentLevel);
}

void UpgradeCard::describe(engine::Fields& f) {
    f.add("background", background).add("nameLabel", nameLabel).add("levelLabel", levelLabel);
    f.add("costLabel", costLabel)
        .add("upgradeType", upgradeType)
        .add("levelUpDescription", levelUpDescription);
    f.add("costOfLevelup", costOfLevelup)
        .add("colorTextMaxed", colorTextMaxed)
        .add("bounceEffect", bounceEffect);
    f.operation<&UpgradeCard::UI_onPressed>("UI_onPressed");
}

// ---- the list -------------------------------------------------------------------------------

void UpgradeView::awake() {
    instance = this;
}

void UpgradeView::onDestroy() {
    // The question belongs to the class, not to a card, so it would stay open after the list is
    // gone.
    UpgradeCard::ongoingConfirmationDialog.close();
    if (instance.get() == this) instance = nullptr;
}

// `instance` is set in `awake`, so this does nothing until the list has woken.
void UpgradeView::show() {
    if (UpgradeView* view = instance.get()) view->showView();
}

void UpgradeView::hide() {
    if (UpgradeView* view = instance.get()) view->hideView();
}

void UpgradeView::showView() {
    // Levels are read from the save again on every show, so a card drops whatever level it held in
    // memory.
    for (const engine::Ref<UpgradeCard>& card : upgrades)
        if (UpgradeCard* c = card.get()) c->initialize();
    object().setActive(true);
}

// Only turns the list off; an open question is left as it is.
void UpgradeView::hideView() {
    object().setActive(false);
}
