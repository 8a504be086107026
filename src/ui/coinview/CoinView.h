/// The coin balance shown in the shop and over the missions view. The menu root hands the
/// counter over at creation; the coin module shows, hides and updates it through the statics.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class UILabel;
}

class CoinView : public engine::Component {
public:
    /// Marks the view shown, activates the counter and writes the stored "Coins" into it.
    static void show();
    /// Marks the view hidden and deactivates the counter; nothing without a counter.
    static void hide();
    /// Writes the balance, whether the counter shows or not.
    static void setAmount(int _newTotal);

    static CoinView* instance() { return s_instance.get(); }
    /// Called by the menu root at its creation.
    static void setInstance(CoinView* view) { s_instance = engine::Ref<CoinView>(view); }
    static bool isViewShown() { return s_isViewShown; }

    engine::Ref<engine::UILabel> coinLabel;

    void onDestroy() override;
    void describe(engine::Fields& f) override;

private:
    static inline engine::Ref<CoinView> s_instance;
    static inline bool s_isViewShown = false;
};
