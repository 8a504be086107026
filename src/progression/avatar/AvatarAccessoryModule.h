/// The hat and eyewear of the menu avatar.
#pragma once

#include "core/modules/AbstractModule.h"

class AvatarAccessoryModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
