/// Alerts with no one to see them: they wait until answered by hand, or by a scripted choice at
/// the next `update`. The drive tool and tests answer the game's questions with it.
#pragma once

#include "engine/platform/Alert.h"

#include <deque>
#include <optional>

namespace engine {

class HeadlessAlerts : public AlertPresenter {
public:
    /// How `update` answers waiting alerts: not at all (they wait for `choose` or `dismiss`, the
    /// default), with the first or second button, or by dismissing them.
    enum class Policy { Wait, FirstButton, SecondButton, Dismiss };
    void setPolicy(Policy policy) { m_policy = policy; }

    void present(AlertRequest request, AlertAnswer answer) override;
    /// Answers waiting alerts as the policy says; once a frame.
    void update();

    /// The oldest alert still waiting, or nullptr.
    const AlertRequest* showing() const;
    /// Answers the oldest waiting alert with its button 0 or 1; false when none waits.
    bool choose(int button);
    /// Dismisses the oldest waiting alert; false when none waits.
    bool dismiss();

private:
    struct Pending {
        AlertRequest request;
        AlertAnswer answer;
    };
    bool answerOldest(std::optional<int> button);

    std::deque<Pending> m_pending;
    Policy m_policy = Policy::Wait;
};

} // namespace engine
