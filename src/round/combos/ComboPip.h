/// One pip of the combo meter: a filled and an empty look, one shown at a time, each with the
/// width the row spaces it by.
#pragma once

#include "engine/scene/Component.h"

class ComboPip : public engine::Component {
public:
    engine::Ref<engine::Object> activeVisual;
    engine::Ref<engine::Object> inactiveVisual;
    float activeWidth = 1;   // units
    float inactiveWidth = 1; // units

    void describe(engine::Fields& f) override {
        f.add("activeVisual", activeVisual)
            .add("inactiveVisual", inactiveVisual)
            .add("activeWidth", activeWidth)
            .add("inactiveWidth", inactiveWidth);
    }
    void setFilled(bool _filled) {
        filled = _filled;
        if (auto* on = activeVisual.get()) on->setActive(_filled);
        if (auto* off = inactiveVisual.get()) off->setActive(!_filled);
    }
    bool isFilled() const { return filled; }

private:
    bool filled = false;
};
