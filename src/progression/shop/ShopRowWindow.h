/// Keeps the window of a scrolling shop row (a clipping panel) as wide as the screen allows, so
/// a wide phone shows more cards and a 4:3 tablet no fewer than fit: the clip's width follows the
/// canvas's width less `sideMargin` at each side, up to `maxWidth` when that is set.
#pragma once

#include "engine/scene/Component.h"

class ShopRowWindow : public engine::Component {
public:
    float sideMargin = 20; // canvas units kept clear at each side of the screen
    float maxWidth = 0;    // canvas units; 0 for no limit

    /// Resizes the window now; it also does so every frame.
    void fit();

    void awake() override { fit(); }
    void update() override { fit(); }
    void describe(engine::Fields& f) override;
};
