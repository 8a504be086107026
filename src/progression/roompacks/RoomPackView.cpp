/*
 * Builds the shop's row of pack buttons with the locks that cover parts of it, and handles clicks
 * and purchases. A click on an owned pack changes its state in memory only: Hide writes the states
 * of the whole row, and Show reads them back before it refreshes the buttons. A purchase goes
 * through one confirmation dialog shared by the buttons and is saved at once. It also raises the
 * shared count of unlocked packs, to which the locks listen; a lock destroys itself when the count
 * reaches its threshold.
 */
#include "progression/roompacks/RoomPackView.h"

#include "core/controller/Kelvane.h"
#include "engine/audio/AudioManager.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIScrollView.h"
#include "engine/widgets/UISprite.h"
#include "progression/coins/CoinModule.h"
#include "world/effects/EffectLibrary.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace {

std::string upper(std::string text) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void effectAudio(const char* name) {
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, name});
}

} // namespace

// ---- a pack button --------------------------------------------------------------------------

void RoomPackToggleButton::awake() {
    if (!m_label) m_label = getComponentInChildren<engine::UILabel>(true);
    // A button from createButtons gets its pack through setData after it is instantiated, so there
    // may be none yet.
    if (RoomPackData* pack = data.get()) {
        pack->loadState();
        updateToggleState();
    }
}

void RoomPackToggleButton::setData(RoomPackData* _data) {
    data = _data;
    // A null pack is stored, but the old text, price and sprite stay on show.
    if (!_data) return;
    if (engine::UILabel* label = m_label.get()) label->setText(upper(_data->getName()));
    if (engine::UILabel* price = m_priceLabel.get())
        price->setText(fmt::format("${}", _data->getUnlockPrice()));
    if (engine::UISprite* sprite = m_sprite.get()) sprite->setSpriteName(_data->getSpriteName());
    updateToggleState();
}

// The toggle and the label colour tell different things: an Unlocked pack has the toggle off but
// the label in labelColorOn, since it is owned. The price shows only while the pack is Locked.
void RoomPackToggleButton::updateToggleState() {
    const RoomPackData* pack = data.get();
    if (!pack) return;
    const auto state = pack->getState();
    setToggle(state == RoomPackData::RoomPackState::Selected);
    if (engine::UILabel* label = m_label.get())
        label->setColor(state == RoomPackData::RoomPackState::Locked ? labelColorOff : labelColorOn);
    if (engine::UILabel* price = m_priceLabel.get())
        price->object().setActive(state == RoomPackData::RoomPackState::Locked);
}

void RoomPackToggleButton::OnClick() {
    // The dialog is shared, so while it is open clicks on the other pack buttons are ignored too.
    if (ongoingConfirmationDialog) return;
    RoomPackData* pack = data.get();
    if (!pack) return;
    if (engine::AudioManager* audio = engine::AudioManager::instance()) audio->play("ButtonPress");
    using State = RoomPackData::RoomPackState;
    if (pack->getState() != State::Locked) {
        // Not saved here; the new state reaches the store when the row is hidden.
        pack->SetState(pack->getState() == State::Unlocked ? State::Selected : State::Unlocked);
        updateToggleState();
    } else if (CoinModule::checkBalance(pack->getUnlockPrice())) {
        // This only asks: coins and state stay as they are until confirmationPositive runs.
        confirmPurchase();
    } else {
        Kelvane::dispatchEvent(PEventObject{PEvent::NoCoins});
    }
    WidgetToggleButton::OnClick();
}

void RoomPackToggleButton::confirmPurchase() {
    RoomPackData* pack = data.get();
    if (!pack) return;
    // The name is the first argument and the price the second. With fmt::runtime the placeholders
    // are checked only when this line runs, so a message that does not fit them throws here.
    const std::string message = fmt::format(fmt::runtime(CONFIRMATION_MESSAGE_NAME_PRICE),
                                            upper(pack->getLongName()), pack->getUnlockPrice());
    // The callback holds a Ref instead of this, because the button can be destroyed before the
    // player answers; the answer then does nothing.
    engine::Ref<RoomPackToggleButton> self(this);
    ongoingConfirmationDialog.open(
        CONFIRMATION_TITLE, message,
        [self] {
            if (RoomPackToggleButton* button = self.get()) button->confirmationPositive();
        },
        ShopConfirmation::ClearOnBuy::Last);
}

