/*
 * Defers a callback by one frame through a coroutine on a temporary object. The coroutine takes
 * the callback by value, so it outlives the call that started it.
 */
#include "core/resources/DelayOneFrame.h"

DelayOneFrame* DelayOneFrame::delayedAction(std::function<void()> _callback) {
    engine::Object* object = engine::Object::create("DelayOneFrame");
    auto* delay = object->addComponent<DelayOneFrame>();
    delay->startRoutine(delay->waitThenRun(std::move(_callback)));
    return delay;
}

engine::Routine DelayOneFrame::waitThenRun(std::function<void()> callback) {
    co_await engine::nextFrame();
    if (callback) callback();
    engine::destroy(&object()); // its work is done; leave nothing behind
}
