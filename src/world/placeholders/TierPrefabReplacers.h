/// The prop placeholders that choose their template by the device: cheaper windows on weaker
/// devices, no keyboards, mice or mouse pads on the lowest tier, and monitors on or off at
/// random. Each class makes its choice once a run of the application and keeps it, also across
/// reloads of the game scene after a tier change.
#pragma once

#include "core/loading/PrefabReplacer.h"

#include <memory>
#include <string_view>

class WindowLoader : public PrefabReplacer {
public:
    static constexpr std::string_view SuperLowPath = "OfficeProps/ob_window_super_lowquality";
    static constexpr std::string_view LowPath = "OfficeProps/ob_window_lowquality";
    static constexpr std::string_view HighPath = "OfficeProps/ob_window_highquality";
    /// Below tier 2 the super-low window; else on Android the low one; else the high one.
    std::shared_ptr<engine::Template> getPrefab() override;

private:
    static inline std::shared_ptr<engine::Template> myPrefab;
    static inline bool checkOnce = true;
};

/// A desk's small thing that only tiers 2 and 3 show: the keyboard, the mouse, the mouse pad.
template <class Kind> class DeskGadgetLoader : public PrefabReplacer {
public:
    /// The template above tier 1; none on tier 1.
    std::shared_ptr<engine::Template> getPrefab() override {
        choose();
        return myPrefab;
    }
    /// Makes the same first-use choice and creates the template in the loader's place, under its
    /// parent, on its prop layer.
    void activate();

private:
    static void choose();
    static inline std::shared_ptr<engine::Template> myPrefab;
    static inline bool checkOnce = true;
};

class KeyboardLoader : public DeskGadgetLoader<KeyboardLoader> {
public:
    static constexpr std::string_view Path = "OfficeProps/ob_keyboard";
};
class MouseLoader : public DeskGadgetLoader<MouseLoader> {
public:
    static constexpr std::string_view Path = "OfficeProps/ob_mouse_highquality";
};
class MousePadLoader : public DeskGadgetLoader<MousePadLoader> {
public:
    static constexpr std::string_view Path = "OfficeProps/ob_mousemat_highquality";
};

class MonitorLoader : public PrefabReplacer {
public:
    static constexpr std::string_view OnPath = "OfficeProps/ob_monitor_on";
    static constexpr std::string_view OffPath = "OfficeProps/ob_monitor_off";
    /// On or off with even odds, drawn at every call.
    std::shared_ptr<engine::Template> getPrefab() override;

private:
    static inline std::shared_ptr<engine::Template> myPrefab;
    static inline std::shared_ptr<engine::Template> myPrefab2;
    static inline bool checkOnce = true;
};
