/// Shows and hides the main menu view with the menu state, and lets the back key ask to quit
/// once the player has played a round.
#pragma once

#include "core/modules/AbstractModule.h"

class AvatarDiscModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override;

private:
    bool expectingFanfare = false; // nothing reads it
};
