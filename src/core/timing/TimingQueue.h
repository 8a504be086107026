/// A list of actions and delays run in order on one timer: a run of actions happens in the same
/// frame, and each delay costs at least one frame. Used for queued in-game banners.
#pragma once

#include "core/timing/Timer.h"

#include <deque>
#include <functional>
#include <variant>

class TimingQueue {
public:
    struct QueueItem {
        struct Action {
            std::function<void()> action;
        };
        struct Delay {
            float delayLength = 0; // seconds
        };
        struct Stop {};
    };

    TimingQueue();
    ~TimingQueue() { stop(); } // the timer outlives the queue: leave it no callback into us
    TimingQueue(const TimingQueue&) = delete;
    TimingQueue& operator=(const TimingQueue&) = delete;

    void addAction(std::function<void()> _action);
    void addDelay(float _delayLength);
    /// A marker: processing ends there; a later `start` goes on after it.
    void addStop();
    /// Processes the next item.
    void start();
    /// True while a delay is under way.
    bool isWaiting() const;
    /// Ends a running delay now, which processes the next item.
    void skipToNextImmediate();
    /// Disarms the timer; the items stay queued.
    void stop();
    /// Disarms the timer and empties the queue.
    void resetClear();
    void setGlobalPauseability(bool _allowGlobalPause);

    Timer* timer() const { return m_timer.get(); }

private:
    using Item = std::variant<QueueItem::Action, QueueItem::Delay, QueueItem::Stop>;
    void processNext();

    engine::Ref<Timer> m_timer;
    std::deque<Item> m_queue;
};
