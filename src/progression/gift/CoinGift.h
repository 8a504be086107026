/// The coin gift over the main menu: a present box that the player taps five times to break open
/// for 20 to 50 coins. While it is open the game is silent until the box breaks, and the back key
/// cannot quit. Only the menu's coin-gift button opens it, and that button shows only while an
/// advert is ready for it; as the game shows no adverts, nothing opens the view in the shipped
/// game.
#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace engine {
class UILabel;
class UIWidget;
} // namespace engine

class CoinGift : public engine::Component {
public:
    static inline engine::Signal<> viewOpenedEvent;
    static inline engine::Signal<> viewClosedEvent;
    static constexpr std::string_view PREFAB_PATH = "Views/CoinGiftView";
    static constexpr int REWARD_MIN = 20;
    static constexpr int REWARD_MAX = 50; // inclusive
    static constexpr int TapsToBreak = 5;
    /// Taps only shake the box this long after the view opens, and after it opens.
    static constexpr float WaitBeforeTaps = 2;
    static constexpr float WaitBeforeDismiss = 1;
    static constexpr float MaxShakeDegrees = 30;

    /// A new view, its coin gift answered; the caller parents and places it. None without the
    /// template.
    static CoinGift* createPrefabInstance();
    /// Fixes the next opening's reward; used once, then drawn afresh.
    static void setFixedRewardAmount(int _rewardAmount) { rewardAmount = _rewardAmount; }
    static int nextReward() { return rewardAmount; }

    /// A tap on the box: it shakes, then breaks a little, opens, or closes the view.
    void UI_GiftTap();

    bool isOpened() const { return opened; }

    void describe(engine::Fields& f) override;
    void awake() override;

private:
    enum class ClickAction { None, Break, Dismiss };

    void clickingBreaksBox();
    void openTheGiftBox();
    void clickingDismissesView();
    void showBox(bool shown);

    static inline int rewardAmount = 0;

    engine::Ref<engine::Object> rootObjectToDestroy;
    engine::Ref<engine::Object> giftBoxObject;
    engine::Ref<engine::UIWidget> giftBoxSprite;
    engine::Ref<engine::UILabel> Prize_label;
    engine::Ref<engine::UILabel> Action_label;
    int giftHP = TapsToBreak;
    engine::vec3 punchScale{0.5f, 0.5f, 0};
    engine::vec3 punchRotation{0, 0, 1};
    float punchSeconds = 0.35f;
    ClickAction clickAction = ClickAction::None;
    bool wasAudioEnabledWhenViewOpened = true;
    bool wasQuittingEnabledWhenShown = false;
    bool opened = false;
};
