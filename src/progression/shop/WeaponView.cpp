/*
 * Creates the weapon list, shows and hides it together with its cards, and decides whether the row
 * scrolls. The order of weaponCards is also the purchase order: cards ask for their index here and
 * compare it with the purchase count. The scrolling setup waits for the first show() that leaves
 * the view active in the hierarchy.
 */
#include "progression/shop/WeaponView.h"

#include "core/resources/ResourcesHelper.h"
#include "engine/base/Screen.h"
#include "engine/scene/World.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIScrollView.h"
#include "progression/shop/GearShopCanvas.h"
#include "progression/shop/WeaponCard.h"

#include <algorithm>

WeaponView* WeaponView::createPrefabInstance() {
    // Before the shop's canvas has started this is none; the canvas then adopts the view.
    engine::Object* canvas = GearShopCanvas::instance() ? GearShopCanvas::host() : nullptr;
    auto prefab = engine::Template::load(PREFAB_PATH);
    if (!prefab) return nullptr;
    engine::Object* view = prefab->instantiate(canvas);
    view->transform().setLocalPosition(engine::vec3(0));
    view->transform().setLocalScale(engine::vec3(1));
    return view->getComponent<WeaponView>();
}

// The dialog is static and would otherwise stay open after the view that asked the question is
// gone.
void WeaponView::onDestroy() {
    WeaponCard::ongoingConfirmationDialog.close();
}

void WeaponView::show() {
    for (WeaponCard* card : getWeaponCards())
        card->show();
    object().setActive(true);
    // Not at the view's creation hook: that runs before the cards below it count as active, when
    // the row would measure as empty, fit, and never scroll.
    if (!m_scrollingSetUp && object().activeInHierarchy()) {
        // Set before the call, so the setup is tried once only, even when it finds no scroll view
        // or panel.
        m_scrollingSetUp = true;
        setUpScrolling();
    }
}

void WeaponView::hide() {
    for (WeaponCard* card : getWeaponCards())
        card->hide();
    object().setActive(false);
}

// Empty entries keep their slot, so the other indices do not shift. getWeaponCards() drops them,
// so a position in its result may differ from this index.
int WeaponView::getIndexOf(const WeaponCard* _card) const {
    for (size_t i = 0; i < weaponCards.size(); ++i)
        if (weaponCards[i].get() == _card) return static_cast<int>(i);
    return -1;
}

std::vector<WeaponCard*> WeaponView::getWeaponCards() const {
    std::vector<WeaponCard*> cards;
    for (const engine::Ref<WeaponCard>& card : weaponCards)
        if (WeaponCard* c = card.get()) cards.push_back(c);
    return cards;
}

void WeaponView::setUpScrolling() {
    engine::UIScrollView* scroll = scrollView.get();
    if (!scroll) return;
    const engine::UIPanel* panel = scroll->panel();
    if (!panel) panel = getComponent<engine::UIPanel>();
    if (!panel) return;
    const engine::vec4 clip = panel->clipRegion(); // centre x, centre y, width, height
    // A clip width of 0 or less falls back to the full screen width on either side of the centre.
    const float half = clip.z > 0 ? clip.z * 0.5f : static_cast<float>(engine::Screen::width());
    const auto [low, high] = scroll->contentBounds();
    // With the clip centred on 0 and 600 wide, half is 300: content from -280 to 280 fits and
    // dragging is turned off, while content from -300 to 900 is anchored at its left end.
    if (low.x >= clip.x - half && high.x <= clip.x + half) {
        scroll->setEnabled(false);
    } else {
        scroll->setContentPivot(engine::UIPivot::Left);
        scroll->resetPosition();
    }
}

void WeaponView::describe(engine::Fields& f) {
    f.add("bgSelected", bgSelected).add("bgUnselected", bgUnselected);
    f.add("textAvailable", textAvailable).add("textUnavailable", textUnavailable);
    f.add("weaponSelected", weaponSelected).add("weaponAvailable", weaponAvailable);
    f.add("weaponUnavailable", weaponUnavailable).add("weaponScaleUnselected", weaponScaleUnselected);
    f.add("weaponScaleSelected", weaponScaleSelected)
        .add("scrollView", scrollView)
        .add("weaponCards", weaponCards);
}
