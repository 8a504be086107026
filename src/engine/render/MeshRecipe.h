/// A model as a list of simple parts in palette colours, merged into one mesh: what a
/// ".mesh.yaml" file holds.
///
/// ```yaml
/// parts:
///   - { shape: box, size: [2.4, 0.16, 1.3], bevel: 0.05, position: [0, 2.4, 0], color: warmWood }
///   - { shape: cylinder, radius: 0.1, height: 2.3, sides: 6, position: [1, 1.15, 0.5], color: steel }
///   - { shape: box, size: [30, 8, 0.5], color: wallTeal, gradient: 0.35 }   # darker at the floor
/// ```
/// Sizes are world units, rotations Euler degrees (about z, then x, then y). Every face is flat
/// shaded, for the chunky toy look.
///
/// A part may instead bring in every part of another recipe file, moved by its `position`, so
/// that blocks many models share (the room shells' windows, the grounds outside) are written once:
/// ```yaml
///   - { include: Models/Rooms/Parts/WindowWall, position: [-3, 0, 0] }
/// ```
/// The path is a resource path, as a renderer names a mesh. The included file is a recipe of its
/// own and may include others; an include takes nothing but `position`. A missing file, a recipe
/// that ends up including itself, or a fault inside the included file fails the load, naming the
/// file and line.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Fields.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Shape {
    Box,       // `size`, with `bevel` cut off every edge
    Cylinder,  // `radius`, `height` (along y), `sides`, `bevel` on both rims
    Sphere,    // `radius`, `rings` from pole to pole, `segments` around
    Lathe,     // `profile` points (radius, y) from bottom to top, turned about y in `sides` steps
    Extrusion, // `outline` (x, y) points, pushed `depth` along z, with `bevel` on both rims
};
template <> struct EnumNames<Shape> {
    static constexpr std::array<std::string_view, 5> names{"box", "cylinder", "sphere", "lathe", "extrusion"};
};

struct MeshPart {
    /// The resource path of a recipe whose parts stand here instead of this one; see above.
    std::string include;
    Shape shape = Shape::Box;
    vec3 size{1};
    float bevel = 0;
    float radius = 0.5f;
    float height = 1;
    int sides = 8;
    int rings = 4;
    int segments = 8;
    std::vector<vec2> profile;
    std::vector<vec2> outline;
    float depth = 1;

    vec3 position{0};
    vec3 rotation{0}; // Euler degrees
    vec3 scale{1};
    std::string color = "white"; // a palette name or "#RRGGBB"
    /// How much darker the bottom of the part is than its top, 0..1 (walls darken to the floor).
    float gradient = 0;

    void describe(Fields& f) {
        f.add("include", include);
        f.add("shape", shape)
            .add("size", size)
            .add("bevel", bevel)
            .add("radius", radius)
            .add("height", height);
        f.add("sides", sides).add("rings", rings).add("segments", segments).add("profile", profile);
        f.add("outline", outline).add("depth", depth).add("position", position).add("rotation", rotation);
        f.add("scale", scale).add("color", color).add("gradient", gradient);
    }
    /// What is wrong with this part on its own ("unknown colour 'tael'"), or empty.
    std::string problem() const;
    bool operator==(const MeshPart&) const = default;
};

struct LoadRequest;

struct MeshRecipe {
    std::vector<MeshPart> parts;

    void describe(Fields& f) { f.add("parts", parts); }
    /// The first thing wrong with the recipe ("part 3: unknown colour 'tael'"), or empty.
    std::string problem() const;

    /// Reads a ".mesh.yaml" file, each include replaced by the parts it brings in. On a fault,
    /// logs "file:line: reason" at the part at fault (in whichever file it is) and answers nothing.
    static std::optional<MeshRecipe> read(const LoadRequest& request);
};

} // namespace engine
