/*
 * Runs the present-box view as a small state machine in which clickAction decides what a tap does:
 * nothing, break the box, or dismiss the view. Opening silences the game and blocks the back key,
 * and a timer then arms breaking. The last breaking tap pays the coins and starts a second timer,
 * which arms dismissal. What awake finds switched on is remembered in two flags, so that opening
 * the box and closing the view restore just that. The reward is static, so it belongs to the next
 * box opened rather than to one view.
 */
#include "progression/gift/CoinGift.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "core/resources/ResourcesHelper.h"
#include "core/timing/Timer.h"
#include "engine/audio/AudioManager.h"
#include "engine/base/Random.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIWidget.h"
#include "services/ads/VarnoAdManager.h"
#include "toolkit/facade3d/T3D.h"
#include "ui/back/QuitConfirmation.h"
#include "world/effects/EffectLibrary.h"

#include <string>

namespace {

constexpr std::string_view CoinRain = "CoinRain";
constexpr std::string_view OpeningEffect = "BuyEffect";
constexpr const char* OpeningSound = "CoinsReceived";
constexpr const char* OpenedText = "NICE!";

void setGlobalVolume(float volume) {
    if (engine::AudioManager* audio = engine::AudioManager::instance()) audio->setGlobalVolume(volume);
}

} // namespace

CoinGift* CoinGift::createPrefabInstance() {
    return ResourcesHelper::InstantiateGetComponent<CoinGift>(PREFAB_PATH);
}

void CoinGift::describe(engine::Fields& f) {
    f.add("rootObjectToDestroy", rootObjectToDestroy).add("giftBoxObject", giftBoxObject);
    f.add("giftBoxSprite", giftBoxSprite).add("Prize_label", Prize_label).add("Action_label", Action_label);
    f.operation<&CoinGift::UI_GiftTap>("UI_GiftTap");
}

void CoinGift::awake() {
    viewOpenedEvent.raise();
    wasQuittingEnabledWhenShown = QuitConfirmation::isQuitEnabled();
    if (wasQuittingEnabledWhenShown) QuitConfirmation::disableQuittingWithBackButton();
    wasAudioEnabledWhenViewOpened = !SaveManager::loadValueBool(DataKeys::AUDIO_MUTED);
    // The same flag guards the restore in openTheGiftBox, so a player who had muted the game does
    // not get sound back from a gift.
    if (wasAudioEnabledWhenViewOpened) setGlobalVolume(0);
    // The upper bound of range is excluded, hence the + 1 for 20 to 50. An amount of 1 or more,
    // set beforehand or left by a view that was never opened, is kept.
    if (rewardAmount < 1) rewardAmount = engine::Random::range(REWARD_MIN, REWARD_MAX + 1);
    showBox(false);
    // With advertising off (as shipped) the ad manager shows nothing.
    VarnoAdManager::show(AdPlacement::CoinGift, AdDisplayResult::NormalShown);
    giftHP = TapsToBreak;
    // The timer may outlast the view, so it holds a Ref and checks it instead of capturing this.
    engine::Ref<CoinGift> self(this);
    Timer::doThisAndSelfDestruct(WaitBeforeTaps, [self] {
        CoinGift* gift = self.get();
        if (!gift || gift->opened) return;
        gift->showBox(true);
        gift->clickAction = ClickAction::Break;
        VarnoAdManager::cacheInterstitials(AdPlacement::CoinGift);
    });
}

void CoinGift::showBox(bool shown) {
    if (engine::UIWidget* sprite = giftBoxSprite.get()) sprite->setEnabled(shown);
    for (const auto& label : {Prize_label, Action_label})
        if (engine::UILabel* text = label.get()) text->setEnabled(shown);
}

void CoinGift::UI_GiftTap() {
    // Once opened, the box is inactive: the dismissing tap skips the shake but still reaches the
    // switch below.
    if (engine::Object* box = giftBoxObject.get(); box && box->activeInHierarchy()) {
        punchRotation.z = engine::Random::range(-MaxShakeDegrees, MaxShakeDegrees);
        engine::Tween::punchScale(*box, punchScale, punchSeconds);
        engine::Tween::punchRotation(*box, punchRotation, punchSeconds);
    }
    switch (clickAction) {
    case ClickAction::Break:
        clickingBreaksBox();
        break;
    case ClickAction::Dismiss:
        clickingDismissesView();
        break;
    case ClickAction::None:
        break;
    }
}

void CoinGift::clickingBreaksBox() {
    // From 5, four taps leave 1 and the fifth reaches 0.
    if (--giftHP <= 0) openTheGiftBox();
}

void CoinGift::openTheGiftBox() {
    // Must come before the sound event below, which would otherwise play at volume 0.
    if (wasAudioEnabledWhenViewOpened) setGlobalVolume(1);
    // Cleared at once, so that further quick taps cannot open the box and pay again.
    clickAction = ClickAction::None;
    opened = true;
    T3D::instantiate(CoinRain);
    engine::Object* box = giftBoxObject.get();
    if (box) EffectLibrary::getObject(OpeningEffect, box->transform().position(), true);
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, OpeningSound});
    if (box) box->setActive(false);
    Kelvane::dispatchEvent(CoinPEventObject{PEvent::CoinsReceived, rewardAmount, false});
    T3D::instantiate(CoinRain);
    if (engine::UILabel* prize = Prize_label.get()) {
        prize->setText("$" + std::to_string(rewardAmount));
        prize->setEnabled(true);
        prize->object().setActive(true);
    }
    if (engine::UILabel* action = Action_label.get()) {
        action->setText(OpenedText);
        action->setEnabled(true);
    }
    // Only after the event and the label have used the amount; zero makes the next awake draw a
    // new one.
    rewardAmount = 0;
    engine::Ref<CoinGift> self(this);
    Timer::doThisAndSelfDestruct(WaitBeforeDismiss, [self] {
        if (CoinGift* gift = self.get()) gift->clickAction = ClickAction::Dismiss;
    });
}

void CoinGift::clickingDismissesView() {
    clickAction = ClickAction::None;
    viewClosedEvent.raise();
    if (wasQuittingEnabledWhenShown) QuitConfirmation::enableQuittingWithBackButton();
    engine::destroy(rootObjectToDestroy.get() ? rootObjectToDestroy.get() : &object());
}
