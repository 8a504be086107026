/*
 * Holds one buy question at a time: `open` drops the one before, and the dialog's two events lead
 * to the purchase or to forgetting it.
 */
#include "progression/shop/ShopConfirmation.h"

#include "ui/dialogs/VarnoDialog.h"

// Defined here, where `VarnoDialog` is a complete type, as `unique_ptr` needs to delete it.
ShopConfirmation::ShopConfirmation() = default;
ShopConfirmation::~ShopConfirmation() = default;

void ShopConfirmation::open(const std::string& _title, const std::string& _message,
                            std::function<void()> _onBuy, ClearOnBuy _clear) {
    clear();
    m_answered.reset();
    m_onBuy = std::move(_onBuy);
    m_clearOnBuy = _clear;
    m_dialog = std::make_unique<VarnoDialog>(POSITIVE, NEGATIVE);
    m_dialog->positiveEvent.add(this, &ShopConfirmation::confirmationPositive);
    m_dialog->negativeEvent.add(this, &ShopConfirmation::confirmationNegative);
    m_dialog->show(_title, _message);
}

void ShopConfirmation::clear() {
    if (!m_dialog) return;
    m_dialog->positiveEvent.remove(this, &ShopConfirmation::confirmationPositive);
    m_dialog->negativeEvent.remove(this, &ShopConfirmation::confirmationNegative);
    // The move empties `m_dialog`, so `isOpen` turns false at once.
    m_answered = std::move(m_dialog);
}

void ShopConfirmation::close() {
    clear();
    m_onBuy = nullptr;
    m_answered.reset();
}

void ShopConfirmation::confirmationPositive() {
    // Moved to a local, so replacing or dropping `m_onBuy` during the purchase cannot destroy the
    // running callback.
    std::function<void()> onBuy = std::move(m_onBuy);
    if (m_clearOnBuy == ClearOnBuy::First) clear();
    if (onBuy) onBuy();
    if (m_clearOnBuy == ClearOnBuy::Last) clear();
}

void ShopConfirmation::confirmationNegative() {
    m_onBuy = nullptr;
    clear();
}
