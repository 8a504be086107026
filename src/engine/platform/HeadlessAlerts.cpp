/*
 * Queues alerts in the order they come and answers them oldest first, from a scripted policy in
 * `update` or by hand through `choose` and `dismiss`. Each of these ends in `answerOldest`, which
 * calls the request's answer with a button's label, or with nothing for a dismissal.
 */
#include "engine/platform/HeadlessAlerts.h"

#include "engine/base/Log.h"

namespace engine {

void HeadlessAlerts::present(AlertRequest request, AlertAnswer answer) {
    log::info("alert \"{}\": {} [{}] [{}]", request.title, request.message, request.firstLabel,
              request.secondLabel);
    // Moved only now, after the log line above has read the request's texts.
    m_pending.push_back({std::move(request), std::move(answer)});
}

void HeadlessAlerts::update() {
    // Only the alerts waiting now: one that an answer raises waits for the next update.
    for (size_t waiting = m_pending.size(); waiting > 0; --waiting) {
        switch (m_policy) {
        case Policy::Wait:
            return;
        case Policy::FirstButton:
            answerOldest(0);
            break;
        case Policy::SecondButton:
            answerOldest(1);
            break;
        case Policy::Dismiss:
            answerOldest(std::nullopt);
            break;
        }
    }
}

const AlertRequest* HeadlessAlerts::showing() const {
    return m_pending.empty() ? nullptr : &m_pending.front().request;
}

bool HeadlessAlerts::choose(int button) {
    // The range is checked here because `answerOldest` takes every number but 0 as the second
    // button.
    return (button == 0 || button == 1) && answerOldest(button);
}

bool HeadlessAlerts::dismiss() {
    return answerOldest(std::nullopt);
}

bool HeadlessAlerts::answerOldest(std::optional<int> button) {
    if (m_pending.empty()) return false;
    // Off the queue before the call: the answer may show another alert.
    Pending oldest = std::move(m_pending.front());
    m_pending.pop_front();
    std::optional<std::string> label;
    if (button) label = *button == 0 ? oldest.request.firstLabel : oldest.request.secondLabel;
    if (oldest.answer) oldest.answer(label);
    return true;
}

} // namespace engine
