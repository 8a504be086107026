/// The 3D avatar of the menus.
#pragma once

#include "core/modules/AbstractModule.h"

class AvatarModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
