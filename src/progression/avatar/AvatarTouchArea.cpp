/*
 * Turns touch callbacks into disc button events. A lift is just noted in onPress; then either
 * onClick claims it or lateUpdate reports it as a release outside, so one lift never sends both.
 */
#include "progression/avatar/AvatarTouchArea.h"

#include "core/controller/Kelvane.h"
#include "core/events/PEventObject.h"

void AvatarTouchArea::onPress(bool pressed, const engine::UITouch&) {
    if (pressed) {
        m_liftPending = false;
        Kelvane::dispatchEvent(PEventObject{PEvent::DiscButtonPress});
    } else {
        m_liftPending = true;
    }
}

void AvatarTouchArea::onClick(const engine::UITouch&) {
    m_liftPending = false;
    Kelvane::dispatchEvent(PEventObject{PEvent::DiscButtonRelease});
}

void AvatarTouchArea::lateUpdate() {
    if (!m_liftPending) return;
    m_liftPending = false;
    Kelvane::dispatchEvent(PEventObject{PEvent::DiscButtonReleaseOutside});
}
