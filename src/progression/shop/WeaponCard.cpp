/*
 * Draws one weapon card from the shared purchase data and turns presses into choices or purchases.
 * A card's state comes from the current weapon and from its index measured against the purchase
 * count; apply() then puts that state on the labels, background, model and sweep. A choice or
 * purchase changes WeaponData first and raises the static manuallySelectedEvent afterwards, so
 * that the other cards update against the new values. Cards also share one confirmation dialog,
 * which blocks presses on all of them while it is open.
 */
#include "progression/shop/WeaponCard.h"

#include "core/controller/Kelvane.h"
#include "engine/audio/AudioManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "progression/coins/CoinModule.h"
#include "progression/shop/ParticleSweep.h"
#include "progression/shop/WeaponData.h"
#include "progression/shop/WeaponView.h"

#include <fmt/format.h>

namespace {

void playSound(std::string_view name) {
    if (engine::AudioManager* audio = engine::AudioManager::instance()) audio->play(name);
}

void effectAudio(const char* name) {
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, name});
}

} // namespace

// The order matters. The view must be known before refreshMyState(), which needs the card's index
// and the view's colours. The base scale must be read before apply() first multiplies by it: a
// base of 0 would flatten the model, and a later reading would include the selection scale.
void WeaponCard::awake() {
    if (!weaponView) weaponView = getComponentInParent<WeaponView>();
    if (defaultScale == 0)
        if (engine::MeshRenderer* model = weaponVisual.get())
            defaultScale = model->transform().localScale().x;
    refreshMyState();
    // Removing before adding keeps a single subscription even if this hook runs more than once.
    manuallySelectedEvent.remove(this, &WeaponCard::checkAfterManualSelection);
    manuallySelectedEvent.add(this, &WeaponCard::checkAfterManualSelection);
}

void WeaponCard::onDestroy() {
    manuallySelectedEvent.remove(this, &WeaponCard::checkAfterManualSelection);
}

void WeaponCard::show() {
    object().setActive(true);
}

void WeaponCard::hide() {
    if (ParticleSweep* sweep = particleEffects.get()) {
        sweep->killUnlockEfect();
        sweep->abortUnlockEffect();
    }
    object().setActive(false);
}

std::string WeaponCard::getName() const {
    const engine::UILabel* label = nameLabel.get();
    return label ? label->text() : std::string{};
}

// The selected test comes first because the current weapon normally also lies within the purchased
// count. With 3 weapons purchased, cards 0 to 2 are available, card 3 is purchaseable and card 4
// onwards is locked; if card 1 holds the current weapon, it reads as selected instead.
WeaponState WeaponCard::readMyCurrentState() const {
    const WeaponView* view = weaponView.get();
    const int index = view ? view->getIndexOf(this) : -1;
    if (weaponType == WeaponData::currentWeapon) return WeaponState::Selected;
    if (index < WeaponData::weaponsPurchased) return WeaponState::Available;
    if (index == WeaponData::weaponsPurchased) return WeaponState::Purchaseable;
    return WeaponState::Locked;
}

void WeaponCard::refreshMyState() {
    switch (readMyCurrentState()) {
    case WeaponState::Selected:
        setAsSelected();
        break;
    case WeaponState::Available:
        setAsAvailable();
        break;
    case WeaponState::Purchaseable:
        setAsPurchaseable();
        break;
    default:
        setAsLocked();
        break;
    }
}

// Writes the shared current weapon as well as the look, but neither saves it nor tells the other
// cards. Callers that change the choice do both themselves.
void WeaponCard::setAsSelected() {
    WeaponData::currentWeapon = weaponType;
    apply(WeaponState::Selected, true, true, SELECTED_TEXT);
}

void WeaponCard::setAsAvailable() {
    apply(WeaponState::Available, false, true, "");
}

void WeaponCard::setAsPurchaseable() {
    apply(WeaponState::Purchaseable, false, false, fmt::format("${}", fixedCost));
}

void WeaponCard::setAsLocked() {
    apply(WeaponState::Locked, false, false, "");
}

