/// The calls that the core makes into the menus, a layer above it that it may not include: the
/// splash title's shrink and the mute button's show and hide. The menus set each hook to their
/// own static operation when they register their components; an unset hook does nothing, so the
/// core runs the same with the menus or without them (as in the core's own tests).
#pragma once

struct MenuCalls {
    using Call = void (*)();

    /// `SplashTitleSprite::animateOnceAndDestroy`: shrink the splash title, then remove it.
    static inline Call splashTitleAnimateOnceAndDestroy = nullptr;
    /// `MuteButton::show` and `MuteButton::hide`.
    static inline Call muteButtonShow = nullptr;
    static inline Call muteButtonHide = nullptr;

    static void call(Call hook) {
        if (hook) hook();
    }
};
