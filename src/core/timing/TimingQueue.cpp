/*
 * Takes items from the front in a loop until it meets a delay, a stop marker or the end of the
 * queue. A delay arms the timer with a callback that enters the loop again, so the queue carries
 * itself on without an update of its own.
 */
#include "core/timing/TimingQueue.h"

TimingQueue::TimingQueue() : m_timer(Timer::create()) {}

void TimingQueue::addAction(std::function<void()> _action) {
    m_queue.emplace_back(QueueItem::Action{std::move(_action)});
}
void TimingQueue::addDelay(float _delayLength) {
    m_queue.emplace_back(QueueItem::Delay{_delayLength});
}
void TimingQueue::addStop() {
    m_queue.emplace_back(QueueItem::Stop{});
}

void TimingQueue::start() {
    processNext();
}

bool TimingQueue::isWaiting() const {
    // The timer is a scene object that can be destroyed before the queue, so the Ref is tested
    // before use.
    return m_timer && m_timer->running();
}

void TimingQueue::skipToNextImmediate() {
    if (isWaiting()) m_timer->immediateFinish();
}

void TimingQueue::stop() {
    if (m_timer) m_timer->resetClear();
}

void TimingQueue::resetClear() {
    stop();
    m_queue.clear();
}

void TimingQueue::setGlobalPauseability(bool _allowGlobalPause) {
    if (m_timer) m_timer->setGloballyPauseable(_allowGlobalPause);
}

void TimingQueue::processNext() {
    for (;;) {
        if (m_queue.empty()) {
            resetClear();
            return;
        }
        // Taken out before it runs, since an action may add items or clear the queue.
        Item item = std::move(m_queue.front());
        m_queue.pop_front();
        if (std::holds_alternative<QueueItem::Stop>(item)) return;
        if (auto* delay = std::get_if<QueueItem::Delay>(&item)) {
            if (m_timer)
                m_timer->setTimer(
                    delay->delayLength, [this] { processNext(); }, false);
            return;
        }
        auto& action = std::get<QueueItem::Action>(item);
        if (action.action) action.action();
    }
}
