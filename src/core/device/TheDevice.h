/// The performance tier, 1 (lowest) to 3 (highest), read widely to cut effects, pools, sounds
/// and texture quality. It comes from the player's stored choice, or else from the device's
/// memory. The scene provides the object, and it must exist before the controller.
#pragma once

#include "engine/scene/Component.h"

class TheDevice : public engine::Component {
public:
    static constexpr int QUALITY_LOW_MEM_LIMIT = 720;    // MB: above this, tier 3
    static constexpr int QUALITY_LOWEST_MEM_LIMIT = 512; // MB: at most this, tier 1

    /// Keeps its value when the object goes.
    static int performanceTier() { return s_performanceTier; }
    /// Tier 1 becomes 3, anything else 1; stores the choice and reloads the whole game through
    /// the scene "SceneReloader". Nothing when no `TheDevice` exists.
    static void toggleTier();
    /// The tier for a memory size in MB when the player chose none.
    static int tierForMemory(int megabytes);

    void awake() override;
    void onDestroy() override;

private:
    static inline int s_performanceTier = 3;
    static inline engine::Ref<TheDevice> s_instance;
};
