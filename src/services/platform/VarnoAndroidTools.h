/// The Android API level of the device, read from the platform once and kept. Nothing in the
/// game reads it yet; off Android it is the unknown level.
#pragma once

class VarnoAndroidTools {
public:
    static constexpr int ANDROID_API_UNINITIALIZED = -665;
    static constexpr int UNKNOWN_ANDROID_API_LEVEL = -666;
    static constexpr int ANDROID_API_15_ICE_CREAM_SANDWICH_MR1 = 15;

    /// Asks the platform on the first read (and after `setApiLevel(ANDROID_API_UNINITIALIZED)`).
    static int apiLevel();
    static void setApiLevel(int level) { m_apiLevel = level; }

private:
    static inline int m_apiLevel = ANDROID_API_UNINITIALIZED;
};
