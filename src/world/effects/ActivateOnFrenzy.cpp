/*
 * Hides its object on awake and lets the frenzy signals show and hide it. The subscriptions last
 * until onDestroy, because onStart must still arrive while the object is inactive.
 */
#include "world/effects/ActivateOnFrenzy.h"

#include "round/frenzy/Frenzy.h"

void ActivateOnFrenzy::awake() {
    object().setActive(false);
    Frenzy::FrenzyStarted.remove(this, &ActivateOnFrenzy::onStart);
    Frenzy::FrenzyStarted.add(this, &ActivateOnFrenzy::onStart);
    Frenzy::FrenzyEnded.remove(this, &ActivateOnFrenzy::onEnd);
    Frenzy::FrenzyEnded.add(this, &ActivateOnFrenzy::onEnd);
}

void ActivateOnFrenzy::onDestroy() {
    Frenzy::FrenzyStarted.remove(this, &ActivateOnFrenzy::onStart);
    Frenzy::FrenzyEnded.remove(this, &ActivateOnFrenzy::onEnd);
}
