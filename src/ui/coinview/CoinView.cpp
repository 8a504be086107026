#include "ui/coinview/CoinView.h"

#include "core/persistence/SaveManager.h"
#include "engine/widgets/UILabel.h"

#include <string>

void CoinView::show() {
    s_isViewShown = true;
    // Before the menu root has handed a counter over there is nothing to draw; the flag still
    // says the view is wanted.
    CoinView* view = instance();
    if (!view) return;
    view->object().setActive(true);
    setAmount(SaveManager::loadValueInt("Coins"));
}

void CoinView::hide() {
    CoinView* view = instance();
    if (!view) return;
    s_isViewShown = false;
    view->object().setActive(false);
}

void CoinView::setAmount(int _newTotal) {
    CoinView* view = instance();
    if (view && view->coinLabel) view->coinLabel->setText(std::to_string(_newTotal));
}

void CoinView::onDestroy() {
    if (s_instance.get() == this) s_instance = {};
}

void CoinView::describe(engine::Fields& f) {
    f.add("coinLabel", coinLabel);
}
