/// What the missions ask of the shop and the menus, in one place: the current weapon and its
/// display name, and the banner queue. `connect` links the banners to the game's banner queue.
#pragma once

#include "engine/base/Signal.h"
#include "round/weapons/WeaponType.h"

#include <functional>
#include <optional>
#include <string>

class MissionLinks {
public:
    using BannerCallback = std::function<void()>;
    using Banner = std::function<void(const std::string& _text, std::optional<std::string> _boxedText,
                                      bool _useCheckmark, BannerCallback _callback)>;

    /// Seconds a banner holds the queue; the fallback banner runs its callback after them.
    static constexpr float BannerHoldSeconds = 1.3f;

    /// Queues a banner whose callback runs when it starts to show: the game's banner queue once
    /// `connect` ran. While it is unset, `banner` shows nothing and runs the callback on a timer.
    static inline Banner showMessage;

    /// Links the banners to the game's banner queue; safe to call again.
    static void connect();

    /// The weapon chosen in the shop.
    static WeaponType currentWeapon();
    /// The weapon's name as the shop's card shows it; "UNKNOWN" for a weapon the shop does not sell.
    static std::string weaponName(WeaponType _weapon);
    /// Queues the banner through `showMessage`, or, without a banner queue, runs the callback
    /// after the time a banner would hold (a missing queue never swallows a set's reward).
    static void banner(const std::string& _text, std::optional<std::string> _boxedText, bool _useCheckmark,
                       BannerCallback _callback);
};
