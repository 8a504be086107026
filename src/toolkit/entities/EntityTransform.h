/// A plain placement on the 2D layer: position, angle and scale (the control layouts' tables).
#pragma once

struct EntityTransform {
    float x = 0;
    float y = 0;
    float z = 0;
    float angle = 0; // degrees
    float scale = 1;

    EntityTransform() = default;
    EntityTransform(float _x, float _y, float _a, float _s) : x(_x), y(_y), z(0), angle(_a), scale(_s) {}
};
