/*
 * Remembers the last state and drops repeated calls, so listeners hear each change once.
 */
#include "toolkit/motion/VisibilityTracking.h"

void VisibilityTracking::onBecameVisible() {
    if (m_isVisible) return;
    // Stored before raising, so a listener that calls isVisible gets the new state.
    m_isVisible = true;
    isVisibleChangedEvent.raise(true);
}

void VisibilityTracking::onBecameInvisible() {
    if (!m_isVisible) return;
    m_isVisible = false;
    isVisibleChangedEvent.raise(false);
}
