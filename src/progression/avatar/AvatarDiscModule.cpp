#include "progression/avatar/AvatarDiscModule.h"

void AvatarDiscModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::ExitMenu:
    case PEvent::OpenCoinGuyAdvert:
        expectingFanfare = false;
        stopRoutines();
        break;
    case PEvent::PrepareFanfare:
        expectingFanfare = true;
        break;
    default:
        break;
    }
}
