/// Turns the entry of the post-game state into the change to the main menu. Registered last, so
/// it sees every event first.
#pragma once

#include "core/modules/AbstractModule.h"

class PostGameModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override;
};
