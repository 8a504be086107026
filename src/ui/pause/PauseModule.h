/// The pause view.
#pragma once

#include "core/modules/AbstractModule.h"

class PauseModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
