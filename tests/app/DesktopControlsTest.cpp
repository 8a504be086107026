/*
 * Plays Escape through `DesktopControls` frame by frame and checks that back goes down once and
 * comes up again.
 */
#include "app/DesktopControls.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

using engine::Input;
using engine::Key;

TEST(DesktopControls, EscapeIsTheBackKeyForOneFrame) {
    DesktopControls controls;
    Input::reset();
    Input::beginFrame();
    Input::pressKey(Key::Escape);
    controls.apply();
    EXPECT_TRUE(Input::backDown());
    // Escape is still held in this second frame, so a back press here could only come from the
    // hold.
    Input::beginFrame();
    controls.apply();
    EXPECT_FALSE(Input::backDown()) << "holding Escape presses back once";
    Input::releaseKey(Key::Escape);
    controls.apply();
    Input::beginFrame();
    controls.apply();
    EXPECT_FALSE(Input::key(Key::Back)) << "letting go of Escape lets go of back";
}
