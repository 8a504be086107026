/// The room pack selection view.
#pragma once

#include "core/modules/AbstractModule.h"

class RoomPackSelectionModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
