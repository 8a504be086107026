/*
 * Both notices pass through one active flag, which swallows repeats.
 */
#include "core/device/AppSuspension.h"

void AppSuspension::onApplicationPause(bool paused) {
    if (paused) {
        suspend();
    } else {
        resume();
    }
}

void AppSuspension::onApplicationQuit() {
    suspend();
}

void AppSuspension::suspend() {
    if (!m_appIsActive) return;
    // Changed before raising, so a handler that causes another notice does not raise the event
    // twice.
    m_appIsActive = false;
    suspendingAppEvent.raise();
}

void AppSuspension::resume() {
    if (m_appIsActive) return;
    m_appIsActive = true;
    resumingAppEvent.raise();
}
