/*
 * Queues notifications and shows them one at a time. handleEvent fills the queue, update takes the
 * front message when readyForNextMessage is set, and the display coroutine clears that flag, takes
 * the text through its timed steps and sets the flag again at the end.
 */
#include "ui/text/ScreenTextModule.h"

#include "core/controller/Kelvane.h"
#include "engine/base/Screen.h"
#include "toolkit/facade2d/T2D.h"

namespace {

constexpr float GapSeconds = 0.25f;
constexpr float CallbackAfter = 0.5f; // once the text has scaled in
constexpr float ShowSeconds = 3;
constexpr float TopDrop = 75; // 2D-layer units from the top edge
constexpr float TextSize = 0.6f;
constexpr float LineHeight = 70;

} // namespace

void ScreenTextModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::SendNotification:
        // Only messages with a callback slot are notifications; a plain message is not one.
        if (const auto* message = thisEvent.payload<CallbackMessagePEventObject>())
            messageList.push_back(*message);
        break;
    case PEvent::ResetApplication:
        stopRoutines();
        messageList.clear();
        break;
    default:
        break;
    }
}

void ScreenTextModule::update() {
    if (messageList.empty() || !readyForNextMessage) return;
    CallbackMessagePEventObject next = std::move(messageList.front());
    messageList.pop_front();
    startRoutine(display(std::move(next)));
}

void ScreenTextModule::removeText() {
    T2DString* shown = notificationString.get();
    if (!shown) return;
    shown->scaleOut();
    engine::destroy(shown, GapSeconds);
    // Dropped at once, so a second call during the scale-out finds no text to remove.
    notificationString.reset();
}

engine::Routine ScreenTextModule::display(CallbackMessagePEventObject _message) {
    // Cleared before the first wait, so update cannot start a second display while this one is
    // suspended.
    readyForNextMessage = false;
    removeText();
    co_await engine::seconds(GapSeconds);
    // Half the screen height in layer units, measured from the centre: a height of 1000 with a
    // factor of 1 gives 500, and the text sits at 425.
    const float top =
        static_cast<float>(engine::Screen::height()) * 0.5f * Kelvane::screenInverseScaleFactor();
    notificationString = T2D::createString(_message.m_message, {0, top - TopDrop, 0}, TextSize,
                                           FAlign::CENTER, FAlign::CENTER, FontColor::Gold, LineHeight);
    if (T2DString* shown = notificationString.get()) shown->scaleIn();
    co_await engine::seconds(CallbackAfter);
    // The exchange empties the slot before the call, so the callback runs at most once.
    if (_message.callback) std::exchange(_message.callback, nullptr)();
    co_await engine::seconds(ShowSeconds);
    removeText();
    // With messages waiting this gap is skipped, because the next display waits the same time
    // before it creates its text.
    if (messageList.empty()) co_await engine::seconds(GapSeconds);
    readyForNextMessage = true;
}
