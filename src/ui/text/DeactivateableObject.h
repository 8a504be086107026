/// A pair of visuals of which one shows: the lit and the unlit pip of the prop combo meter.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class DeactivateableObject : public engine::Component {
public:
    engine::Ref<engine::Object> activeVisual;
    engine::Ref<engine::Object> deactivatedVisual;

    void describe(engine::Fields& f) override;

    void activate();
    void deactivate();
    /// World widths of the two visuals' meshes; 0 for a visual without one.
    float getWidthActive() const;
    float getWidthDeactivated() const;
};
