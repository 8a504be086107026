/// Routines: C++20 coroutines owned by a component, for anything that waits.
///
/// ```cpp
/// Routine TimerModule::gameOver() {
///     tweenText("TIME IS UP");
///     co_await seconds(0.1f);            // scaled game time
///     co_await nextFrame();              // any wait, even 0 s, resumes on a later frame
///     co_await flashTwice();             // runs another routine to its end
/// }
/// startRoutine(gameOver());              // the first step runs inside this call
/// ```
/// Destroying the owner or deactivating its object stops its routines; disabling it does not.
/// Stopping is safe from inside the routine itself: it ends at its next wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineState;

/// What a routine waits for.
struct Wait {
    enum class Kind { Seconds, RealSeconds, Frames, EndOfFrame, Until } kind = Kind::Frames;
    float seconds = 0;
    int frames = 1;
    std::function<bool()> until;
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        // `co_await` of a wait or of another routine.
        struct WaitAwaiter {
            Wait wait;
            bool await_ready() { return false; }
            void await_suspend(std::coroutine_handle<promise_type> self);
            void await_resume() {}
        };
        WaitAwaiter await_transform(Wait wait) { return {std::move(wait)}; }
        struct NestedAwaiter {
            Routine& child;
            bool await_ready() { return !child.m_handle || child.m_handle.done(); }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self);
            void await_resume() {}
        };
        NestedAwaiter await_transform(Routine&& child) { return {child}; }
        NestedAwaiter await_transform(Routine& child) { return {child}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    /// Hands the coroutine frame over to the scheduler.
    std::coroutine_handle<promise_type> release() { return std::exchange(m_handle, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
    void reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    std::coroutine_handle<promise_type> m_handle;
};

/// Waits `s` seconds of scaled game time.
inline Wait seconds(float s) {
    Wait w;
    w.kind = Wait::Kind::Seconds;
    w.seconds = s;
    return w;
}
/// Waits `s` seconds of real time, whatever the time scale.
inline Wait realSeconds(float s) {
    Wait w;
    w.kind = Wait::Kind::RealSeconds;
    w.seconds = s;
    return w;
}
/// Waits until the next frame (or `n` frames).
inline Wait nextFrame(int n = 1) {
    Wait w;
    w.frames = n < 1 ? 1 : n;
    return w;
}
/// Waits until after this frame's drawing.
inline Wait endOfFrame() {
    Wait w;
    w.kind = Wait::Kind::EndOfFrame;
    return w;
}
/// Waits, checking once a frame, until `done` answers true.
inline Wait until(std::function<bool()> done) {
    Wait w;
    w.kind = Wait::Kind::Until;
    w.until = std::move(done);
    return w;
}

/// Names one started routine, to stop it alone.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

} // namespace engine
