#include "engine/render/MeshRecipe.h"

#include "engine/base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Palette.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

std::string MeshPart::problem() const {
    if (!Palette::find(color)) return fmt::format("unknown colour '{}'", color);
    if (shape == Shape::Lathe && profile.size() < 2) return "a lathe needs two or more profile points";
    if (shape == Shape::Extrusion && outline.size() < 3)
        return "an extrusion needs three or more outline points";
    return {};
}

std::string MeshRecipe::problem() const {
    if (parts.empty()) return "no parts";
    for (size_t i = 0; i < parts.size(); ++i)
        if (const std::string problem = parts[i].problem(); !problem.empty())
            return fmt::format("part {}: {}", i + 1, problem);
    return {};
}

std::shared_ptr<Mesh> Mesh::fromRecipe(const MeshRecipe& recipe) {
    MeshBuilder builder;
    for (const MeshPart& part : recipe.parts) {
        const mat4 transform = glm::translate(mat4(1), part.position) *
                               glm::mat4_cast(eulerToQuat(part.rotation)) * glm::scale(mat4(1), part.scale);
        const std::optional<Color> color = Palette::find(part.color);
        if (!color) log::error("mesh recipe: unknown colour '{}'", part.color);
        builder.beginPart(transform, color.value_or(Color{1, 0, 1, 1}), part.gradient);
        switch (part.shape) {
        case Shape::Box:
            builder.addBox(part.size, part.bevel);
            break;
        case Shape::Cylinder:
            builder.addCylinder(part.radius, part.height, part.sides, part.bevel);
            break;
        case Shape::Sphere:
            builder.addSphere(part.radius, part.rings, part.segments);
            break;
        case Shape::Lathe:
            builder.addLathe(part.profile, part.sides);
            break;
        case Shape::Extrusion:
            builder.addExtrusion(part.outline, part.depth, part.bevel);
            break;
        }
    }
    return builder.build();
}

} // namespace engine
