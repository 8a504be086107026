/// Shows and hides the main menu view.
#pragma once

#include "core/modules/AbstractModule.h"

class AvatarDiscModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
