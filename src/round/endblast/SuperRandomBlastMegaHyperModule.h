/// The end-blast boost: when it was armed for the round, star mode starts as the clock shows ten
/// seconds left.
#pragma once

#include "core/modules/AbstractModule.h"

class SuperRandomBlastMegaHyperModule : public AbstractModule {
public:
    static constexpr int SecondsLeftForBlast = 10;

    void handleEvent(const PEventObject& thisEvent) override;
    bool armed() const { return isEnabled; }

    /// A light show of flashes with "END" and "BLAST"; nothing starts it.
    engine::Routine flash();

private:
    bool isEnabled = false;
};
