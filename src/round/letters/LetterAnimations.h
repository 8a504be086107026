/// The idle life of the 3D letter: it rocks to and fro while rays of light spin behind it. The
/// lowest performance tier goes without the rays.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

class LetterAnimations : public engine::Component {
public:
    static inline engine::vec3 direction{0, 0, 60}; // degrees per second of the rays' spin
    static constexpr float RockDegrees = 10;
    static constexpr float RockSeconds = 0.5f;

    engine::Ref<engine::Object> RaysRoot;
    engine::Ref<engine::Object> LetterRoot;

    void describe(engine::Fields& f) override { f.add("RaysRoot", RaysRoot).add("LetterRoot", LetterRoot); }
    void awake() override;
    void start() override;
    void update() override;
    bool hasRays() const { return static_cast<bool>(RaysRoot); }
};
