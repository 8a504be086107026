/*
 * Records where an object has been and turns that path into ribbons facing the camera. Each frame
 * advance() drops expired points and may store a new one; build() then widens the stored path into
 * pairs of vertices joined by quads. Both work on one list kept oldest first, where a flag on a
 * point marks the start of a separate ribbon. Expiry happens only in advance(), so it has to run
 * before build() in a frame.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<TrailRenderer*>& enabledTrails() {
    static std::vector<TrailRenderer*> trails;
    return trails;
}

} // namespace

const std::vector<TrailRenderer*>& TrailRenderer::all() {
    return enabledTrails();
}

TrailRenderer::TrailRenderer() = default;

TrailRenderer::~TrailRenderer() {
    // The list holds plain pointers, so none may outlive its trail; erasing one that is already
    // gone does nothing.
    std::erase(enabledTrails(), this);
}

void TrailRenderer::describe(Fields& f) {
    f.add("time", m_time).add("minVertexDistance", m_minVertexDistance).add("width", m_width);
    f.add("widthOverLength", m_widthOverLength).add("colorOverLength", m_colorOverLength);
    f.add("emitting", m_emitting)
        .add("material", m_output.materialField())
        .add("renderer", m_output.rendererField());
}

void TrailRenderer::awake() {
    m_output.attach(object());
}

void TrailRenderer::onEnable() {
    // A trail listed twice would be stepped and drawn twice a frame.
    if (std::find(enabledTrails().begin(), enabledTrails().end(), this) == enabledTrails().end())
        enabledTrails().push_back(this);
}

// Disabled trails are no longer visited each frame, so the mesh has to be taken down here.
// Clearing the path keeps a later enable from drawing a ribbon across the gap.
void TrailRenderer::onDisable() {
    std::erase(enabledTrails(), this);
    clear();
    m_output.showNothing(std::nullopt);
}

void TrailRenderer::onDestroy() {
    m_output.detach();
}

void TrailRenderer::setEmitting(bool emitting) {
    // Only the change from off to on breaks the ribbon, so setting true repeatedly is harmless.
    if (emitting && !m_emitting) m_breakNext = true;
    m_emitting = emitting;
}

void TrailRenderer::clear() {
    m_points.clear();
    m_breakNext = true;
}

int TrailRenderer::pointCount() const {
    // This must match the test in build() that adds the moving end. One stored point plus an
    // object that has moved away from it gives 2, enough to draw.
    const bool head = m_emitting && !m_points.empty() && m_points.back().position != transform().position();
    return static_cast<int>(m_points.size()) + (head ? 1 : 0);
}

void TrailRenderer::advance() {
    const float now = Time::time();
    std::erase_if(m_points, [&](const Point& p) { return now - p.born > m_time; });
    if (!m_points.empty()) m_points.front().startsRibbon = true; // its predecessor is gone
    // Expiry has already run above, so a trail that stopped emitting still fades out.
    if (!m_emitting) return;
    const vec3 here = transform().position();
    // Distance is taken from the last stored point, so small moves add up: with a spacing of 0.1,
    // positions 0, 0.04, 0.08 and 0.12 store only 0 and 0.12.
    if (m_breakNext || m_points.empty() ||
        glm::distance(here, m_points.back().position) >= m_minVertexDistance) {
        m_points.push_back({here, now, m_breakNext});
        m_breakNext = false;
    }
}

void TrailRenderer::build(EffectGeometry& out, const EffectView& view) const {
    // Ages are divided by m_time below, so zero must not get through.
    if (m_points.empty() || m_time <= 0) return;
    const float now = Time::time();
    // The path, plus its end at the object while emitting.
    std::vector<Point> path = m_points;
    const vec3 here = transform().position();
    if (m_emitting && path.back().position != here) path.push_back({here, now, false});

    size_t first = 0;
    while (first < path.size()) {
        // Starting the search one past first makes every ribbon at least one point long, so the
        // loop always advances. Five points with the flag on index 3 split into [0, 3) and [3, 5).
        size_t last = first + 1;
        while (last < path.size() && !path[last].startsRibbon)
            ++last;
        // [first, last) is one ribbon, oldest point first.
        const size_t count = last - first;
        if (count >= 2) {
            out.reserveMore(count * 2, (count - 1) * 6);
            // The buffer may already hold other effects of the batch, so indices count from here.
            const auto base = static_cast<uint32_t>(out.vertexCount());
            vec3 side{0};
            for (size_t i = first; i < last; ++i) {
                const vec3 before = path[i > first ? i - 1 : i].position;
                const vec3 after = path[i + 1 < last ? i + 1 : i].position;
                const vec3 across = glm::cross(after - before, view.forward);
                // Where neighbouring points coincide or the path runs straight along the view, the
                // cross product vanishes. Keeping the previous side avoids dividing by zero; until
                // a first usable side is found the ribbon has no width.
                if (const float length = glm::length(across); length > 1e-6f) side = across / length;
                // With m_time 0.5, a point born 0.2 seconds ago sits at 0.4.
                const float along = std::clamp((now - path[i].born) / m_time, 0.0f, 1.0f);
                const float half = 0.5f * m_width * evaluate(m_widthOverLength, along);
                const Color color = evaluate(m_colorOverLength, along);
                out.positions.insert(out.positions.end(),
                                     {path[i].position - side * half, path[i].position + side * half});
                out.normals.insert(out.normals.end(), 2, -view.forward);
                out.colors.insert(out.colors.end(), 2, color);
                out.uvs.insert(out.uvs.end(), {{along, 0}, {along, 1}});
            }
            for (uint32_t k = 0; k + 1 < count; ++k) {
                const uint32_t a0 = base + 2 * k, a1 = a0 + 1, b0 = a0 + 2, b1 = a0 + 3;
                // Whichever way the path runs, the triangles' fronts face the camera.
                const vec3 front =
                    glm::cross(out.positions[b0] - out.positions[a0], out.positions[b1] - out.positions[a0]);
                // A normal pointing against the view direction faces the camera; otherwise both
                // triangles are wound the other way.
                if (glm::dot(front, view.forward) <= 0) {
                    out.indices.insert(out.indices.end(), {a0, b0, b1, a0, b1, a1});
                } else {
                    out.indices.insert(out.indices.end(), {a0, b1, b0, a0, a1, b1});
                }
            }
        }
        first = last;
    }
}

} // namespace engine
