/*
 * Ends objects, or a whole hierarchy, in answer to calls and signals. The listeners to the daily
 * challenge and splash signals join in awake and leave in onDestroy with the same member, because
 * those static signals do not belong to the object that listens.
 */
#include "core/lifetime/NotifiedEnds.h"

#include "core/startup/SplashModule.h"
#include "progression/daily/DailyChallengeModule.h"

void DestroyOnDisable::OnDisbale() {
    engine::destroy(&object());
}

void DestroyOnNewChallengeEvent::awake() {
    DailyChallengeModule::newWordAvailableEvent.add(this, &DestroyOnNewChallengeEvent::destroyMe);
}
void DestroyOnNewChallengeEvent::onDestroy() {
    DailyChallengeModule::newWordAvailableEvent.remove(this, &DestroyOnNewChallengeEvent::destroyMe);
}
void DestroyOnNewChallengeEvent::destroyMe(std::string_view) {
    engine::destroy(&object());
}

void DestroyOnKelvaneSplashEvent::awake() {
    SplashModule::KelvaneLoadToSplashComplete.add(this, &DestroyOnKelvaneSplashEvent::destroyMe);
    // Once detached, the object no longer goes when its former parent is destroyed.
    transform().setParent(nullptr);
}
void DestroyOnKelvaneSplashEvent::onDestroy() {
    SplashModule::KelvaneLoadToSplashComplete.remove(this, &DestroyOnKelvaneSplashEvent::destroyMe);
}
void DestroyOnKelvaneSplashEvent::destroyMe() {
    engine::destroy(&object());
}

void DestroyOnPrepareScene::OnPrepareScene() {
    engine::destroy(&object());
}

void EventWhenDestroyed::onDestroy() {
    // Listeners get a reference to a component already on its way out, so they must not keep it.
    if (!isBeingDestroyed.empty()) isBeingDestroyed.raise(*this);
    isBeingDestroyed.clear();
}

void ClippyParentDestoyer::onDestroy() {
    engine::destroy(&transform().root().object());
}
