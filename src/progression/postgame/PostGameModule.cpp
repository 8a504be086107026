/*
 * Answers the EnterPostGame event by moving the controller to Menu; other events pass untouched.
 */
#include "progression/postgame/PostGameModule.h"

#include "core/controller/Kelvane.h"

void PostGameModule::handleEvent(const PEventObject& thisEvent) {
    if (thisEvent.m_event != PEvent::EnterPostGame) return;
    if (Kelvane* controller = Kelvane::instance()) controller->changeStateTo(KelvaneState::Menu);
}
