/// Ad placements; advertising stays disabled, so it shows nothing.
#pragma once

#include "core/modules/AbstractModule.h"

class AdModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
