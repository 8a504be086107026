/// Switches off its object's collider and renderer while leaving the object active. Nothing in
/// the code calls it; scene data may.
#pragma once

#include "engine/scene/Component.h"

class DisableOnCollision : public engine::Component {
public:
    void describe(engine::Fields& f) override {
        f.operation<&DisableOnCollision::disableOnCollision>("disableOnCollision");
    }
    void disableOnCollision();
};
