/// The gear shop's tab bar and the title line above the tab views. `GearShopTabs` holds the four
/// tab buttons (`GearTabToggle`) and the shared title (`GearShopSharedTitle`), which shows the
/// tab's name, or for 1.2 s the name of a weapon or outfit just chosen.
#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "progression/shop/ShopState.h"

#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

class GearShopSharedTitle : public engine::Component {
public:
    static constexpr float TRANSIENT_TITLE_DURATION = 1.2f; // seconds

    engine::Ref<engine::UILabel> label;
    std::string persistentTitle;

    void setPersistentTitle(const std::string& _title);
    void setTransientTitle(const std::string& _title);
    /// The text on show.
    std::string shownTitle() const;

    void describe(engine::Fields& f) override;

private:
    engine::Routine resetPersistentTitleAfterDelay(float _delay);
    void showTitle(const std::string& _title);
};

class GearTabToggle : public engine::Component {
public:
    /// Raised with the tab's state when the player selects a tab.
    static inline engine::Signal<ShopState> manuallySelectedEvent;

    ShopState shopState = ShopState::DEFAULT;
    engine::Ref<engine::UILabel> label;
    engine::Ref<engine::UISprite> BG_Sprite;
    engine::Color labelColorOn{1};
    engine::Color labelColorOff{0.6f, 0.6f, 0.6f, 1};
    engine::Color BGColorOn{1};
    engine::Color BGColorOff{0.6f, 0.6f, 0.6f, 1};
    bool isSelected = false;

    void UI_OnPress();
    /// Selects the tab; only a call from the tab itself (true) raises the event.
    void setAsSelected(bool _isCalledInternally);
    void setAsUnselected();
    void globalStateCheck(ShopState _newlySelectedState);

    void awake() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;

private:
    void paint();
};

class GearShopTabs : public engine::Component {
public:
    static inline engine::Ref<GearShopTabs> instance;

    engine::Ref<GearShopSharedTitle> viewTitle;
    engine::Ref<GearTabToggle> weaponsTab;
    engine::Ref<GearTabToggle> upgradesTab;
    engine::Ref<GearTabToggle> outfitsTab;
    engine::Ref<GearTabToggle> roomsTab;

    /// The tab's title as the bar shows it; none for `DEFAULT`.
    static std::string_view titleOf(ShopState _state);

    void show();
    void hide();
    void setPersistentTitleByView(ShopState _selectedView);
    void setViewTitlePersistent(const std::string& _title);
    void setViewTitleTemporary(const std::string& _title);
    void forceSetSelected(ShopState _state);
    GearTabToggle* tabOf(ShopState _state) const;

    void awake() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;
};
