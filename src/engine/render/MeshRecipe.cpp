/*
 * Turns mesh recipes into triangle meshes, checking them on the way. Reading a recipe file expands
 * its includes recursively into one flat list of parts, and a fault in any of the files abandons
 * the whole read. Building feeds the parts one by one through a single `MeshBuilder`, at full
 * detail for `fromRecipe` or with fine detail stripped for `coarse`. The mesh keeps its own copy
 * of the recipe, so the coarse twin can wait until it is first asked for.
 */
#include "engine/render/MeshRecipe.h"

#include "engine/base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Palette.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

// Gives the first problem found; an empty string means the part can be built. Includes fail here
// because only `readParts` expands them.
std::string MeshPart::problem() const {
    if (!include.empty()) return fmt::format("the include of '{}' is read only from a recipe file", include);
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

namespace {

constexpr std::string_view RecipeEnding = ".mesh.yaml";

/// Appends the parts of the recipe file to `parts`, includes expanded; `including` holds the
/// paths of the files being read, outermost first, to catch a file that includes itself.
bool readParts(const LoadRequest& request, std::vector<std::string>& including,
               std::vector<MeshPart>& parts) {
    MeshRecipe recipe;
    if (!Resources::readFields(request, [&recipe](Fields& f) { recipe.describe(f); })) return false;
    // What the reader cannot see (colour names, too few points, includes) is told at the faulty
    // part's line.
    const auto fault = [&request](const std::string& where, const std::string& problem) {
        log::error("{}:{}: {}", request.file.string(), Resources::lineOf(request, where), problem);
        return false;
    };
    if (recipe.parts.empty()) return fault("parts", recipe.problem());
    // Acts as a stack: the path is popped once its parts are in, so a file may be included twice
    // side by side, and only a cycle is refused. Failures skip the pop because they end the whole
    // read.
    including.push_back(request.path);
    for (size_t i = 0; i < recipe.parts.size(); ++i) {
        const MeshPart& part = recipe.parts[i];
        const std::string where = fmt::format("parts[{}]", i);
        if (part.include.empty()) {
            if (const std::string problem = part.problem(); !problem.empty()) return fault(where, problem);
            parts.push_back(part);
            continue;
        }
        // A part holding just the include and position; any other field that differs from its
        // default makes the comparison below fail.
        MeshPart placed;
        placed.include = part.include;
        placed.position = part.position;
        if (part != placed) return fault(where, "an include takes nothing but a position");
        if (std::ranges::find(including, part.include) != including.end()) {
            std::string chain;
            for (const std::string& path : including)
                chain += path + " -> ";
            return fault(where, fmt::format("'{}' includes itself: {}{}", part.include, chain, part.include));
        }
        const std::filesystem::path file = Resources::root() / (part.include + std::string(RecipeEnding));
        // With the error code, a failed file query counts as a missing recipe instead of throwing.
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error))
            return fault(where, fmt::format("no recipe '{}' to include", part.include));
        const size_t first = parts.size();
        if (!readParts(LoadRequest{file, part.include}, including, parts)) return false;
        // Shifts only the parts this include appended. Nested offsets add up: a part at y 0.5,
        // included at y 1 by a file itself included at y 2, ends at y 3.5.
        for (size_t j = first; j < parts.size(); ++j)
            parts[j].position += part.position;
    }
    including.pop_back();
    return true;
}

// A coarse twin is kept only when it saves at least this share of the triangles.
constexpr float CoarseSavingShare = 0.1f;

/// The fewest sides (at least four) whose polygon strays from its circle of `radius` by no more
/// than `detail`; `sides` when nothing fewer does.
int sidesFor(float radius, int sides, float detail) {
    // With radius 0.5 and detail 0.045, 7 sides stray 0.0495 and 8 stray 0.038, so 24 sides become
    // 8. Counts of four or fewer come back unchanged.
    for (int n = 4; n < sides; ++n)
        if (radius * (1.0f - std::cos(Pi / static_cast<float>(n))) <= detail) return n;
    return sides;
}

/// The part without what is finer than `detail`, measured at the part's largest scale.
MeshPart withoutDetail(MeshPart part, float detail) {
    const float scale = std::max({std::abs(part.scale.x), std::abs(part.scale.y), std::abs(part.scale.z)});
    if (part.bevel * scale < detail) part.bevel = 0;
    float radius = std::abs(part.radius);
    // A lathe's size comes from its profile, so its widest point stands in for `radius`.
    if (part.shape == Shape::Lathe) {
        radius = 0;
        for (const vec2& p : part.profile)
            radius = std::max(radius, std::abs(p.x));
    }
    radius *= scale;
    part.sides = sidesFor(radius, part.sides, detail);
    part.segments = sidesFor(radius, part.segments, detail);
    // Rings run pole to pole: half a turn.
    part.rings = std::max(2, sidesFor(radius, part.rings * 2, detail) / 2);
    return part;
}

std::shared_ptr<Mesh> build(const MeshRecipe& recipe, float detail) {
    MeshBuilder builder;
    for (const MeshPart& original : recipe.parts) {
        const MeshPart part = detail > 0 ? withoutDetail(original, detail) : original;
        // Scales first, then turns, then moves, so an include's offset is neither turned nor
        // scaled.
        const mat4 transform = glm::translate(mat4(1), part.position) *
                               glm::mat4_cast(eulerToQuat(part.rotation)) * glm::scale(mat4(1), part.scale);
        // Recipes made in code may skip `problem()`, so an unknown colour is logged and drawn
        // magenta.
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

} // namespace

std::optional<MeshRecipe> MeshRecipe::read(const LoadRequest& request) {
    MeshRecipe recipe;
    std::vector<std::string> including;
    if (!readParts(request, including, recipe.parts)) return std::nullopt;
    return recipe;
}

std::shared_ptr<Mesh> Mesh::fromRecipe(const MeshRecipe& recipe) {
    std::shared_ptr<Mesh> mesh = build(recipe, 0);
    // Copied so that `coarse` can still build after the caller's recipe is gone.
    mesh->m_recipe = std::make_shared<const MeshRecipe>(recipe);
    return mesh;
}

Mesh* Mesh::coarse() const {
    if (m_coarseBuilt) return m_coarse.get();
    // Set before any result is known, so a missing recipe or a rejected twin is not tried again on
    // later calls.
    m_coarseBuilt = true;
    if (!m_recipe) return nullptr;
    std::shared_ptr<Mesh> coarse = build(*m_recipe, CoarseDetail);
    const auto full = static_cast<float>(triangleCount());
    // For 1000 full triangles, a twin of 850 is kept and one of 950 is dropped, leaving null. The
    // mesh owns the twin, so the returned pointer must not outlive it.
    if (static_cast<float>(coarse->triangleCount()) <= full * (1 - CoarseSavingShare)) {
        coarse->setName(name() + " (coarse)");
        m_coarse = std::move(coarse);
    }
    return m_coarse.get();
}

} // namespace engine