void RoomPackToggleButton::confirmationPositive() {
    RoomPackData* pack = data.get();
    if (!pack) return;
    // A bought pack is switched on straight away. SetState also raises unlockedCountChanged,
    // through which the locks learn of the purchase.
    pack->SetState(RoomPackData::RoomPackState::Selected);
    updateToggleState();
    EffectLibrary::getObject("BuyEffect2", transform().position(), true);
    effectAudio("ItemUnlock");
    // Spending is sent as a negative receipt: a price of 300 goes out as -300.
    Kelvane::dispatchEvent(CoinPEventObject{PEvent::CoinsReceived, -pack->getUnlockPrice(), false});
    // Saved now rather than left to Hide, so that the purchase is kept even if the row is never
    // closed. The state must already be Selected at this point.
    pack->saveState();
}

void RoomPackToggleButton::describe(engine::Fields& f) {
    WidgetToggleButton::describe(f);
    f.add("data", data).add("m_label", m_label).add("m_sprite", m_sprite).add("m_priceLabel", m_priceLabel);
    f.add("labelColorOn", labelColorOn).add("labelColorOff", labelColorOff);
}

// ---- a lock ---------------------------------------------------------------------------------

void RoomPackLock::awake() {
    // The signal reports only later changes, so the present count has to be fetched here.
    RoomsUnlocked = RoomPackData::unlockedCount;
    // Removing first keeps the lock from being registered twice if it wakes again.
    RoomPackData::unlockedCountChanged.remove(this, &RoomPackLock::onRoomPackCountChanged);
    RoomPackData::unlockedCountChanged.add(this, &RoomPackLock::onRoomPackCountChanged);
    showLabel();
}

void RoomPackLock::onDestroy() {
    // The signal is static and outlives the lock, so a handler left behind would be called on a
    // destroyed object.
    RoomPackData::unlockedCountChanged.remove(this, &RoomPackLock::onRoomPackCountChanged);
}

void RoomPackLock::showLabel() {
    // The label shows the whole threshold, not how many are still to go.
    if (engine::UILabel* l = label.get()) l->setText(fmt::format("UNLOCK {} ROOMS", HowManyToUnlock));
}

// Stretches the veil over a run of buttons and centres the badge on it. With a step of 200, three
// buttons and the veil at x = -20, the overhang is 20 and the width 200 * 2 + 40 = 440, which puts
// the badge at 220. A tag 400 wide is then scaled by (440 - 80) / 400 = 0.9.
void RoomPackLock::coverButtons(int _buttons, float _step) {
    engine::UISprite* veil = cover.get();
    if (!veil || _buttons < 1) return;
    // The veil overhangs the first and last button by what it reaches left of the first.
    const float overhang = -veil->transform().localPosition().x;
    const float width = _step * static_cast<float>(_buttons - 1) + 2 * overhang;
    veil->setSize({width, veil->size().y});
    engine::Object* middle = badge.get();
    if (!middle) return;
    engine::vec3 at = middle->transform().localPosition();
    at.x = width * 0.5f;
    middle->transform().setLocalPosition(at);
    // A veil over fewer buttons than the tag is wide for shrinks the tag to fit inside it.
    if (const auto* tag = middle->getComponent<engine::UISprite>(); tag && tag->size().x > 0) {
        // Two overhangs stay free at each end, and the cap of 1 keeps a small tag from being
        // enlarged.
        const float fit = std::min(1.0f, (width - 4 * overhang) / tag->size().x);
        middle->transform().setLocalScale(engine::vec3(fit, fit, 1));
    }
}

