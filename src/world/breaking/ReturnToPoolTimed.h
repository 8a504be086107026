/// On a pooled piece: sends it back to the pool a while after it was lent out.
#pragma once

#include "engine/scene/Component.h"

class ReturnToPoolTimed : public engine::Component {
public:
    float time = 15; // seconds
    void describe(engine::Fields& f) override { f.add("time", time); }
};