// Colours and scales need the view and are skipped without it, while the state, price label and
// sweep are still updated.
void WeaponCard::apply(WeaponState _state, bool _selectedLook, bool _ownedColor, const std::string& _cost) {
    currentState = _state;
    if (const WeaponView* view = weaponView.get()) {
        const bool available = _state != WeaponState::Locked;
        if (engine::UILabel* label = nameLabel.get())
            label->setColor(available ? view->textAvailable : view->textUnavailable);
        if (engine::UISprite* bg = background.get())
            bg->setColor(_selectedLook ? view->bgSelected : view->bgUnselected);
        if (engine::MeshRenderer* model = weaponVisual.get()) {
            const engine::Color color = _selectedLook ? view->weaponSelected
                                        : _ownedColor ? view->weaponAvailable
                                                      : view->weaponUnavailable;
            model->material().setColor(color);
            // The scale is worked out from the stored base, not from the model's present scale, so
            // repeated calls do not add up. A base of 0.5 with a selected scale of 1.2 gives 0.6
            // each time.
            const engine::vec3 scale =
                _selectedLook ? view->weaponScaleSelected : view->weaponScaleUnselected;
            model->transform().setLocalScale(scale * defaultScale);
        }
    }
    if (engine::UILabel* cost = costLabel.get()) {
        cost->setText(_cost);
        cost->object().setActive(!_cost.empty());
    }
    if (ParticleSweep* sweep = particleEffects.get()) sweep->setState(_state);
}

void WeaponCard::UI_OnPressed() {
    if (ongoingConfirmationDialog) return;
    playSound("ButtonPress");
    switch (currentState) {
    case WeaponState::Locked:
        effectAudio("ButtonLocked");
        break;
    case WeaponState::Purchaseable:
        if (!CoinModule::checkBalance(fixedCost)) {
            Kelvane::dispatchEvent(PEventObject{PEvent::NoCoins});
        } else {
            effectAudio("ButtonRelease");
            confirmPurchase();
        }
        break;
    case WeaponState::Available:
        effectAudio("ButtonRelease");
        setAsSelected();
        // Raised after setAsSelected(), so the card that was selected before finds the new weapon
        // in place and steps back to available.
        manuallySelectedEvent.raise(this);
        WeaponData::saveWeaponData();
        break;
    default:
        break;
    }
}

void WeaponCard::confirmPurchase() {
    const std::string title = fmt::format(fmt::runtime(CONFIRMATION_TITLE_WITH_PRICE), fixedCost);
    const std::string message =
        fmt::format(fmt::runtime(CONFIRMATION_MESSAGE_NAME_PRICE), getName(), fixedCost);
    // The answer arrives later, so the callback holds a Ref instead of a bare pointer and does
    // nothing if the card is gone by then.
    engine::Ref<WeaponCard> self(this);
    ongoingConfirmationDialog.open(title, message, [self] {
        if (WeaponCard* card = self.get()) card->confirmSelectionSuccessful();
    });
}

void WeaponCard::confirmSelectionSuccessful() {
    // The count must rise before the event is raised. Buying card 1 lifts it from 1 to 2, and only
    // then does locked card 2 read itself as purchaseable.
    purchase();
    setAsSelected();
    WeaponData::saveWeaponData();
    manuallySelectedEvent.raise(this);
}

void WeaponCard::purchase() {
    Kelvane::dispatchEvent(IntPEventObject{PEvent::BoughtItem, fixedCost});
    effectAudio("WeaponUnlock");
    ++WeaponData::weaponsPurchased;
    if (ParticleSweep* sweep = particleEffects.get()) sweep->playUnlockEffect();
}

void WeaponCard::checkAfterManualSelection(WeaponCard* _newSelected) {
    if (_newSelected == this) return;
    // Tests the stored state, which still says selected although WeaponData already names another
    // weapon.
    if (currentState == WeaponState::Selected) {
        setAsAvailable();
    } else if (currentState == WeaponState::Locked && readMyCurrentState() == WeaponState::Purchaseable) {
        setAsPurchaseable();
    }
}

int WeaponCard::compareXPositionAscending(const WeaponCard& _a, const WeaponCard& _b) {
    const float a = _a.transform().position().x, b = _b.transform().position().x;
    return a > b ? 1 : a < b ? -1 : 0;
}

void WeaponCard::describe(engine::Fields& f) {
    f.add("weaponType", weaponType).add("fixedCost", fixedCost).add("weaponView", weaponView);
    f.add("nameLabel", nameLabel).add("costLabel", costLabel).add("background", background);
    f.add("weaponVisual", weaponVisual)
        .add("particleEffects", particleEffects)
        .add("defaultScale", defaultScale);
    f.operation<&WeaponCard::UI_OnPressed>("UI_OnPressed");
}
