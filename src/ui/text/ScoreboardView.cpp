/*
 * Checks the saved login-reward value once in awake and disables the label when it exceeds 0.
 */
#include "ui/text/ScoreboardView.h"

#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"

void ScoreboardView::awake() {
    if (SaveManager::loadValueInt(DataKeys::LOGIN_REWARD_RECEIVED) > 0)
        if (engine::UILabel* label = loginRewardLabel.get()) label->setEnabled(false);
}
