/// The base of every module: one feature of the game (the round, the score, the sound ...) as a
/// component of the controller's object. The controller registers the modules in a fixed order
/// and its bus hands every event to each of them, last registered first.
///
/// A module may send an event later with `dispatchDelayedEvent`; the delay runs in scaled game
/// time, and the pending event belongs to the module: stopping its routines or destroying it
/// drops the event.
#pragma once

#include "core/events/PEventObject.h"
#include "engine/scene/Component.h"

#include <concepts>
#include <memory>

class AbstractModule : public engine::Component {
public:
    /// Sends a copy of `_eventObject` after `_delay` seconds. Pass the event's own class: a
    /// `PEventObject&` that refers to a payload class would be cut down to its code.
    template <std::derived_from<PEventObject> E>
    void dispatchDelayedEvent(float _delay, const E& _eventObject) {
        dispatchDelayedEvent(_delay,
                             std::shared_ptr<const PEventObject>(std::make_shared<const E>(_eventObject)));
    }
    /// The same for an event that is shared already (the stored event of a button).
    void dispatchDelayedEvent(float _delay, std::shared_ptr<const PEventObject> _eventObject);

    /// Receives every event the bus delivers. Empty here; every module switches on `m_event`.
    virtual void handleEvent(const PEventObject& thisEvent) { (void)thisEvent; }

    /// Stops the module's routines (pending delayed events too) and leaves the registry. Modules
    /// that extend it do their own clean-up first, then call this.
    void onDestroy() override;

protected:
    engine::Routine dispatchDelayedEventCoroutine(float _delay,
                                                  std::shared_ptr<const PEventObject> _eventObject);
};
