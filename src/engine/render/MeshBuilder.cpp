#include "engine/render/MeshBuilder.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Lengths below this (world units) count as zero: a profile point on the axis, a degenerate face.
constexpr float Tiny = 1e-6f;
// A bevel never eats more than this share of the smallest half size, so faces keep an area.
constexpr float MaxBevelShare = 0.9f;

float signedArea(std::span<const vec2> polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const vec2 a = polygon[i];
        const vec2 b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

float cross2(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool insideTriangle(vec2 p, vec2 a, vec2 b, vec2 c) {
    // Counter-clockwise triangle: inside (or on an edge) when left of all three edges.
    return cross2(b - a, p - a) >= 0 && cross2(c - b, p - b) >= 0 && cross2(a - c, p - c) >= 0;
}

/// Ear clipping of a counter-clockwise simple polygon; triangles as index triples.
std::vector<uint32_t> triangulate(std::span<const vec2> polygon) {
    std::vector<uint32_t> left(polygon.size());
    for (size_t i = 0; i < left.size(); ++i)
        left[i] = static_cast<uint32_t>(i);
    std::vector<uint32_t> triangles;
    while (left.size() > 3) {
        bool clipped = false;
        const size_t n = left.size();
        for (size_t i = 0; i < n; ++i) {
            const uint32_t ia = left[(i + n - 1) % n], ib = left[i], ic = left[(i + 1) % n];
            const vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
            const float turn = cross2(b - a, c - b);
            if (std::abs(turn) < Tiny) { // a point on a straight run: drop it
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                break;
            }
            if (turn < 0) continue; // reflex corner
            bool blocked = false;
            for (uint32_t other : left) {
                if (other == ia || other == ib || other == ic) continue;
                if (polygon[other] == a || polygon[other] == b || polygon[other] == c) continue;
                if (insideTriangle(polygon[other], a, b, c)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            triangles.insert(triangles.end(), {ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break; // not simple after all; fan out what is left below
    }
    for (size_t i = 1; i + 1 < left.size(); ++i)
        triangles.insert(triangles.end(), {left[0], left[i], left[i + 1]});
    return triangles;
}

} // namespace

void MeshBuilder::beginPart(const mat4& transform, Color color, float gradient) {
    endPart();
    m_transform = transform;
    m_color = color;
    m_gradient = std::clamp(gradient, 0.0f, 1.0f);
}

void MeshBuilder::endPart() {
    if (m_part.empty()) return;
    float bottom = m_part[0].position.y, top = bottom;
    for (const PartVertex& v : m_part) {
        bottom = std::min(bottom, v.position.y);
        top = std::max(top, v.position.y);
    }
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m_transform)));
    const bool mirrored = glm::determinant(glm::mat3(m_transform)) < 0;
    const auto base = static_cast<uint32_t>(m_positions.size());
    for (const PartVertex& v : m_part) {
        const vec3 p = vec3(m_transform * vec4(v.position, 1));
        vec3 n = normalMatrix * v.normal;
        n = glm::dot(n, n) > 0 ? glm::normalize(n) : vec3{0, 1, 0};
        const float height = top - bottom > Tiny ? (v.position.y - bottom) / (top - bottom) : 1.0f;
        const float shade = 1.0f - m_gradient * (1.0f - height);
        m_positions.push_back(p);
        m_normals.push_back(n);
        m_colors.push_back(Color(vec3(m_color) * shade, m_color.a));
        // Planar texture coordinates on the plane the face most nearly lies in, one unit a repeat.
        const vec3 a = glm::abs(n);
        if (a.y >= a.x && a.y >= a.z) {
            m_uvs.emplace_back(p.x, p.z);
        } else if (a.x >= a.z) {
            m_uvs.emplace_back(p.z, p.y);
        } else {
            m_uvs.emplace_back(p.x, p.y);
        }
    }
    for (size_t i = 0; i + 2 < m_partIndices.size(); i += 3) {
        const uint32_t a = base + m_partIndices[i], b = base + m_partIndices[i + 1],
                       c = base + m_partIndices[i + 2];
        // A mirroring transform turns the winding over; turn it back.
        if (mirrored) {
            m_indices.insert(m_indices.end(), {a, c, b});
        } else {
            m_indices.insert(m_indices.end(), {a, b, c});
        }
    }
    m_part.clear();
    m_partIndices.clear();
}

void MeshBuilder::addFace(std::span<const vec3> polygon, vec3 outward) {
    if (polygon.size() < 3) return;
    vec3 centre{0};
    for (const vec3& p : polygon)
        centre += p;
    centre /= static_cast<float>(polygon.size());
    vec3 normal{0};
    for (size_t i = 0; i < polygon.size(); ++i)
        normal += glm::cross(polygon[i] - centre, polygon[(i + 1) % polygon.size()] - centre);
    const float length = glm::length(normal);
    if (length < Tiny * Tiny) return;
    normal /= length;
    // Clockwise seen from the front makes this normal point out; flip the order when it does not.
    const bool flip = glm::dot(normal, outward) < 0;
    if (flip) normal = -normal;
    const auto base = static_cast<uint32_t>(m_part.size());
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i)
        m_part.push_back({polygon[flip ? n - 1 - i : i], normal});
    for (uint32_t i = 1; i + 1 < n; ++i)
        m_partIndices.insert(m_partIndices.end(), {base, base + i, base + i + 1});
}

void MeshBuilder::addTriangle(vec3 a, vec3 b, vec3 c, vec3 outward) {
    const vec3 points[] = {a, b, c};
    addFace(points, outward);
}

void MeshBuilder::addBox(vec3 size, float bevel) {
    const vec3 h = glm::abs(size) * 0.5f;
    const float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * MaxBevelShare);
    const vec3 in = h - vec3(b);
    // Faces: on axis a at side s, spanning the inner square of the other two axes.
    for (int a = 0; a < 3; ++a) {
        const int u = (a + 1) % 3, v = (a + 2) % 3;
        for (float s : {-1.0f, 1.0f}) {
            vec3 corner[4];
            const float us[] = {-1, 1, 1, -1}, vs[] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k) {
                corner[k][a] = s * h[a];
                corner[k][u] = us[k] * in[u];
                corner[k][v] = vs[k] * in[v];
            }
            vec3 out{0};
            out[a] = s;
            addFace(corner, out);
        }
    }
    if (b <= 0) return;
    // Edge strips between the faces of axes a and c, running along axis t.
    for (int t = 0; t < 3; ++t) {
        const int a = (t + 1) % 3, c = (t + 2) % 3;
        for (float sa : {-1.0f, 1.0f}) {
            for (float sc : {-1.0f, 1.0f}) {
                vec3 p[4];
                const float ts[] = {-1, 1, 1, -1};
                for (int k = 0; k < 4; ++k) {
                    const bool onA = k < 2;
                    p[k][t] = ts[k] * in[t];
                    p[k][a] = sa * (onA ? h[a] : in[a]);
                    p[k][c] = sc * (onA ? in[c] : h[c]);
                }
                vec3 out{0};
                out[a] = sa;
                out[c] = sc;
                addFace(p, out);
            }
        }
    }
    // Corner triangles.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                const vec3 s{sx, sy, sz};
                addTriangle(s * vec3(h.x, in.y, in.z), s * vec3(in.x, h.y, in.z), s * vec3(in.x, in.y, h.z),
                            s);
            }
}

