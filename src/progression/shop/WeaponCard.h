/// One weapon of the shop's list: its model, name and price, in one of four states (locked,
/// buyable next, owned, chosen). A press chooses an owned weapon or asks to buy the next one.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "progression/shop/ShopConfirmation.h"
#include "progression/shop/WeaponState.h"
#include "round/weapons/WeaponType.h"

#include <string>

namespace engine {
class MeshRenderer;
class UILabel;
class UISprite;
} // namespace engine
class ParticleSweep;
class WeaponView;

class WeaponCard : public engine::Component {
public:
    static constexpr const char* CONFIRMATION_TITLE_WITH_PRICE = "Buy for {0} Coins?";
    static constexpr const char* CONFIRMATION_MESSAGE_NAME_PRICE =
        "Do you want to buy the {0} for {1} Coins?";
    static constexpr const char* SELECTED_TEXT = "SELECTED";

    /// Raised when the player chooses or buys a weapon.
    static inline engine::Signal<WeaponCard*> manuallySelectedEvent;
    /// The open buy question of any weapon card.
    static inline ShopConfirmation ongoingConfirmationDialog;

    WeaponType weaponType = WeaponType::DEFAULT;
    int fixedCost = 0; // coins
    engine::Ref<WeaponView> weaponView;
    engine::Ref<engine::UILabel> nameLabel;
    engine::Ref<engine::UILabel> costLabel;
    engine::Ref<engine::UISprite> background;
    engine::Ref<engine::MeshRenderer> weaponVisual;
    engine::Ref<ParticleSweep> particleEffects;
    WeaponState currentState = WeaponState::DEFAULT;
    /// The model's base scale; 0 takes the model's own local x scale at creation.
    float defaultScale = 0;

    void show();
    void hide();
    std::string getName() const;
    WeaponType getWeaponType() const { return weaponType; }

    WeaponState readMyCurrentState() const;
    void refreshMyState();
    void setAsSelected();
    void setAsAvailable();
    void setAsPurchaseable();
    void setAsLocked();

    void UI_OnPressed();
    void confirmPurchase();
    void confirmSelectionSuccessful();
    void purchase();
    void checkAfterManualSelection(WeaponCard* _newSelected);

    /// Orders two cards by the world x of their objects; nothing uses it.
    static int compareXPositionAscending(const WeaponCard& _a, const WeaponCard& _b);

    void awake() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;

private:
    void apply(WeaponState _state, bool _selectedLook, bool _ownedColor, const std::string& _cost);
};
