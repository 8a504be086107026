#include "app/DesktopControls.h"

#include "engine/input/Input.h"

void DesktopControls::apply() {
    using engine::Input;
    using engine::Key;
    if (Input::keyDown(Key::Escape)) Input::pressKey(Key::Back);
    if (Input::keyUp(Key::Escape)) Input::releaseKey(Key::Back);
}
