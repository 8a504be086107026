/// The end-blast boost.
#pragma once

#include "core/modules/AbstractModule.h"

class SuperRandomBlastMegaHyperModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
