/*
 * Draws one outfit card from the outfit state and, at a tap, wears an owned outfit or asks to buy
 * a locked one. The tapped or bought card raises the shared outfitCardManuallySelectedEvent, at
 * which the other cards redraw themselves as unselected or locked. The cards share the one dialog
 * in s_dialog; the card that opened it listens for both answers, and either answer goes through
 * forgetDialog, which lets the cards take taps again.
 */
#include "progression/outfits/OutfitPlayerCard.h"

#include "core/controller/Kelvane.h"
#include "engine/audio/AudioManager.h"
#include "engine/scene/World.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "engine/widgets/UIWidget.h"
#include "progression/coins/CoinModule.h"
#include "progression/outfits/PlayerOutfit_ROVAN.h"
#include "ui/dialogs/VarnoDialog.h"
#include "world/effects/EffectLibrary.h"

#include <fmt/format.h>
#include <memory>

namespace {

/// The open purchase question, shared by every card.
std::unique_ptr<VarnoDialog> s_dialog;

} // namespace

VarnoDialog* OutfitPlayerCard::ongoingConfirmationDialog() {
    return s_dialog.get();
}

void OutfitPlayerCard::describe(engine::Fields& f) {
    f.add("outfit", outfit)
        .add("fixedCost", fixedCost)
        .add("nameLabel", nameLabel)
        .add("costLabel", costLabel);
    f.add("CardSprite", CardSprite).add("CardBG", CardBG).add("Color_BG_Off", Color_BG_Off);
    f.add("Color_BG_On", Color_BG_On);
    f.operation<&OutfitPlayerCard::onPressed>("onPressed");
}

void OutfitPlayerCard::awake() {
    outfitCardManuallySelectedEvent.remove(this, &OutfitPlayerCard::cardSelectedHandler);
    outfitCardManuallySelectedEvent.add(this, &OutfitPlayerCard::cardSelectedHandler);
    // The name and price are known from the template already, so a card made during a tap
    // reads right at once.
    if (engine::UILabel* name = nameLabel.get()) m_outfitName = name->text();
    m_outfitCost = fixedCost;
    // Selecting also calls setOutfit, which returns at once when this outfit is already the
    // current one.
    if (outfit == PlayerOutfit_ROVAN::getCurrentOutfit()) {
        setAsCurrentSelected();
    } else {
        setAsUnselected();
    }
}

void OutfitPlayerCard::start() {
    if (engine::UILabel* name = nameLabel.get()) m_outfitName = name->text();
    m_outfitCost = fixedCost;
    if (engine::UILabel* cost = costLabel.get()) cost->setText("$" + std::to_string(fixedCost));
}

void OutfitPlayerCard::onDestroy() {
    outfitCardManuallySelectedEvent.remove(this, &OutfitPlayerCard::cardSelectedHandler);
}

void OutfitPlayerCard::showCost(bool shown) {
    if (engine::UILabel* cost = costLabel.get()) cost->object().setActive(shown);
}

// Draws this card as worn and makes its outfit current. The other cards are not told here: after a
// tap or a purchase the caller raises the event for them.
void OutfitPlayerCard::setAsCurrentSelected() {
    if (engine::UIWidget* bg = CardBG.get()) bg->setColor(Color_BG_On);
    showCost(false);
    PlayerOutfit_ROVAN::setOutfit(outfit);
}

void OutfitPlayerCard::setAsUnselected() {
    if (!isUnlocked()) {
        setAsLocked();
        return;
    }
    if (engine::UIWidget* bg = CardBG.get()) bg->setColor(Color_BG_Off);
    showCost(false);
}

// A locked card has the same background as an unselected one; the visible price is what sets it
// apart.
void OutfitPlayerCard::setAsLocked() {
    if (engine::UIWidget* bg = CardBG.get()) bg->setColor(Color_BG_Off);
    showCost(true);
}

bool OutfitPlayerCard::isUnlocked() const {
    return PlayerOutfit_ROVAN::isOutfitUnlocked(outfit);
}

// The event also reaches the card that raised it. Without this test the card just selected would
// be drawn as unselected again.
void OutfitPlayerCard::cardSelectedHandler(OutfitPlayerCard* selectedCard) {
    if (selectedCard != this) setAsUnselected();
}

void OutfitPlayerCard::onPressed() {
    if (s_dialog) return;
    if (engine::AudioManager* audio = engine::AudioManager::instance()) audio->play(PressSound);
    if (isUnlocked()) {
        setAsCurrentSelected();
        outfitCardManuallySelectedEvent.raise(this);
        return;
    }
    // Checked before asking, so the question opens only when the coins cover the price.
    if (!CoinModule::checkBalance(m_outfitCost)) {
        Kelvane::dispatchEvent(PEventObject{PEvent::NoCoins});
        return;
    }
    s_dialog = std::make_unique<VarnoDialog>(BuyLabel, CancelLabel);
    // Both handlers are bound to this card, so forgetDialog has to run on the same card to remove
    // them.
    s_dialog->positiveEvent.add(this, &OutfitPlayerCard::onPurchaseConfirmed);
    s_dialog->negativeEvent.add(this, &OutfitPlayerCard::onPurchaseCancelled);
    s_dialog->show(fmt::format("Buy for {} Coins?", m_outfitCost),
                   fmt::format("{} (visual effect only)", m_outfitName));
}

// Moving the pointer out empties s_dialog at once, so taps count again while the dialog object
// itself lives on to the end of the frame.
void OutfitPlayerCard::forgetDialog() {
    if (!s_dialog) return;
    s_dialog->positiveEvent.remove(this, &OutfitPlayerCard::onPurchaseConfirmed);
    s_dialog->negativeEvent.remove(this, &OutfitPlayerCard::onPurchaseCancelled);
    // The dialog raised the event that brought us here: let that raise finish before it goes.
    std::shared_ptr<VarnoDialog> closing(std::move(s_dialog));
    // The callback does nothing but own the dialog through its capture. A shared pointer lets the
    // lambda be copied, which a unique pointer would not.
    engine::World::current().atEndOfFrame([closing] {});
}

void OutfitPlayerCard::onPurchaseConfirmed() {
    forgetDialog();
    EffectLibrary::getObject(UnlockEffect, transform().position(), true);
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, UnlockSound});
    // The balance is not touched here; the price goes out with the event.
    Kelvane::dispatchEvent(IntPEventObject{PEvent::BoughtItem, m_outfitCost});
    // Unlocked and saved before it is selected, so the outfit is already owned when it becomes the
    // worn one.
    PlayerOutfit_ROVAN::unlockOutfit(outfit);
    setAsCurrentSelected();
    outfitCardManuallySelectedEvent.raise(this);
}

void OutfitPlayerCard::onPurchaseCancelled() {
    forgetDialog();
}
