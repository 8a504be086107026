/*
 * Keeps the player's coin balance, counts what a round earns and shows both. handleEvent drives
 * it: StartCountdown clears the round's count, addCoins raises it, GameOver moves it into the
 * store, and ExitGame measures the gain as the balance less lastCoinsInResult. A weapon's price
 * waits in spentMoney from ActivateWeapon until EnterGame charges it or another menu event drops
 * it. The texts are built and faded by routines, so events that change the screen stop the running
 * ones before starting their own.
 */
#include "progression/coins/CoinModule.h"

#include "core/controller/Kelvane.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "engine/base/Screen.h"
#include "round/scoring/CurrentWeaponName.h"
#include "toolkit/facade2d/T2D.h"
#include "ui/coinview/CoinView.h"

#include <cstdlib>
#include <string>

namespace {

constexpr float CounterSize = 0.4f;
constexpr float CounterInset = 40; // 2D-layer units from the left edge
constexpr float CounterDrop = 75;  // 2D-layer units from the top edge, under the score
constexpr int CounterRollStep = 2;
constexpr float TextDelay = 1; // after StartCountdown
constexpr float TextFadeSeconds = 0.25f;
constexpr engine::vec3 ResultPosition{320, -17, 0};
constexpr float ResultSize = 0.55f;
constexpr float ResultFirstWait = 0.5f;
constexpr float ResultShowSeconds = 3;
constexpr int ShopRollSteps = 10;
constexpr engine::vec3 FanfarePosition{330, -15, 0};
constexpr float FanfareSize = 0.65f;
constexpr float FanfareSlamSoundDelay = 0.1f; // seconds after the slam starts
constexpr float FanfareSettleSeconds = 0.5f;  // before the closing bounce
constexpr float FanfareOutWait = 1;

int balance() {
    return SaveManager::loadValueInt(DataKeys::COINS);
}

} // namespace

// Holds zero until coinsPositionInGame first runs; that method recomputes it at each call, so a
// changed screen size is picked up.
engine::vec3 CoinModule::COINS_POSITION_INGAME{0};

bool CoinModule::checkBalance(int _price) {
    // Coins promised to a chosen weapon count as gone: with 1000 stored and 300 pending, a price
    // of 700 passes and 701 does not.
    return balance() - spentMoney >= _price;
}

void CoinModule::awake() {
    // Both baselines start at the stored balance, so coins from earlier sessions are not taken for
    // new ones.
    lastCoinsInResult = balance();
    lastCoinsInShop = lastCoinsInResult;
}

engine::vec3 CoinModule::coinsPositionInGame() {
    // The origin is the screen's centre. A width of 1000 at scale factor 1 gives x = -500 + 40 =
    // -460, and an orthographic size of 320 gives y = 320 - 75 = 245.
    return COINS_POSITION_INGAME = {-0.5f * static_cast<float>(engine::Screen::width()) *
                                            Kelvane::screenInverseScaleFactor() +
                                        CounterInset,
                                    Kelvane::orthographicSize2D() - CounterDrop, 0};
}

