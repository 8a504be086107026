#include "world/rooms/WallColour.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshVariants.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "world/rooms/Room.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace {

/// How far a vertex colour may stray from a shade of the model's teal and still be that teal.
constexpr float Tolerance = 0.02f;
/// The shades a wall's vertices take: the dado darkens towards the floor.
constexpr float DarkestShade = 0.4f;
constexpr float LightestShade = 1.1f;

struct Shade {
    float k = -1;     // how much of the base colour the vertex is; negative when it is none
    float off = 1e9f; // how far it strays from that shade of it
};

/// How much of `base` the colour `c` is, when it is a shade of it.
Shade shadeOf(engine::Color c, engine::Color base) {
    const engine::vec3 b{base};
    const engine::vec3 v{c};
    const float k = glm::dot(v, b) / glm::dot(b, b);
    if (k < DarkestShade || k > LightestShade) return {};
    const engine::vec3 off = glm::abs(v - k * b);
    const float most = std::max({off.x, off.y, off.z});
    return most <= Tolerance ? Shade{k, most} : Shade{};
}

engine::Color shaded(engine::Color target, float k, float alpha) {
    return {glm::clamp(engine::vec3{target} * k, engine::vec3{0}, engine::vec3{1}), alpha};
}

using Key = std::tuple<const engine::Mesh*, float, float, float, float, float, float>;

engine::MeshVariants<Key>& copies() {
    static engine::MeshVariants<Key> cache;
    return cache;
}

} // namespace

engine::Color WallColour::modelWall() {
    return engine::colorFromHex("#4FB3A9");
}

engine::Color WallColour::modelDado() {
    return engine::colorFromHex("#3F9C92");
}

std::shared_ptr<engine::Mesh> WallColour::painted(const std::shared_ptr<engine::Mesh>& source,
                                                  engine::Color wall, engine::Color dado) {
    if (!source) return nullptr;
    const Key key{source.get(), wall.r, wall.g, wall.b, dado.r, dado.g, dado.b};
    return copies().get(key, source, [&](const engine::Mesh& from) {
        std::vector<engine::Color> colors(from.colors().begin(), from.colors().end());
        const engine::Color fromWall = modelWall(), fromDado = modelDado();
        // The two teals are close, so a vertex takes the one it matches best.
        for (engine::Color& c : colors) {
            const Shade asWall = shadeOf(c, fromWall), asDado = shadeOf(c, fromDado);
            if (asDado.k >= 0 && asDado.off <= asWall.off)
                c = shaded(dado, asDado.k, c.a);
            else if (asWall.k >= 0)
                c = shaded(wall, asWall.k, c.a);
        }
        auto copy = engine::copyOfMesh(from);
        copy->setColors(std::move(colors));
        return copy;
    });
}

void WallColour::paint(engine::Object& target) const {
    if (wall.a <= 0) return; // no colours given: the model's own
    if (engine::MeshRenderer* renderer = target.getComponent<engine::MeshRenderer>())
        if (auto mesh = painted(renderer->mesh(), wall, dado)) renderer->setMesh(std::move(mesh));
    for (engine::Transform* child : target.transform().children())
        paint(child->object());
}

void WallColour::describe(engine::Fields& f) {
    f.add("wall", wall).add("dado", dado);
}

void WallColour::awake() {
    const Room* room = getComponent<Room>();
    if (!room) return;
    if (engine::Object* high = room->highWall.get()) paint(*high);
    if (engine::Object* low = room->lowWall.get()) paint(*low);
    if (engine::Object* fill = room->fillWall.get()) paint(*fill);
    // A room on the shared shell wears its colours on the side walls too; a shell of its own is
    // built without the model's teal and stays as it is.
    if (engine::Transform* shell = transform().find("Shell")) paint(shell->object());
}
