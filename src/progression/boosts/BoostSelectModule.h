/// The boost selection state.
#pragma once

#include "core/modules/AbstractModule.h"

class BoostSelectModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
