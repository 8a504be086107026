/*
 * Relays the two room-pack selection events to the shop's RoomPackView, after stopping the
 * module's own routines.
 */
#include "progression/roompacks/RoomPackSelectionModule.h"

#include "progression/roompacks/RoomPackView.h"
#include "progression/shop/GearShopCanvas.h"

RoomPackView* RoomPackSelectionModule::view() {
    // Asked for again while the reference is empty; the result can still be null, so callers check
    // it.
    if (!viewController) viewController = GearShopCanvas::roomPackView();
    return viewController.get();
}

void RoomPackSelectionModule::handleEvent(const PEventObject& thisEvent) {
    if (thisEvent.m_event == PEvent::EnterRoomPackSelection) {
        stopRoutines();
        if (RoomPackView* v = view()) v->Show();
    } else if (thisEvent.m_event == PEvent::ExitRoomPackSelection) {
        stopRoutines();
        if (RoomPackView* v = view()) v->Hide();
    }
}
