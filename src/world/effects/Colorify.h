/// Blends a material colour through a list of colours once, one every `timePerColor` seconds
/// counted in frames of 1/60 s, and keeps the last.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

class Colorify : public engine::Component {
public:
    float timePerColor = 1; // seconds at 60 frames a second
    std::vector<engine::vec4> colors;
    std::string shaderColorName = "_Color";

    void describe(engine::Fields& f) override {
        f.add("timePerColor", timePerColor).add("colors", colors).add("shaderColorName", shaderColorName);
    }
    void start() override;
    void update() override;

private:
    float timeStep = 0;
    engine::vec4 colorNew{1};
    engine::vec4 colorOld{1};
    int colorIndex = 0;
    float colorFactorNew = 0;
    float colorFactorOld = 1;
};
