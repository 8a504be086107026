/// The points a prop is worth when it breaks.
#pragma once

#include "engine/scene/Component.h"

class PropValue : public engine::Component {
public:
    int scoreValue = 50;
    void describe(engine::Fields& f) override { f.add("scoreValue", scoreValue); }
    void setValue(int _scoreValue) { scoreValue = _scoreValue; }
    int getValue() const { return scoreValue; }
};
