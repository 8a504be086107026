/// Dims the screen behind menus and pauses: its object is the overlay, active between `show` and
/// `hide`. One instance lives on the menu canvas; the menu root publishes it.
#pragma once

#include "engine/scene/Component.h"

class ScreenDimmer : public engine::Component {
public:
    static inline engine::Ref<ScreenDimmer> instance;

    static void show();
    static void hide();
    /// The last `show` or `hide`.
    static bool isShown() { return s_isShown; }

    void awake() override;
    void onDestroy() override;

private:
    static void setShown(bool shown);
    static inline bool s_isShown = false;
};