void CoinModule::handleEvent(const PEventObject& _thisEvent) {
    switch (_thisEvent.m_event) {
    case PEvent::ExitMenu:
    case PEvent::OpenCoinGuyAdvert:
        spentMoney = 0;
        stopRoutines();
        T2D::safeDestroy(resultCoinUIText);
        break;
    case PEvent::EnterMenu:
    case PEvent::EnterTutorial:
        CoinView::hide();
        break;
    case PEvent::EnterShop:
        CoinView::show();
        spentMoney = 0;
        break;
    case PEvent::EnterLevelSelection:
    case PEvent::EnterBoostSelection:
        spentMoney = 0;
        break;
    case PEvent::ExitShop:
    case PEvent::ExitLevelSelection:
    case PEvent::ExitBoostSelection:
        T2D::safeDestroy(shopCoinUIText);
        break;
    case PEvent::EnterGame:
        CoinView::hide();
        lastGameFinishedProperly = false;
        // This event comes back to the SpentCoins case below, which takes the price from the
        // store. The baselines are read after it, so the price is not held against the round: 1000
        // less 300 gives a baseline of 700, and earning 50 then counts as 50, not -250.
        Kelvane::dispatchEvent(IntPEventObject{PEvent::SpentCoins, spentMoney});
        spentMoney = 0;
        lastCoinsInShop = lastCoinsInResult = balance();
        break;
    case PEvent::ExitGame:
        // Also ends a createGameCoins still waiting, which would otherwise put up a counter after
        // the round.
        stopRoutines();
        startRoutine(exitIngame());
        processResult();
        break;
    case PEvent::GameOver:
        // The round's coins reach the store here and nowhere else. This has to happen before
        // ExitGame, where processResult finds the gain by comparing balances.
        SaveManager::addToValue(DataKeys::COINS, currentGameCoins);
        SaveManager::addToValue(DataKeys::TOTAL_COINS_COLLECTED, currentGameCoins);
        lastGameFinishedProperly = true;
        break;
    case PEvent::StartCountdown:
        currentGameCoins = 0;
        stopRoutines();
        if (Kelvane::gameMode() == GameMode::Normal) startRoutine(createGameCoins());
        break;
    case PEvent::ResultLoop:
        stopRoutines();
        if (const auto* loop = _thisEvent.payload<MessagePEventObject>()) {
            if (loop->m_message == "Coins") {
                startRoutine(resultIn(SaveManager::loadValueInt(DataKeys::LAST_GAME_COINS)));
            } else if (loop->m_message == "Score" && resultCoinUIText) {
                resultCoinUIText->fadeOut(0);
            }
        }
        break;
    case PEvent::CoinsReceived:
        if (const auto* coins = _thisEvent.payload<CoinPEventObject>()) receive(*coins);
        break;
    case PEvent::SpentCoins:
        if (const auto* spend = _thisEvent.payload<IntPEventObject>()) coinsSpent(spend->m_int);
        break;
    case PEvent::ResetApplication:
        lastCoinsInResult = 0;
        break;
    case PEvent::BoughtItem:
        if (const auto* bought = _thisEvent.payload<IntPEventObject>()) {
            // A bought item is paid at once, unlike an activated weapon.
            coinsSpent(bought->m_int);
            updateShop(balance());
        }
        break;
    case PEvent::ActivateWeapon:
        if (const auto* weapon = _thisEvent.payload<IntPEventObject>()) {
            // The price is set, not added, so choosing another weapon replaces the earlier one.
            // With 1000 stored and a price of 300 the view shows 700 while the store still holds
            // 1000.
            spentMoney = weapon->m_int;
            updateShop(balance() - spentMoney);
        }
        break;
    default:
        break;
    }
}

// Coins earned in the round go to its running count and wait for GameOver; others, including the
// negative amounts of boost prices, change the store right away.
void CoinModule::receive(const CoinPEventObject& _coins) {
    if (_coins.isInGameEarnedCoin) {
        addCoins(_coins.coinCount);
    } else {
        // Coins from outside the round (a daily word finished mid-round) move the baseline
        // too, so they never count as the round's.
        lastCoinsInResult = SaveManager::sumWithin(lastCoinsInResult, _coins.coinCount);
        SaveManager::addToValue(DataKeys::COINS, _coins.coinCount);
    }
    updateShop(balance());
}

void CoinModule::coinsSpent(int _amount) {
    // The balance stops at zero: spending 300 out of 200 saves 0. The amount is widened before it
    // is negated, because the lowest int has no positive counterpart.
    if (SaveManager::sumWithin(balance(), -int64_t{_amount}) <= 0) {
        SaveManager::saveValue(DataKeys::COINS, 0);
    } else {
        SaveManager::subtractFromValue(DataKeys::COINS, _amount);
    }
}

void CoinModule::addCoins(int _addition) {
    T2DString* text = gameCoinText.get();
    // The count depends on the counter text, which createGameCoins makes one second after the
    // countdown in normal mode; without it the addition is ignored.
    if (!text) return;
    currentGameCoins = SaveManager::sumWithin(currentGameCoins, _addition);
    // A roll still running is stopped so that two do not write to the same text. Adding 5 to 10
    // then rolls from 10 to 15.
    text->stopRoutines();
    text->startRoutine(text->rollUpNumberCoroutine(currentGameCoins - _addition, currentGameCoins,
                                                   CounterRollStep, "$", false, PEvent::None));
}

