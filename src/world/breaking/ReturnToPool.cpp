/*
 * Decides when a lent debris piece goes back to PropBreakPool. Activation by the pool starts a
 * visibility check or a timer through onEnable, and parking deactivates the piece, which cancels
 * them through onDisable. Every path ends in returnToPool, which ignores a piece already parked.
 */
#include "world/breaking/ReturnToPool.h"

#include "engine/render/MeshRenderer.h"
#include "world/breaking/PropBreakPool.h"
#include "world/breaking/ReturnToPoolTimed.h"

void ReturnToPoolOnBecameHidden::awake() {
    m_renderer = getComponentInChildren<engine::MeshRenderer>(true);
}

void ReturnToPoolOnBecameHidden::onEnable() {
    // Keeps a single check pending, so none left from an earlier activation can cut this loan
    // short.
    if (m_pendingCheck) cancel(m_pendingCheck);
    m_pendingCheck = schedule(CheckDelay, [this] { check(); });
}

void ReturnToPoolOnBecameHidden::onDisable() {
    if (m_pendingCheck) cancel(m_pendingCheck);
    m_pendingCheck = 0;
}

bool ReturnToPoolOnBecameHidden::isSeen() const {
    const auto* renderer = dynamic_cast<const engine::MeshRenderer*>(m_renderer.get());
    // Without a renderer the piece counts as unseen and goes back at the first check, after 0.5
    // seconds.
    return renderer && renderer->isVisible();
}

void ReturnToPoolOnBecameHidden::check() {
    m_pendingCheck = 0;
    // A piece still in sight stays until its renderer leaves the last view.
    if (!object().activeSelf() || isSeen()) return;
    PropBreakPool::returnToPool(object());
}

// Can act before the first check is due: a piece leaving view 0.2 seconds after it was lent
// returns at once, and the pending check is dropped.
void ReturnToPoolOnBecameHidden::onBecameInvisible() {
    if (!object().activeSelf()) return;
    if (m_pendingCheck) cancel(m_pendingCheck);
    m_pendingCheck = 0;
    PropBreakPool::returnToPool(object());
}

void ReturnToPoolOnPrepareScene::OnPrepareScene() {
    PropBreakPool::returnToPool(object());
}

void ReturnToPoolTimed::onEnable() {
    // Every loan gets the full wait: a piece returned early and lent again starts from zero.
    stopRoutines();
    startRoutine(returnLater());
}

void ReturnToPoolTimed::onDisable() {
    stopRoutines();
}

engine::Routine ReturnToPoolTimed::returnLater() {
    co_await engine::seconds(time);
    PropBreakPool::returnToPool(object());
}
