/*
 * Links the tab buttons, the bar and the title line through one static signal,
 * `manuallySelectedEvent`. A press marks the tab as selected and raises the signal with its state.
 * Each tab that has woken hears it and drops its highlight if the state is not its own, while the
 * bar, between `show` and `hide`, turns the state into a title. The title line keeps a persistent
 * text, to which a transient one falls back after its delay.
 */
#include "progression/shop/GearShopTabs.h"

#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"

// ---- the title ------------------------------------------------------------------------------

void GearShopSharedTitle::setPersistentTitle(const std::string& _title) {
    stopRoutines();
    persistentTitle = _title;
    showTitle(_title);
}

void GearShopSharedTitle::setTransientTitle(const std::string& _title) {
    // A reset still pending from an earlier transient title would cut this one short: with a
    // second title 1.0 s after the first, it would be gone after 0.2 s instead of 1.2 s.
    stopRoutines();
    showTitle(_title);
    // `persistentTitle` is left untouched above, so the reset still knows which text to bring
    // back.
    startRoutine(resetPersistentTitleAfterDelay(TRANSIENT_TITLE_DURATION));
}

engine::Routine GearShopSharedTitle::resetPersistentTitleAfterDelay(float _delay) {
    co_await engine::seconds(_delay);
    setPersistentTitle(persistentTitle);
}

void GearShopSharedTitle::showTitle(const std::string& _title) {
    if (engine::UILabel* l = label.get()) l->setText(_title);
}

std::string GearShopSharedTitle::shownTitle() const {
    const engine::UILabel* l = label.get();
    return l ? l->text() : std::string{};
}

void GearShopSharedTitle::describe(engine::Fields& f) {
    f.add("label", label).add("persistentTitle", persistentTitle);
}

// ---- a tab ----------------------------------------------------------------------------------

void GearTabToggle::awake() {
    // Removing first keeps a single subscription even if `awake` runs again.
    manuallySelectedEvent.remove(this, &GearTabToggle::globalStateCheck);
    manuallySelectedEvent.add(this, &GearTabToggle::globalStateCheck);
    paint();
}

void GearTabToggle::onDestroy() {
    // The signal is static and outlives the tab, so the handler has to go with it.
    manuallySelectedEvent.remove(this, &GearTabToggle::globalStateCheck);
}

void GearTabToggle::UI_OnPress() {
    if (!isSelected) setAsSelected(true);
}

void GearTabToggle::setAsSelected(bool _isCalledInternally) {
    if (isSelected) return;
    isSelected = true;
    paint();
    // Raised last, so listeners find this tab already selected. The tab hears its own event too
    // and stays lit, because the state matches.
    if (_isCalledInternally) manuallySelectedEvent.raise(shopState);
}

void GearTabToggle::setAsUnselected() {
    if (!isSelected) return;
    isSelected = false;
    paint();
}

// Only one tab stays lit because each has its own `shopState`; two tabs sharing a state would not
// unselect each other.
void GearTabToggle::globalStateCheck(ShopState _newlySelectedState) {
    if (_newlySelectedState != shopState) setAsUnselected();
}

void GearTabToggle::paint() {
    if (engine::UILabel* l = label.get()) l->setColor(isSelected ? labelColorOn : labelColorOff);
    if (engine::UISprite* s = BG_Sprite.get()) s->setColor(isSelected ? BGColorOn : BGColorOff);
}

void GearTabToggle::describe(engine::Fields& f) {
    f.add("shopState", shopState).add("label", label).add("BG_Sprite", BG_Sprite);
    f.add("labelColorOn", labelColorOn).add("labelColorOff", labelColorOff);
    f.add("BGColorOn", BGColorOn).add("BGColorOff", BGColorOff);
    f.operation<&GearTabToggle::UI_OnPress>("UI_OnPress");
}

// ---- the bar --------------------------------------------------------------------------------

void GearShopTabs::awake() {
    instance = this;
}

void GearShopTabs::onDestroy() {
    GearTabToggle::manuallySelectedEvent.remove(this, &GearShopTabs::setPersistentTitleByView);
    // Another bar may have taken over `instance` by now; only the current holder clears it.
    if (instance.get() == this) instance = nullptr;
}

std::string_view GearShopTabs::titleOf(ShopState _state) {
    switch (_state) {
    case ShopState::Weapons:
        return "WEAPONS";
    case ShopState::Upgrades:
        return "UPGRADES";
    case ShopState::Accessories:
        return "OUTFITS";
    case ShopState::RoomPacks:
        return "ROOMS";
    default:
        return {};
    }
}

// Starts listening and turns the bar on, but picks no tab and sets no title: that is left to
// `forceSetSelected` and the title setters.
void GearShopTabs::show() {
    GearTabToggle::manuallySelectedEvent.remove(this, &GearShopTabs::setPersistentTitleByView);
    GearTabToggle::manuallySelectedEvent.add(this, &GearShopTabs::setPersistentTitleByView);
    object().setActive(true);
}

void GearShopTabs::hide() {
    GearTabToggle::manuallySelectedEvent.remove(this, &GearShopTabs::setPersistentTitleByView);
    object().setActive(false);
}

void GearShopTabs::setPersistentTitleByView(ShopState _selectedView) {
    const std::string_view title = titleOf(_selectedView);
    // A state without a name, such as `DEFAULT`, leaves the title on show as it is.
    if (!title.empty()) setViewTitlePersistent(std::string(title));
}

void GearShopTabs::setViewTitlePersistent(const std::string& _title) {
    if (GearShopSharedTitle* title = viewTitle.get()) title->setPersistentTitle(_title);
}

void GearShopTabs::setViewTitleTemporary(const std::string& _title) {
    if (GearShopSharedTitle* title = viewTitle.get()) title->setTransientTitle(_title);
}

GearTabToggle* GearShopTabs::tabOf(ShopState _state) const {
    switch (_state) {
    case ShopState::Weapons:
        return weaponsTab.get();
    case ShopState::Upgrades:
        return upgradesTab.get();
    case ShopState::Accessories:
        return outfitsTab.get();
    case ShopState::RoomPacks:
        return roomsTab.get();
    default:
        return nullptr;
    }
}

// Lights the tab without raising the event, so the other tabs keep their highlight and the title
// does not change. `DEFAULT` and an unset tab reference do nothing.
void GearShopTabs::forceSetSelected(ShopState _state) {
    if (GearTabToggle* tab = tabOf(_state)) tab->setAsSelected(false);
}

void GearShopTabs::describe(engine::Fields& f) {
    f.add("viewTitle", viewTitle).add("weaponsTab", weaponsTab).add("upgradesTab", upgradesTab);
    f.add("outfitsTab", outfitsTab).add("roomsTab", roomsTab);
}
