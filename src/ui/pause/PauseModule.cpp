/*
 * Translates the round's events into calls to the pause view's three state setters and ignores the
 * others.
 */
#include "ui/pause/PauseModule.h"

#include "engine/scene/World.h"
#include "ui/pause/PauseView.h"

// Caches the view early. A miss here does no harm, since each handled event looks again and skips
// a view still not found.
void PauseModule::awake() {
    pauseView();
}

PauseView* PauseModule::pauseView() {
    // Looked up again when missing: a reloaded scene brings a new menu canvas.
    if (!m_pauseView) {
        if (engine::Object* o = engine::World::current().find(PauseViewPath))
            m_pauseView = o->getComponent<PauseView>();
    }
    return m_pauseView.get();
}

void PauseModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::ExitGame:
    case PEvent::GameOver:
        if (PauseView* view = pauseView()) view->setStateOutGame();
        break;
    // Resuming needs the same buttons and listeners as a fresh round, so both share one state.
    case PEvent::StartGame:
    case PEvent::Resume:
        if (PauseView* view = pauseView()) view->setStateInGame();
        break;
    case PEvent::Pause:
        if (PauseView* view = pauseView()) view->setStatePaused();
        break;
    default:
        break;
    }
}
