/// Gives an object random Euler angles about the chosen axes, once, before its first frame.
#pragma once

#include "engine/scene/Component.h"

class RandomRotation : public engine::Component {
public:
    engine::Ref<engine::Object> m_spriteObject; // the object to turn; this one when none
    bool rotateX = false;
    bool rotateY = false;
    bool rotateZ = false;

    void describe(engine::Fields& f) override {
        f.add("m_spriteObject", m_spriteObject)
            .add("rotateX", rotateX)
            .add("rotateY", rotateY)
            .add("rotateZ", rotateZ);
    }
    void start() override;
};
