/// Shows the room-pack row on EnterRoomPackSelection and hides it on ExitRoomPackSelection; the
/// shop's rooms tab sends the two.
#pragma once

#include "core/modules/AbstractModule.h"

class RoomPackView;

class RoomPackSelectionModule : public AbstractModule {
public:
    engine::Ref<RoomPackView> viewController;

    void handleEvent(const PEventObject& thisEvent) override;

private:
    RoomPackView* view();
};
