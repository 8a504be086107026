/// The buy question of the gear shop, written once for its three kinds of goods (weapon cards,
/// upgrade cards, room-pack buttons): a "BUY" / "Cancel" dialog, at most one open per kind. Each
/// kind keeps its own as a static, and its items ignore presses while it is open.
#pragma once

#include <functional>
#include <memory>
#include <string>

class VarnoDialog;

class ShopConfirmation {
public:
    static constexpr const char* POSITIVE = "BUY";
    static constexpr const char* NEGATIVE = "Cancel";

    ShopConfirmation();
    ~ShopConfirmation();
    ShopConfirmation(const ShopConfirmation&) = delete;
    ShopConfirmation& operator=(const ShopConfirmation&) = delete;

    bool isOpen() const { return m_dialog != nullptr; }
    explicit operator bool() const { return isOpen(); }
    VarnoDialog* dialog() const { return m_dialog.get(); }

    /// When "BUY" lets go of the question: weapons and upgrades clear it before they buy, a room
    /// pack only once it is bought, so every pack button ignores presses until the purchase is
    /// done (its lock bursts and the coins are taken while the question still stands).
    enum class ClearOnBuy { First, Last };

    /// Opens the dialog. After "BUY" `onBuy` runs (the balance is not asked again), with the
    /// question cleared before or after it; "Cancel" and the back key only clear it.
    void open(const std::string& _title, const std::string& _message, std::function<void()> _onBuy,
              ClearOnBuy _clear = ClearOnBuy::First);
    /// Takes the handlers off the dialog and forgets it; the view, if still open, goes with it.
    void clear();
    /// `clear`, and the dialog's view closed now: for an owner that goes.
    void close();

private:
    void confirmationPositive();
    void confirmationNegative();

    std::unique_ptr<VarnoDialog> m_dialog;
    // A dialog raises its choice from inside itself, so the answered one is kept until the next
    // question or clear rather than deleted under its own feet.
    std::unique_ptr<VarnoDialog> m_answered;
    std::function<void()> m_onBuy;
    ClearOnBuy m_clearOnBuy = ClearOnBuy::First;
};
