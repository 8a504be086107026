/// The coin balance and its texts.
#pragma once

#include "core/modules/AbstractModule.h"

class CoinModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override { (void)thisEvent; }
};
