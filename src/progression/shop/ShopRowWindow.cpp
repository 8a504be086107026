/*
 * Computes the row's width in canvas units and writes it to the panel's clip region, leaving the
 * region's other values alone.
 */
#include "progression/shop/ShopRowWindow.h"

#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"

#include <algorithm>

void ShopRowWindow::fit() {
    engine::UIPanel* panel = getComponent<engine::UIPanel>();
    const engine::UIRoot* root = getComponentInParent<engine::UIRoot>();
    if (!panel || !root) return;
    float width = root->activeWidth() - 2 * sideMargin;
    if (maxWidth > 0) width = std::min(width, maxWidth);
    // Canvas units to the panel's own, which its parents may scale.
    const float scale = transform().lossyScale().x / root->transform().lossyScale().x;
    if (scale <= 0 || width <= 0) return;
    engine::vec4 clip = panel->clipRegion();
    // A canvas 1280 wide with margins of 20 leaves 1240; at a scale of 0.5 the clip becomes 2480.
    clip.z = width / scale;
    panel->setClipRegion(clip);
}

void ShopRowWindow::describe(engine::Fields& f) {
    f.add("sideMargin", sideMargin).add("maxWidth", maxWidth);
}
