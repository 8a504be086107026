/*
 * Dispatches an event after testing the pointer first, then its kind.
 */
#include "toolkit/buttons/ButtonEvents.h"

#include "core/controller/Kelvane.h"

void dispatchWhenSet(const std::shared_ptr<const PEventObject>& _event) {
    if (_event && _event->m_event != PEvent::None) Kelvane::dispatchEvent(*_event);
}
