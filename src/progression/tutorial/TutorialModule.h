/// The tutorial and the round count.
#pragma once

#include "core/modules/AbstractModule.h"

class TutorialModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