void MeshBuilder::addLathe(std::span<const vec2> profileIn, int sides) {
    if (profileIn.size() < 2) return;
    sides = std::max(sides, 3);
    std::vector<vec2> profile(profileIn.begin(), profileIn.end());
    for (vec2& p : profile)
        p.x = std::abs(p.x) < Tiny ? 0.0f : std::abs(p.x);
    // Bottom to top with the solid on the axis side: closed along the axis, that runs
    // counter-clockwise in (radius, y). Turn it round when it was given the other way.
    std::vector<vec2> closed = profile;
    closed.insert(closed.begin(), vec2{0, profile.front().y});
    closed.push_back(vec2{0, profile.back().y});
    if (signedArea(closed) < 0) std::reverse(profile.begin(), profile.end());

    // Points sit half a step off the axes, so a square lathe has faces square to x and z.
    auto angle = [sides](float k) { return (2.0f * Pi * k + Pi) / static_cast<float>(sides); };
    auto at = [&](vec2 p, int k) {
        const float a = angle(static_cast<float>(k % sides)); // the seam shares its points exactly
        return vec3{p.x * std::cos(a), p.y, p.x * std::sin(a)};
    };
    auto cap = [&](vec2 p, float up) {
        std::vector<vec3> ring;
        for (int k = 0; k < sides; ++k)
            ring.push_back(at(p, k));
        addFace(ring, {0, up, 0});
    };

    if (profile.front().x > 0) cap(profile.front(), -1);
    for (size_t j = 0; j + 1 < profile.size(); ++j) {
        const vec2 p = profile[j], q = profile[j + 1];
        const vec2 d = q - p;
        const vec2 out2{d.y, -d.x}; // outward in (radius, y)
        if (p.x == 0 && q.x == 0) continue;
        if (std::abs(d.y) < Tiny && (p.x == 0 || q.x == 0)) { // a flat disc out from the axis
            cap(p.x == 0 ? q : p, out2.y > 0 ? 1.0f : -1.0f);
            continue;
        }
        for (int k = 0; k < sides; ++k) {
            const float mid = angle(float(k) + 0.5f);
            const vec3 out{out2.x * std::cos(mid), out2.y, out2.x * std::sin(mid)};
            if (p.x == 0) {
                addTriangle(at(p, 0), at(q, k), at(q, k + 1), out);
            } else if (q.x == 0) {
                addTriangle(at(p, k), at(p, k + 1), at(q, 0), out);
            } else {
                const vec3 quad[] = {at(p, k), at(p, k + 1), at(q, k + 1), at(q, k)};
                addFace(quad, out);
            }
        }
    }
    if (profile.back().x > 0) cap(profile.back(), 1);
}

