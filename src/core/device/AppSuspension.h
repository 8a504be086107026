/// Turns the application's pause and quit notices into two events, each raised once per change:
/// one switch to the background raises `suspendingAppEvent` once, however many notices the
/// platform sends. The scene provides the object.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class AppSuspension : public engine::Component {
public:
    static inline engine::Signal<> suspendingAppEvent;
    /// Nothing subscribes to it.
    static inline engine::Signal<> resumingAppEvent;

    bool appIsActive() const { return m_appIsActive; }

    /// Focus and pause notices both arrive here (the platform folds focus into pausing).
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

private:
    void suspend();
    void resume();
    bool m_appIsActive = true;
};
