/// The rooms tab of the gear shop: a scrolling row of pack buttons, cheapest first, with four
/// locks that hold back the dearer part of the row until 2, 5, 10 and 15 packs are owned.
/// `RoomPackToggleButton` buys a pack or switches an owned one on and off; `RoomPackLock` is one
/// lock. Switching is stored when the row is hidden, a purchase at once.
#pragma once

#include "engine/base/Maths.h"
#include "engine/resources/Template.h"
#include "engine/scene/Component.h"
#include "progression/roompacks/RoomPackData.h"
#include "progression/shop/ShopConfirmation.h"
#include "ui/buttons/WidgetToggleButton.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UIScrollView;
class UISprite;
} // namespace engine

class RoomPackToggleButton : public WidgetToggleButton {
public:
    static constexpr const char* CONFIRMATION_TITLE = "Are you sure?";
    static constexpr const char* CONFIRMATION_MESSAGE_NAME_PRICE =
        "Do you want to buy the {0} for {1} Coins?";
    static constexpr const char* CONFIRMATION_POSITIVE = "BUY";
    static constexpr const char* CONFIRMATION_NEGATIVE = "Cancel";

    /// The open question of any pack button.
    static inline ShopConfirmation ongoingConfirmationDialog;

    engine::Ref<RoomPackData> data;
    engine::Ref<engine::UILabel> m_label;
    engine::Ref<engine::UISprite> m_sprite;
    engine::Ref<engine::UILabel> m_priceLabel;
    engine::Color labelColorOn{1};
    engine::Color labelColorOff{0.5f, 0.5f, 0.5f, 1};

    void setData(RoomPackData* _data);
    RoomPackData* getData() const { return data.get(); }
    void updateToggleState();
    void OnClick() override;
    void confirmPurchase();
    void confirmationPositive();
    /// Nothing calls it.
    void setLabelColors(engine::Color _labelOn, engine::Color _labelOff) {
        labelColorOn = _labelOn;
        labelColorOff = _labelOff;
    }

    void awake() override;
    void describe(engine::Fields& f) override;
};

class RoomPackLock : public engine::Component {
public:
    int HowManyToUnlock = 0;
    int RoomsUnlocked = 0;
    engine::Ref<engine::UILabel> label;
    /// The veil laid over the covered buttons (left pivot, at the first one's left edge) and the
    /// object holding the padlock and the label, set in the veil's middle.
    engine::Ref<engine::UISprite> cover;
    engine::Ref<engine::Object> badge;

    /// Stretches the veil over `_buttons` buttons `_step` apart, the first at the lock's place.
    void coverButtons(int _buttons, float _step);
    void onRoomPackCountChanged(int _count);
    /// Gone once the threshold is reached: with a burst and "Success" unless silent.
    void CheckMyState(bool _isSilent);
    void OnClick();

    void awake() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;

private:
    void showLabel();
};

class RoomPackView : public engine::Component {
public:
    static constexpr std::string_view PREFAB_PATH = "RoompackButton";
    static constexpr std::string_view LOCK_PATH = "RoomLock";
    static constexpr float BUTTON_OFFSET = 150; // units between buttons
    static constexpr engine::vec3 FIRST_BUTTON_POSITION{-300, 0, 0};
    static constexpr engine::vec3 VIEW_SHOWN_POSITION_LOCAL{0, 0, -1500};
    static constexpr engine::vec3 VIEW_HIDDEN_POSITION_LOCAL{0, -4000, -1500};
    /// Locks stand before the buttons this far from the end of the row, opening at these counts.
    static constexpr std::array<int, 4> LOCK_FROM_END{18, 13, 8, 3};
    static constexpr std::array<int, 4> LOCK_THRESHOLDS{2, 5, 10, 15};

    static inline engine::Color labelColorActive{1};
    static inline engine::Color labelColorDisabled{0.5f, 0.5f, 0.5f, 1};

    std::vector<engine::Ref<RoomPackToggleButton>> buttons;
    engine::Ref<engine::UIScrollView> m_scrollPanel;
    std::shared_ptr<engine::Template> RoomLock_prefab;

    static void setColors(engine::Color _labelOn, engine::Color _labelOff);

    std::vector<engine::Ref<RoomPackToggleButton>> createButtons(const std::vector<RoomPackData*>& _data);
    void Show();
    void Hide();
    void loadButtonStates();
    void saveButtonStates();
    const std::vector<engine::Ref<RoomPackToggleButton>>& getButtons() const { return buttons; }
    std::vector<RoomPackLock*> getLocks() const;

    void awake() override;
    void onDestroy() override;

private:
    std::vector<engine::Ref<RoomPackLock>> m_locks;
    bool m_shownOnce = false;
};
