/// The result sequence after a round.
#pragma once

#include "core/modules/AbstractModule.h"

class FanfareModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
