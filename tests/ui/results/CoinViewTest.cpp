// The coin counter: the stored balance wins over what was written while hidden, and hiding with
// no counter handed over does nothing.
#include "ui/coinview/CoinView.h"

#include "CoreFixture.h"
#include "core/persistence/SaveManager.h"
#include "engine/widgets/UILabel.h"

using namespace engine;

namespace {

class Counter : public coretest::CoreTest {};

TEST_F(Counter, ShowRewritesTheStoredBalanceOverWhatWasSetWhileHidden) {
    CoinView::hide(); // nothing handed over yet: nothing happens
    EXPECT_FALSE(CoinView::isViewShown());

    Object* o = Object::create("CoinCounter");
    auto* view = o->addComponent<CoinView>();
    view->coinLabel = o->addComponent<UILabel>();
    CoinView::setInstance(view);
    CoinView::hide();
    EXPECT_FALSE(o->activeSelf());
    CoinView::setAmount(120);
    EXPECT_EQ(view->coinLabel->text(), "120");
    SaveManager::saveValue("Coins", 150);
    CoinView::show();
    EXPECT_TRUE(o->activeSelf());
    EXPECT_TRUE(CoinView::isViewShown());
    EXPECT_EQ(view->coinLabel->text(), "150");
    CoinView::setAmount(0);
    EXPECT_EQ(view->coinLabel->text(), "0");

    destroy(o);
    frames(1);
    EXPECT_EQ(CoinView::instance(), nullptr);
    CoinView::hide(); // a gone counter: nothing happens
    EXPECT_TRUE(CoinView::isViewShown());
}

} // namespace
