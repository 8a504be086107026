/// One outfit's card on the gear shop's outfits tab: wears an owned outfit at a tap, and offers a
/// locked one for its price (a "BUY" / "Cancel" question) when the coins cover it. While that
/// question is open every outfit card ignores taps.
#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "progression/outfits/CharacterOutfit.h"

#include <string>

namespace engine {
class UILabel;
class UISprite;
class UIWidget;
} // namespace engine
class VarnoDialog;

class OutfitPlayerCard : public engine::Component {
public:
    static inline engine::Signal<OutfitPlayerCard*> outfitCardManuallySelectedEvent;
    static constexpr const char* BuyLabel = "BUY";
    static constexpr const char* CancelLabel = "Cancel";
    static constexpr const char* PressSound = "ButtonPress";
    static constexpr const char* UnlockSound = "ItemUnlock";
    static constexpr const char* UnlockEffect = "BuyEffect2";

    /// The open purchase question, if any.
    static VarnoDialog* ongoingConfirmationDialog();

    /// A tap (bound to the card's click).
    void onPressed();
    void setAsCurrentSelected();
    void setAsUnselected();
    void setAsLocked();
    bool isUnlocked() const;

    CharacterOutfit getOutfit() const { return outfit; }
    const std::string& outfitName() const { return m_outfitName; }
    int outfitCost() const { return m_outfitCost; }

    void describe(engine::Fields& f) override;
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void cardSelectedHandler(OutfitPlayerCard* selectedCard);
    void onPurchaseConfirmed();
    void onPurchaseCancelled();
    void forgetDialog();
    void showCost(bool shown);

    CharacterOutfit outfit = CharacterOutfit::Nerd;
    int fixedCost = 0;
    engine::Ref<engine::UILabel> nameLabel;
    engine::Ref<engine::UILabel> costLabel;
    engine::Ref<engine::UISprite> CardSprite;
    engine::Ref<engine::UIWidget> CardBG;
    engine::Color Color_BG_Off{0.8f, 0.8f, 0.8f, 1};
    engine::Color Color_BG_On{1, 1, 1, 1};
    std::string m_outfitName;
    int m_outfitCost = 0;
};
