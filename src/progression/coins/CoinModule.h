/// The coin balance: the one writer of "Coins", "TotalCoins" and "LastCoins". Others change the
/// balance only through bus events (CoinsReceived, BoughtItem, SpentCoins) and ask
/// `checkBalance` before buying. Coins picked up in a round are counted on screen and reach the
/// balance only when the round ends by the clock (GameOver); a round left early banks nothing.
/// It also reports the round's coins afterwards and shows the coin half of the menu's result
/// loop.
#pragma once

#include "core/modules/AbstractModule.h"
#include "core/persistence/Constants.h"
#include "engine/base/Maths.h"
#include "engine/scene/Ref.h"
#include "toolkit/strings/T2DString.h"

class CoinModule : public AbstractModule {
public:
    /// The 2D-layer point of the in-round counter: 40 in from the left edge, 75 down. Taken
    /// from the screen figures when the counter is made, as the 2D camera is sized late.
    static engine::vec3 COINS_POSITION_INGAME;
    static engine::vec3 coinsPositionInGame();
    /// A spend recorded by ActivateWeapon and charged at the next round start.
    static inline int spentMoney = 0;
    /// Round coins from this many on ask the fanfare for its coin level.
    static constexpr int RichRoundCoins = Constants::RICH_VALUE;
    static constexpr int CoinFanfareLevel = Constants::FANFARE_INT_COINS;

    /// True when the balance, less any pending spend, covers `_price`.
    static bool checkBalance(int _price);

    void awake() override;
    void handleEvent(const PEventObject& _thisEvent) override;

    /// Counts a round coin on the counter; lost while the counter is not shown.
    void addCoins(int _addition);
    /// Shows `_newCoins` as the balance wherever a balance is shown.
    void updateShop(int _newCoins);

    /// Would make the shop's own coin text; the shop uses the coin counter view, so it makes
    /// nothing.
    void createShop();
    /// Slams the round's coins in as a fanfare label (not in Car mode), then stops the coin
    /// count. Nothing in the shipped game starts it.
    engine::Routine fanfareIn(int _result);
    /// Fades the fanfare label out after a second and removes it. Nothing starts it.
    engine::Routine fanfareOut();

    int roundCoins() const { return currentGameCoins; }

private:
    void receive(const CoinPEventObject& _coins);
    /// Subtracts a spend; the balance never goes below 0 this way.
    void coinsSpent(int _amount);
    /// The round's banked coins, reported and remembered as "LastCoins".
    void processResult();
    engine::Routine createGameCoins();
    engine::Routine exitIngame();
    engine::Routine resultIn(int _result);

    engine::Ref<T2DString> gameCoinText;
    engine::Ref<T2DString> resultCoinUIText;
    /// The shop's own coin text; the shop shows its balance through the coin counter view
    /// instead, so nothing makes this one.
    engine::Ref<T2DString> shopCoinUIText;
    int lastCoinsInResult = 0;
    int lastCoinsInShop = 0;
    int newCoins = 0;
    int currentGameCoins = 0;
    bool lastGameFinishedProperly = false;
};
