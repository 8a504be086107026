/*
 * Subscribes one handler to each of six button signals and turns every call into a log line
 * through note(). The button found in start() is kept so that onDestroy() can unsubscribe from the
 * same one.
 */
#include "core/debug/LogOnPressed.h"

#include "engine/base/Log.h"
#include "toolkit/buttons/Button3D.h"

void LogOnPressed::start() {
    m_button = getComponent<Button3D>();
    Button3D* button = m_button.get();
    // Without a Button3D on the object the component stays idle, and onDestroy() then finds an
    // empty reference too.
    if (!button) return;
    button->buttonClicked.add(this, &LogOnPressed::clicked);
    button->buttonDown.add(this, &LogOnPressed::down);
    button->buttonRollIn.add(this, &LogOnPressed::rolledIn);
    button->buttonRollOut.add(this, &LogOnPressed::rolledOut);
    button->buttonReleased.add(this, &LogOnPressed::released);
    button->buttonReleasedOutside.add(this, &LogOnPressed::releasedOutside);
}

void LogOnPressed::onDestroy() {
    Button3D* button = m_button.get();
    if (!button) return;
    // Mirrors the list in start(): a signal added there needs its removal here, or it would keep a
    // handler bound to a destroyed component.
    button->buttonClicked.remove(this, &LogOnPressed::clicked);
    button->buttonDown.remove(this, &LogOnPressed::down);
    button->buttonRollIn.remove(this, &LogOnPressed::rolledIn);
    button->buttonRollOut.remove(this, &LogOnPressed::rolledOut);
    button->buttonReleased.remove(this, &LogOnPressed::released);
    button->buttonReleasedOutside.remove(this, &LogOnPressed::releasedOutside);
}

void LogOnPressed::note(const char* what) {
    engine::log::info("{}{}", what, object().name());
}

void LogOnPressed::clicked(Button3D*) {
    note("clicked ");
}
void LogOnPressed::down(Button3D*) {
    note("button down ");
}
void LogOnPressed::rolledIn(Button3D*) {
    note("rolled in ");
}
void LogOnPressed::rolledOut(Button3D*) {
    note("rolled out ");
}
void LogOnPressed::released(Button3D*) {
    note("released ");
}
void LogOnPressed::releasedOutside(Button3D*) {
    note("release outside ");
}
