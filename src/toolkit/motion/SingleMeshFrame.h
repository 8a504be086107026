/// Gives its object's mesh one fixed set of texture coordinates at creation (a prop that shows
/// one area of the atlas), on the object's own copy of the mesh so the shared one is untouched.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

class SingleMeshFrame : public engine::Component {
public:
    std::vector<engine::vec2> uv; // one per vertex of the mesh, in its vertex order

    void awake() override;
    void describe(engine::Fields& f) override { f.add("uv", uv); }
};