void RoomPackLock::onRoomPackCountChanged(int _count) {
    // Stored first, because CheckMyState compares the field. The check is not silent, so a lock
    // that opens through a purchase plays its effect and sound.
    RoomsUnlocked = _count;
    CheckMyState(false);
}

void RoomPackLock::CheckMyState(bool _isSilent) {
    // A lock already being destroyed must not play its effect or be destroyed a second time.
    if (isGoing()) return;
    // Reaching the threshold is enough: with 5 to unlock, a count of 4 only refreshes the label
    // and 5 removes the lock.
    if (RoomsUnlocked < HowManyToUnlock) {
        showLabel();
        return;
    }
    if (!_isSilent) {
        EffectLibrary::getObject("BuyEffect", transform().position(), true);
        effectAudio("Success");
    }
    engine::destroy(&object());
}

void RoomPackLock::OnClick() {
    // A click gives a sound and nothing else; only the count opens a lock.
    effectAudio("ButtonLocked");
}

void RoomPackLock::describe(engine::Fields& f) {
    f.add("HowManyToUnlock", HowManyToUnlock).add("RoomsUnlocked", RoomsUnlocked).add("label", label);
    f.add("cover", cover).add("badge", badge);
    f.operation<&RoomPackLock::OnClick>("OnClick");
}

// ---- the row --------------------------------------------------------------------------------

void RoomPackView::setColors(engine::Color _labelOn, engine::Color _labelOff) {
    // The colours are only kept here; the buttons take them over in loadButtonStates, at the next
    // Show.
    labelColorActive = _labelOn;
    labelColorDisabled = _labelOff;
}

void RoomPackView::awake() {
    // Must be found before createButtons, which hangs the row on the scroll view's object.
    m_scrollPanel = getComponentInChildren<engine::UIScrollView>(true);
    buttons = createButtons(RoomPackData::getData());
}

void RoomPackView::onDestroy() {
    // The dialog is static and would otherwise stay open after the row is gone.
    RoomPackToggleButton::ongoingConfirmationDialog.close();
}

// Works in passes: first the buttons and locks are placed, then each lock is sized, given its
// threshold and checked against the count. Sizing has to wait until the places of all locks are
// known.
std::vector<engine::Ref<RoomPackToggleButton>>
RoomPackView::createButtons(const std::vector<RoomPackData*>& _data) {
    std::vector<engine::Ref<RoomPackToggleButton>> made;
    engine::UIScrollView* scroll = m_scrollPanel.get();
    engine::Object* row = scroll ? &scroll->object() : &object();
    auto buttonPrefab = engine::Template::load(PREFAB_PATH);
    RoomLock_prefab = engine::Template::load(LOCK_PATH);
    const int n = static_cast<int>(_data.size());
    m_locks.clear();
    // Entry i is the column of m_locks[i]; the two are filled together so that their indexes
    // match.
    std::vector<int> lockPlaces;
    for (int j = 0; j < n; ++j) {
        const engine::vec3 position =
            FIRST_BUTTON_POSITION + engine::vec3(BUTTON_OFFSET * static_cast<float>(j), 0, 0);
        // Lock places are counted from the row's end: in a row of 10, an entry of 4 puts a lock at
        // index 6.
        const bool lockHere = std::any_of(LOCK_FROM_END.begin(), LOCK_FROM_END.end(),
                                          [&](int fromEnd) { return j == n - fromEnd; });
        if (lockHere && RoomLock_prefab) {
            engine::Object* lock = RoomLock_prefab->instantiate(row);
            lock->transform().setLocalPosition(position);
            lock->transform().setLocalScale(engine::vec3(1));
            // The drag parts are pointed at this row's scroll view, so that a drag begun on a lock
            // moves the row.
            for (engine::UIDragScrollView* drag :
                 lock->getComponentsInChildren<engine::UIDragScrollView>(true))
                drag->setScrollView(scroll);
            if (RoomPackLock* l = lock->getComponent<RoomPackLock>()) {
                m_locks.emplace_back(l);
                lockPlaces.push_back(j);
            }
        }
        if (!buttonPrefab) continue;
        engine::Object* buttonObject = buttonPrefab->instantiate(row);
        buttonObject->transform().setLocalPosition(position);
        buttonObject->transform().setLocalScale(engine::vec3(1));
        for (engine::UIDragScrollView* drag :
             buttonObject->getComponentsInChildren<engine::UIDragScrollView>(true))
            drag->setScrollView(scroll);
        RoomPackToggleButton* button = buttonObject->getComponent<RoomPackToggleButton>();
        if (!button) continue;
        RoomPackData* pack = _data[static_cast<size_t>(j)];
        button->setData(pack);
        // Named after its pack ("PackGym"), so that each button can be told apart by name.
        if (pack) buttonObject->setName(pack->getFolderName());
        made.emplace_back(button);
    }
    // Each lock covers the buttons from its own place to the next lock's, or to the row's end.
    for (size_t i = 0; i < m_locks.size(); ++i)
        if (RoomPackLock* lock = m_locks[i].get()) {
            // In a row of 10 with locks at 4 and 7, the first covers buttons 4 to 6 and the second
            // 7 to 9.
            const int next = i + 1 < lockPlaces.size() ? lockPlaces[i + 1] : n;
            lock->coverButtons(next - lockPlaces[i], BUTTON_OFFSET);
        }
    // Thresholds go to the locks from left to right, and have to be set before CheckMyState
    // compares them with the count; a lock beyond the list keeps its own.
    for (size_t i = 0; i < m_locks.size() && i < LOCK_THRESHOLDS.size(); ++i)
        if (RoomPackLock* lock = m_locks[i].get()) lock->HowManyToUnlock = LOCK_THRESHOLDS[i];
    // A row built while its scene is still being made wakes its locks later: they are told the
    // count here rather than left to learn it when they wake.
    for (const engine::Ref<RoomPackLock>& lock : m_locks)
        if (RoomPackLock* l = lock.get()) {
            l->RoomsUnlocked = RoomPackData::unlockedCount;
            // Silent, because a lock whose threshold was reached earlier should vanish without
            // effect or sound.
            l->CheckMyState(true);
        }
    return made;
}

