/// The floating effect and score texts.
#pragma once

#include "core/modules/AbstractModule.h"

class EffectTextModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
