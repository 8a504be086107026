/// An invisible widget that catches every touch over its rectangle on a canvas: it draws nothing
/// and its hit test passes everywhere, so it swallows the fingers meant for what lies behind it
/// (or hands them to a touch handler on its own object). The shipped scenes do not use it yet.
#pragma once

#include "engine/widgets/UIWidget.h"

class TouchablEcomponent : public engine::UIWidget {
public:
    bool catchesTouches() const override { return true; }
    /// True for every screen point and camera.
    bool isRaycastLocationValid(engine::vec2 screenPoint, const engine::Camera* eventCamera) const override;

protected:
    /// Leaves the geometry empty: nothing is drawn.
    void fillGeometry(engine::UIGeometry& geometry) override;
};