std::vector<RoomPackLock*> RoomPackView::getLocks() const {
    std::vector<RoomPackLock*> locks;
    for (const engine::Ref<RoomPackLock>& lock : m_locks)
        if (RoomPackLock* l = lock.get(); l && !l->isGoing()) locks.push_back(l);
    return locks;
}

void RoomPackView::Show() {
    engine::UIScrollView* scroll = m_scrollPanel.get();
    if (scroll) scroll->object().setActive(true);
    transform().setLocalPosition(VIEW_SHOWN_POSITION_LOCAL);
    loadButtonStates();
    // The first time, the row starts at its first pack; later it opens where it was left.
    if (scroll && !m_shownOnce) scroll->resetPosition();
    m_shownOnce = true;
}

void RoomPackView::Hide() {
    // Without this, the next Show would read the old states back and undo the player's switching.
    saveButtonStates();
    if (engine::UIScrollView* scroll = m_scrollPanel.get()) scroll->object().setActive(false);
    transform().setLocalPosition(VIEW_HIDDEN_POSITION_LOCAL);
}

void RoomPackView::loadButtonStates() {
    for (const engine::Ref<RoomPackToggleButton>& ref : buttons) {
        RoomPackToggleButton* button = ref.get();
        if (!button) continue;
        // The stored state replaces the one in memory, and has to be read before updateToggleState
        // shows it.
        if (RoomPackData* pack = button->getData()) pack->loadState();
        button->labelColorOn = labelColorActive;
        button->labelColorOff = labelColorDisabled;
        button->updateToggleState();
    }
}

void RoomPackView::saveButtonStates() {
    // Writes the packs of all living buttons, changed or not; a Locked one is stored as 0 and,
    // having a price, reads back as Locked.
    for (const engine::Ref<RoomPackToggleButton>& ref : buttons)
        if (const RoomPackToggleButton* button = ref.get())
            if (const RoomPackData* pack = button->getData()) pack->saveState();
}