void MeshBuilder::addCylinder(float radius, float height, int sides, float bevel) {
    const float r = std::abs(radius), h = std::abs(height) * 0.5f;
    const float b = std::clamp(bevel, 0.0f, std::min(r, h) * MaxBevelShare);
    if (b > 0) {
        const vec2 profile[] = {{r - b, -h}, {r, -h + b}, {r, h - b}, {r - b, h}};
        addLathe(profile, sides);
    } else {
        const vec2 profile[] = {{r, -h}, {r, h}};
        addLathe(profile, sides);
    }
}

void MeshBuilder::addSphere(float radius, int rings, int segments) {
    rings = std::max(rings, 2);
    std::vector<vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float phi = Pi * static_cast<float>(i) / static_cast<float>(rings);
        const float r = (i == 0 || i == rings) ? 0.0f : std::abs(radius) * std::sin(phi);
        profile.emplace_back(r, -std::abs(radius) * std::cos(phi));
    }
    addLathe(profile, segments);
}

void MeshBuilder::addExtrusion(std::span<const vec2> outlineIn, float depth, float bevel) {
    std::vector<vec2> outline(outlineIn.begin(), outlineIn.end());
    if (outline.size() > 1 && glm::distance(outline.front(), outline.back()) < Tiny) outline.pop_back();
    if (outline.size() < 3) return;
    if (signedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    const size_t n = outline.size();
    const float half = std::abs(depth) * 0.5f;
    const float b = std::clamp(bevel, 0.0f, half * MaxBevelShare);

    // Outward edge normals of a counter-clockwise outline.
    std::vector<vec2> edgeOut(n);
    for (size_t i = 0; i < n; ++i) {
        const vec2 d = outline[(i + 1) % n] - outline[i];
        edgeOut[i] = glm::length(d) > Tiny ? glm::normalize(vec2{d.y, -d.x}) : vec2{0};
    }
    // The caps are the outline moved in by the bevel, each edge parallel to its own.
    std::vector<vec2> inset = outline;
    if (b > 0) {
        for (size_t i = 0; i < n; ++i) {
            const vec2 n1 = edgeOut[(i + n - 1) % n], n2 = edgeOut[i];
            vec2 m = n1 + n2;
            m = glm::length(m) > Tiny ? glm::normalize(m) : n2;
            // Sharp corners would shoot far out: cap the mitre at about three bevels.
            const float reach = b / std::max(glm::dot(m, n2), 0.33f);
            inset[i] = outline[i] - m * reach;
        }
    }
    const float wallFront = -half + b, wallBack = half - b;
    const std::vector<uint32_t> caps = triangulate(inset);
    for (size_t i = 0; i + 2 < caps.size(); i += 3) {
        const vec2 a = inset[caps[i]], c = inset[caps[i + 1]], d = inset[caps[i + 2]];
        addTriangle({a, -half}, {c, -half}, {d, -half}, {0, 0, -1});
        addTriangle({a, half}, {c, half}, {d, half}, {0, 0, 1});
    }
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const vec3 out{edgeOut[i], 0};
        const vec3 wall[] = {
            {outline[i], wallFront}, {outline[j], wallFront}, {outline[j], wallBack}, {outline[i], wallBack}};
        addFace(wall, out);
        if (b <= 0) continue;
        const vec3 front[] = {
            {outline[i], wallFront}, {outline[j], wallFront}, {inset[j], -half}, {inset[i], -half}};
        addFace(front, out + vec3{0, 0, -1});
        const vec3 back[] = {
            {outline[i], wallBack}, {outline[j], wallBack}, {inset[j], half}, {inset[i], half}};
        addFace(back, out + vec3{0, 0, 1});
    }
}

std::shared_ptr<Mesh> MeshBuilder::build() {
    endPart();
    auto mesh = std::make_shared<Mesh>();
    mesh->setPositions(m_positions);
    mesh->setNormals(m_normals);
    mesh->setColors(m_colors);
    mesh->setUvs(m_uvs);
    mesh->setIndices(m_indices);
    return mesh;
}

} // namespace engine
