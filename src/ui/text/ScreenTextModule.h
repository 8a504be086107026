/// Notifications shown one after another at the top of the screen, each with an optional
/// callback once it is in. The game does not register this module, so it shows nothing; it
/// stays for a notification feed that may come back.
#pragma once

#include "core/modules/AbstractModule.h"
#include "engine/scene/Ref.h"
#include "toolkit/strings/T2DString.h"

#include <deque>

class ScreenTextModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override;
    void update() override;
    std::size_t waiting() const { return messageList.size(); }

private:
    engine::Routine display(CallbackMessagePEventObject _message);
    /// Scales the shown text out and destroys it 0.25 s later.
    void removeText();

    std::deque<CallbackMessagePEventObject> messageList;
    bool readyForNextMessage = true;
    engine::Ref<T2DString> notificationString;
};
