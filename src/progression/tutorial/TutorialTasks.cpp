/*
 * Each task subscribes one handler to a static gameplay signal in awake, and that handler decides
 * whether the goal is met. Reaching it leads to the shared complete(), which detaches the handler,
 * tells the listeners and then destroys the task. Every unsubscribe must bear being called twice,
 * since both complete() and onDestroy call it.
 */
#include "progression/tutorial/TutorialTasks.h"

#include "round/combos/ComboPropDestruction.h"
#include "round/pickups/CoinPickups.h"
#include "round/powerups/PowerupFreeze.h"
#include "world/props/BaseProp.h"
#include "world/props/PropType.h"

void ITutorial::complete() {
    if (m_completed) return;
    // Set before raising, so that a listener that leads back here cannot raise the event twice.
    m_completed = true;
    unsubscribe();
    taskCompletedEvent.raise();
    // Comes last because raising uses a signal owned by this task.
    engine::destroy(this);
}

void TutorialSmashDesk::awake() {
    // Removing first keeps a single subscription even if awake runs again; the other tasks do the
    // same.
    BaseProp::PropDestroyed.remove(this, &TutorialSmashDesk::onPropDestroyed);
    BaseProp::PropDestroyed.add(this, &TutorialSmashDesk::onPropDestroyed);
}

void TutorialSmashDesk::onPropDestroyed(BaseProp* _prop) {
    const auto* type = _prop ? _prop->getComponent<PropTypeComponent>() : nullptr;
    if (!type) return;
    // The flags stay set, so table, table, chair completes on the chair, while two tables alone
    // complete nothing.
    if (type->myType == PropType::Table) firstPropDestroyed = true;
    if (type->myType == PropType::Chair) secondPropDestroyed = true;
    if (firstPropDestroyed && secondPropDestroyed) complete();
}

void TutorialSmashDesk::unsubscribe() {
    BaseProp::PropDestroyed.remove(this, &TutorialSmashDesk::onPropDestroyed);
}

void TutorialCoins::awake() {
    CollectableCoin::coinPickedUp.remove(this, &TutorialCoins::onCoin);
    CollectableCoin::coinPickedUp.add(this, &TutorialCoins::onCoin);
}

// Ignores the amount: the first pickup signalled completes the task.
void TutorialCoins::onCoin(int) {
    complete();
}

void TutorialCoins::unsubscribe() {
    CollectableCoin::coinPickedUp.remove(this, &TutorialCoins::onCoin);
}

void TutorialPowerup::awake() {
    PowerupFreeze::FreezeTimeStarted.remove(this, &TutorialPowerup::onFreeze);
    PowerupFreeze::FreezeTimeStarted.add(this, &TutorialPowerup::onFreeze);
}

void TutorialPowerup::unsubscribe() {
    PowerupFreeze::FreezeTimeStarted.remove(this, &TutorialPowerup::onFreeze);
}

void TutorialEpicCombo::awake() {
    ComboPropDestruction::comboCompleteEvent.remove(this, &TutorialEpicCombo::onCombo);
    ComboPropDestruction::comboCompleteEvent.add(this, &TutorialEpicCombo::onCombo);
}

void TutorialEpicCombo::onCombo(ComboPropDestruction* _combo) {
    // A combo of another type, or a null one, leaves the task waiting.
    if (_combo && _combo->typeRequired == PropType::Copier) complete();
}

void TutorialEpicCombo::unsubscribe() {
    ComboPropDestruction::comboCompleteEvent.remove(this, &TutorialEpicCombo::onCombo);
}

void TutorialMegaCombo::awake() {
    ComboPropDestruction::comboCompleteEvent.remove(this, &TutorialMegaCombo::onCombo);
    ComboPropDestruction::comboCompleteEvent.add(this, &TutorialMegaCombo::onCombo);
}

void TutorialMegaCombo::onCombo(ComboPropDestruction* _combo) {
    if (_combo && _combo->typeRequired == PropType::Monitor) complete();
}

void TutorialMegaCombo::unsubscribe() {
    ComboPropDestruction::comboCompleteEvent.remove(this, &TutorialMegaCombo::onCombo);
}
