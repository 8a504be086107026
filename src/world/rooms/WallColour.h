/// Paints a room's own walls in its theme: the door wall in both its looks, the side walls of the
/// shared shell and, for the first room of a run, the wall that closes the school behind it. The
/// wall models are built in the classroom's teal; a room that is painted otherwise swaps that
/// teal, and the darker teal of the dado with its shading towards the floor, for its own two
/// colours. Walls of one colour share one painted copy of each model, so a room costs no more to
/// draw than before.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Mesh;
class Object;
} // namespace engine

class WallColour : public engine::Component {
public:
    /// The teal the wall models are built in, above the dado and on it.
    static engine::Color modelWall();
    static engine::Color modelDado();

    /// `source` with every vertex of the model's wall teal in `wall` and of its dado teal in
    /// `dado`, keeping how much darker each vertex is than its colour; other colours stay. The
    /// same source and colours give the same copy while it is in use.
    static std::shared_ptr<engine::Mesh> painted(const std::shared_ptr<engine::Mesh>& source,
                                                 engine::Color wall, engine::Color dado);

    /// Repaints the mesh of `target` and of everything under it in this room's colours.
    void paint(engine::Object& target) const;

    engine::Color wall{0};
    engine::Color dado{0};

    void describe(engine::Fields& f) override;
    void awake() override;
};