void CoinModule::updateShop(int _newCoins) {
    CoinView::setAmount(_newCoins);
    if (T2DString* text = shopCoinUIText.get()) {
        text->setText(std::to_string(_newCoins));
        text->stopRoutines();
        // A tenth of the change per step: going from 1000 to 700 gives 300 / 10 = 30.
        const int step = std::abs(_newCoins - lastCoinsInShop) / ShopRollSteps;
        text->rollNumber(lastCoinsInShop, _newCoins, step, "", true, PEvent::None);
        lastCoinsInShop = _newCoins;
    }
}

void CoinModule::processResult() {
    // With a baseline of 1000, a finished round that put 50 into the store gives 50. A round left
    // before GameOver stored nothing and sends no NewCoins event.
    newCoins = SaveManager::sumWithin(balance(), -int64_t{lastCoinsInResult});
    if (lastGameFinishedProperly)
        Kelvane::dispatchEvent(
            PostGamePEventObject{PEvent::NewCoins, static_cast<int32_t>(newCoins), CurrentWeaponName::get()});
    if (newCoins >= RichRoundCoins)
        Kelvane::dispatchEvent(IntPEventObject{PEvent::FanfareParameter, CoinFanfareLevel});
    // Moved up after the gain is taken, so the same coins are not counted again next time.
    lastCoinsInResult = balance();
    SaveManager::saveValue(DataKeys::LAST_GAME_COINS, newCoins);
}

engine::Routine CoinModule::createGameCoins() {
    co_await engine::seconds(TextDelay);
    T2D::safeDestroy(gameCoinText);
    gameCoinText = T2D::createString("$0", coinsPositionInGame(), CounterSize, FAlign::LEFT, FAlign::TOP,
                                     FontColor::Gold);
    if (T2DString* text = gameCoinText.get()) text->bounceOnceFast(0);
}

engine::Routine CoinModule::exitIngame() {
    if (!gameCoinText) co_return;
    gameCoinText->fadeOut(0);
    // The text has to outlive its fade, so it is destroyed after the fade's length.
    co_await engine::seconds(TextFadeSeconds);
    T2D::safeDestroy(gameCoinText);
}

engine::Routine CoinModule::resultIn(int _result) {
    co_await engine::seconds(ResultFirstWait);
    T2D::safeDestroy(resultCoinUIText);
    resultCoinUIText = T2D::createString("$" + std::to_string(_result), ResultPosition, ResultSize,
                                         FAlign::CENTER, FAlign::CENTER, FontColor::Gold);
    if (T2DString* text = resultCoinUIText.get()) text->fadeIn(0);
    co_await engine::seconds(ResultShowSeconds);
    // This comes back to handleEvent, which stops the routines, this one included, and fades the
    // text. It therefore has to stay the last step.
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::ResultLoop, "Score"});
}

void CoinModule::createShop() {
    // The shop shows its balance through the coin counter view; it has no text of its own.
}

engine::Routine CoinModule::fanfareIn(int _result) {
    if (Kelvane::gameMode() != GameMode::Car) {
        T2D::safeDestroy(resultCoinUIText);
        resultCoinUIText = T2D::createString("$" + std::to_string(_result), FanfarePosition, FanfareSize,
                                             FAlign::CENTER, FAlign::CENTER, FontColor::Gold);
        if (T2DString* text = resultCoinUIText.get()) text->slamInScreen();
        dispatchDelayedEvent(FanfareSlamSoundDelay, MessagePEventObject{PEvent::EffectAudio, "SlamInScreen"});
        co_await engine::seconds(FanfareSettleSeconds);
        // Looked up again after the wait, since leaving the menu can destroy the text in the
        // meantime.
        if (T2DString* text = resultCoinUIText.get()) text->bounceOnceFast(0);
    }
    // Sent in car mode too, where no text is shown and no wait comes before it.
    Kelvane::dispatchEvent(PEventObject{PEvent::StopUpdatingCoins});
}

engine::Routine CoinModule::fanfareOut() {
    co_await engine::seconds(FanfareOutWait);
    if (T2DString* text = resultCoinUIText.get()) text->fadeOut(0);
    co_await engine::seconds(TextFadeSeconds);
    T2D::safeDestroy(resultCoinUIText);
}
