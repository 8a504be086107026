/// A 3D on/off button for one room pack, from an older menu layout; no scene of the game uses
/// it. It reads and writes the pack's stored state under `levelPackLoadName`.
#pragma once

#include "engine/base/Signal.h"
#include "toolkit/buttons/T3DButton.h"

#include <string>

class T3DToggleRoomPackButton : public T3DButton {
public:
    enum class RoomPackState { locked = 0, unlocked = 1, selected = 2 };

    bool toggle = true;
    engine::Signal<bool> buttonToggled;
    engine::Signal<T3DToggleRoomPackButton*> buttonPressed;
    std::string levelPackLoadName;
    RoomPackState currentState = RoomPackState::unlocked;

    void loadState();
    void updateToggleState(RoomPackState _state);
    void setToggle(bool _isToggled);
    void saveState() const;
    RoomPackState getState() const { return currentState; }
    bool isToggled() const { return toggle; }

    void awake() override;
    void describe(engine::Fields& f) override;

protected:
    void onButtonRelease() override;

private:
    void set(bool _isToggled);
};
