/*
 * Keeps one pack's on/off flag and its state value in step: loading, a press and outside calls all
 * end in `set`, which derives the state from the flag and then raises `buttonToggled`. Storing is
 * separate and happens when `saveState` is called.
 */
#include "progression/roompacks/T3DToggleRoomPackButton.h"

#include "core/persistence/SaveManager.h"

void T3DToggleRoomPackButton::awake() {
    T3DButton::awake();
    loadState();
}

// A stored 2 switches it on; 0 and 1 both give off, held as `unlocked`.
void T3DToggleRoomPackButton::loadState() {
    set(SaveManager::loadValueInt(levelPackLoadName) == static_cast<int>(RoomPackState::selected));
}

void T3DToggleRoomPackButton::onButtonRelease() {
    // Raised before the flip, so a listener run here still reads the old state.
    buttonPressed.raise(this);
    set(!toggle);
}

void T3DToggleRoomPackButton::updateToggleState(RoomPackState _state) {
    set(_state == RoomPackState::selected);
}

void T3DToggleRoomPackButton::setToggle(bool _isToggled) {
    set(_isToggled);
}

void T3DToggleRoomPackButton::set(bool _isToggled) {
    toggle = _isToggled;
    currentState = toggle ? RoomPackState::selected : RoomPackState::unlocked;
    buttonToggled.raise(toggle);
}

void T3DToggleRoomPackButton::saveState() const {
    SaveManager::saveValue(levelPackLoadName, static_cast<int>(currentState));
}

void T3DToggleRoomPackButton::describe(engine::Fields& f) {
    T3DButton::describe(f);
    f.add("levelPackLoadName", levelPackLoadName);
}
