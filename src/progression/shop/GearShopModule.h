/// The shop state.
#pragma once

#include "core/modules/AbstractModule.h"

class GearShopModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
