/*
 * Holds a delayed event in a routine of the module and hands it to the controller's bus when the
 * wait ends.
 */
#include "core/modules/AbstractModule.h"

#include "core/controller/Kelvane.h"

void AbstractModule::dispatchDelayedEvent(float _delay, std::shared_ptr<const PEventObject> _eventObject) {
    startRoutine(dispatchDelayedEventCoroutine(_delay, std::move(_eventObject)));
}

engine::Routine
AbstractModule::dispatchDelayedEventCoroutine(float _delay,
                                              std::shared_ptr<const PEventObject> _eventObject) {
    // The event is a by-value parameter, so the coroutine keeps it alive through the wait.
    co_await engine::seconds(_delay);
    if (_eventObject) Kelvane::dispatchEvent(*_eventObject);
}

void AbstractModule::onDestroy() {
    stopRoutines();
    // A controller destroyed first has dropped its registry already.
    if (Kelvane* controller = Kelvane::instance()) controller->removeModule(this);
}
