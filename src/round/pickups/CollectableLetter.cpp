/*
 * Reports a daily-word letter's collection and its removal as two separate events.
 */
#include "round/pickups/CollectableLetter.h"

#include "core/controller/Kelvane.h"

void CollectableLetter::collect(engine::Object& _collector) {
    Kelvane::dispatchEvent(PEventObject{PEvent::LetterCollected});
    CollectableItem::collect(_collector);
    engine::destroy(&object());
}

// A collected letter has already sent LetterCollected; one cleared by a new round sends this
// alone.
void CollectableLetter::onDestroy() {
    Kelvane::dispatchEvent(PEventObject{PEvent::OldLetterRemoved});
}
