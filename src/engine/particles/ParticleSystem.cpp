/*
 * Simulates particles and turns them into triangles. A step goes through advance: it moves and
 * ages the living, drops the dead, and then emitOver works out the births that fall within the
 * step and has spawn append them, already aged to the step's end. build reads the resulting list
 * without changing it and appends world-space quads or mesh copies to the geometry it is given.
 * New particles join the back of m_particles and trimming takes from the front, so the order of
 * that vector must be kept. advance refreshes m_previousPosition after emission, because births by
 * rate are placed along the path from it.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/particles/Particles.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

std::vector<ParticleSystem*>& enabledSystems() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

constexpr float PrewarmStepSeconds = 1.0f / 30;
/// A shorter cycle would loop over and over within one frame.
constexpr float ShortestCycleSeconds = 0.01f;
constexpr float ShortestLifetimeSeconds = 0.001f;

/// A start position and direction in the shape's space (about +y).
struct ShapePoint {
    vec3 position{0};
    vec3 direction{0, 1, 0};
};

// An offset at the very centre has no direction to normalise, so it gets a random one instead of a
// division by zero.
vec3 directionOf(vec3 offset) {
    const float length = glm::length(offset);
    return length > 1e-5f ? offset / length : Random::onUnitSphere();
}

ShapePoint sampleShape(const EmitterShape& shape) {
    ShapePoint s;
    switch (shape.kind) {
    case EmitterShapeKind::Sphere:
        s.position = Random::insideUnitSphere() * shape.radius;
        s.direction = directionOf(s.position);
        break;
    case EmitterShapeKind::Hemisphere: {
        vec3 offset = Random::insideUnitSphere();
        offset.y = std::abs(offset.y);
        s.position = offset * shape.radius;
        s.direction = directionOf(offset);
        // directionOf may have answered with a random direction that points down, so the fold to
        // the upper half is needed here as well.
        s.direction.y = std::abs(s.direction.y);
        break;
    }
    case EmitterShapeKind::Cone: {
        // A point on the base disc; the farther out, the more its direction leans outwards, up
        // to `angle` at the rim, as if all came from an apex below the disc.
        const vec2 disc = Random::insideUnitCircle();
        const float out = glm::length(disc);
        const vec2 radial = out > 1e-5f ? disc / out : vec2{1, 0};
        const float lean = shape.angle * out * DegToRad;
        s.position = vec3{disc.x, 0, disc.y} * shape.radius;
        s.direction = vec3{radial.x * std::sin(lean), std::cos(lean), radial.y * std::sin(lean)};
        break;
    }
    case EmitterShapeKind::Box:
        s.position =
            vec3{Random::range(-0.5f, 0.5f), Random::range(-0.5f, 0.5f), Random::range(-0.5f, 0.5f)} *
            shape.boxSize;
        break;
    }
    // A blend of two unit vectors is usually shorter than 1 and can even cancel out; directionOf
    // brings it back to unit length, so the picked speed holds.
    if (shape.randomizeDirection > 0)
        s.direction =
            directionOf(glm::mix(s.direction, Random::onUnitSphere(), clamp01(shape.randomizeDirection)));
    s.position += shape.position;
    return s;
}

/// The corner and size of one frame of the sheet in texture coordinates (v = 0 at the bottom).
struct SheetCell {
    vec2 origin{0};
    vec2 size{1};
};

// On a 4 by 2 sheet frame 5 is column 1 of row 1: size (0.25, 0.5), origin (0.25, 0). The origin
// subtracts row + 1 because rows count down from the top while v counts up from the bottom.
SheetCell cellOf(const TextureSheet& sheet, int frame) {
    const int tx = std::max(sheet.tilesX, 1), ty = std::max(sheet.tilesY, 1);
    const int total = tx * ty;
    frame = ((frame % total) + total) % total;
    const int column = frame % tx, row = frame / tx; // row 0 at the top
    const vec2 size{1.0f / static_cast<float>(tx), 1.0f / static_cast<float>(ty)};
    return {{static_cast<float>(column) * size.x, 1.0f - static_cast<float>(row + 1) * size.y}, size};
}

} // namespace

const std::vector<ParticleSystem*>& ParticleSystem::all() {
    return enabledSystems();
}

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
    std::erase(enabledSystems(), this);
}

void ParticleSystem::describe(Fields& f) {
    m_settings.describe(f);
    f.add("mesh", m_mesh).add("material", m_output.materialField()).add("renderer", m_output.rendererField());
}

void ParticleSystem::awake() {
    m_output.attach(object());
}

void ParticleSystem::onEnable() {
    if (std::find(enabledSystems().begin(), enabledSystems().end(), this) == enabledSystems().end())
        enabledSystems().push_back(this);
    // Has to come before play, whose prewarm may emit at once: an old position would spread births
    // along the way from where the object last stood.
    m_previousPosition = transform().position();
    if (m_settings.playOnAwake) play(false);
}

void ParticleSystem::onDisable() {
    std::erase(enabledSystems(), this);
    // Parked or switched off: it starts over from nothing when it comes back.
    stop(StopMode::Clear, false);
    m_output.showNothing(std::nullopt);
}

void ParticleSystem::onDestroy() {
    m_output.detach();
}

// ---- playback -----------------------------------------------------------------------------------

std::vector<ParticleSystem*> ParticleSystem::family(bool withChildren) const {
    std::vector<ParticleSystem*> systems{const_cast<ParticleSystem*>(this)};
    if (!withChildren) return systems;
    for (Transform* child : transform().children())
        for (ParticleSystem* s : child->object().getComponentsInChildren<ParticleSystem>())
            systems.push_back(s);
    return systems;
}

void ParticleSystem::play(bool withChildren) {
    // A system that does not loop still counts as playing after its cycle while particles are in
    // flight, so play does nothing until they are gone, unless stop came first.
    for (ParticleSystem* s : family(withChildren))
        if (!s->m_playing) s->startCycle();
}

void ParticleSystem::startCycle() {
    m_playing = true;
    m_time = 0;
    m_rateCarry = 0;
    m_delayLeft = std::max(m_settings.startDelay, 0.0f);
    if (m_settings.prewarm && m_settings.looping) {
        // As if one whole cycle had run already, standing where it stands now.
        m_delayLeft = 0;
        const float cycle = std::max(m_settings.duration, ShortestCycleSeconds);
        // The default 5 seconds take about 150 steps, the last one cut to what remains. Particles
        // kept from an earlier run age through these steps too.
        for (float done = 0; done < cycle; done += PrewarmStepSeconds)
            advance(std::min(PrewarmStepSeconds, cycle - done));
    }
}

void ParticleSystem::stop(StopMode mode, bool withChildren) {
    for (ParticleSystem* s : family(withChildren)) {
        s->m_playing = false;
        if (mode == StopMode::Clear) s->m_particles.clear();
    }
}

void ParticleSystem::clear(bool withChildren) {
    for (ParticleSystem* s : family(withChildren))
        s->m_particles.clear();
}

void ParticleSystem::emit(int count) {
    const Emitter here = emitterAt(1);
    for (int i = 0; i < count; ++i)
        spawn(here, 0);
}

// Null entries are skipped and a negative budget counts as 0. A system may be listed only once,
// since its particles would otherwise be counted and removed twice.
void ParticleSystem::keepYoungest(std::span<ParticleSystem* const> systems, int budget) {
    size_t live = 0;
    for (const ParticleSystem* s : systems)
        if (s) live += s->m_particles.size();
    const size_t keep = static_cast<size_t>(std::max(budget, 0));
    if (live <= keep) return;
    // Particles join the back of their system as they are born, so each front is its oldest:
    // count how many of each system's front go, oldest of all first, then remove them at once.
    std::vector<size_t> gone(systems.size(), 0);
    // Each round marks one more particle. With ages {3, 1} and {2} and a budget of 1, the rounds
    // take 3 and then 2, leaving the one aged 1. On equal ages the system listed first gives way.
    for (size_t over = live - keep; over > 0; --over) {
        size_t oldest = systems.size();
        float age = -1;
        for (size_t i = 0; i < systems.size(); ++i) {
            const ParticleSystem* s = systems[i];
            if (!s || gone[i] >= s->m_particles.size()) continue;
            const Particle& p = s->m_particles[gone[i]];
            if (p.age > age) {
                age = p.age;
                oldest = i;
            }
        }
        if (oldest == systems.size()) break;
        ++gone[oldest];
    }
    for (size_t i = 0; i < systems.size(); ++i)
        if (gone[i] > 0)
            systems[i]->m_particles.erase(systems[i]->m_particles.begin(),
                                          systems[i]->m_particles.begin() + static_cast<long>(gone[i]));
}

bool ParticleSystem::isEmitting() const {
    // emitOver leaves m_time alone during the start delay, which is why waiting counts as
    // emitting. emission.enabled plays no part here.
    return m_playing && (m_settings.looping || m_time < std::max(m_settings.duration, ShortestCycleSeconds));
}

bool ParticleSystem::isAlive(bool withChildren) const {
    for (const ParticleSystem* s : family(withChildren))
        if (!s->m_particles.empty() || s->isEmitting()) return true;
    return false;
}

void ParticleSystem::setTime(float seconds) {
    // The end itself is allowed: a looping system then begins a new cycle on its next step, while
    // one that does not loop emits nothing more by itself. A start delay still running is left as
    // it is.
    m_time = std::clamp(seconds, 0.0f, std::max(m_settings.duration, ShortestCycleSeconds));
    m_rateCarry = 0;
}

// ---- simulation ---------------------------------------------------------------------------------

float ParticleSystem::frameSeconds() const {
    return m_settings.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
}

vec3 ParticleSystem::gravityInSpace() const {
    const vec3 g = Particles::gravity() * m_settings.gravityModifier;
    // Local velocities are in the object's axes, so gravity is turned into them; otherwise a
    // tilted object's particles would fall along its own down.
    return m_settings.simulationSpace == SimulationSpace::World ? g
                                                                : transform().inverseTransformDirection(g);
}

ParticleSystem::Emitter ParticleSystem::emitterAt(float fraction) const {
    if (m_settings.simulationSpace == SimulationSpace::Local) return {}; // born in the system's own space
    Emitter e{transform().localToWorld(), transform().rotation()};
    // Only the position is blended, rotation and scale being those of now. Having moved from x = 0
    // to 10, the object gives x = 2.5 for a fraction of 0.25.
    if (fraction < 1) {
        const vec3 now = vec3(e.localToWorld[3]);
        e.localToWorld[3] = vec4(glm::mix(m_previousPosition, now, fraction), 1);
    }
    return e;
}

void ParticleSystem::move(Particle& p, float seconds, vec3 gravity) const {
    p.velocity += gravity * seconds;
    // Without the floor a long step would turn particles round: drag 40 over 1/30 s gives a factor
    // of about -0.33.
    if (m_settings.drag > 0) p.velocity *= std::max(0.0f, 1.0f - m_settings.drag * seconds);
    p.position += p.velocity * seconds;
    p.rotation += p.spin * seconds;
    p.age += seconds;
}

void ParticleSystem::spawn(const Emitter& at, float age) {
    if (static_cast<int>(m_particles.size()) >= m_settings.maxParticles) return; // the hard limit
    const ParticleSettings& s = m_settings;
    Particle p;
    p.lifetime = std::max(s.startLifetime.pick(), ShortestLifetimeSeconds);
    const ShapePoint start = sampleShape(s.shape);
    const float speed = s.startSpeed.pick();
    p.position = vec3(at.localToWorld * vec4(start.position, 1));
    p.velocity = at.rotation * start.direction * speed;
    p.size = s.startSize.pick();
    p.rotation = s.startRotation.pick();
    p.spin = s.rotationOverLifetime.pick();
    p.color = s.startColor.pick();
    if (s.renderMode == ParticleRenderMode::Mesh && s.randomMeshRotation) {
        p.orientation = Random::rotation();
        p.spinAxis = Random::onUnitSphere();
    }
    const int frames = std::max(s.textureSheet.tilesX, 1) * std::max(s.textureSheet.tilesY, 1);
    if (frames > 1 && s.textureSheet.frame < 0) p.frame = Random::range(0, frames);
    if (age > 0) move(p, age, gravityInSpace());
    if (p.age >= p.lifetime) return; // born and gone within the step
    m_particles.push_back(p);
}

void ParticleSystem::advance(float seconds) {
    // m_previousPosition stays put as well, so after a pause world-space births by rate are spread
    // over the whole way the object came meanwhile.
    if (seconds <= 0) return; // paused
    const vec3 gravity = gravityInSpace();
    for (Particle& p : m_particles)
        move(p, seconds, gravity);
    // Done before emission, so the dead make room for this step's births under maxParticles.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    const auto limit = static_cast<size_t>(std::max(m_settings.maxParticles, 0));
    if (m_particles.size() > limit) // the limit was lowered: the oldest go
        m_particles.erase(m_particles.begin(),
                          m_particles.begin() + static_cast<long>(m_particles.size() - limit));

    // Comes after the move, because spawn has already carried newborns to the end of the step; the
    // other order would move them twice.
    if (m_playing) emitOver(seconds);
    if (m_playing && !isEmitting() && m_particles.empty()) m_playing = false; // a finished cycle

    m_previousPosition = transform().position();
}

void ParticleSystem::emitOver(float seconds) {
    float offset = 0; // seconds into this step
    float left = seconds;
    // Time left after the delay still emits in this step: with 0.01 s to wait in a step of 0.03 s,
    // emission covers the last 0.02 s.
    if (m_delayLeft > 0) {
        const float waited = std::min(left, m_delayLeft);
        m_delayLeft -= waited;
        offset += waited;
        left -= waited;
    }
    const float cycle = std::max(m_settings.duration, ShortestCycleSeconds);
    const Emission& emission = m_settings.emission;
    // One slice per cycle the step spans; bursts in [start, end) of a slice fire in it.
    while (left > 0) {
        if (m_time >= cycle) {
            if (!m_settings.looping) break;
            m_time = 0;
        }
        // With a cycle of 0.5, m_time 0.4 and a step of 0.25, the first slice is 0.4 to 0.5 and
        // the second 0 to 0.15. A slice reaching the end takes cycle itself as its end, so
        // rounding cannot leave a sliver over.
        const bool toEnd = left >= cycle - m_time;
        const float slice = toEnd ? cycle - m_time : left;
        const float start = m_time, end = toEnd ? cycle : m_time + slice;
        if (emission.enabled) {
            if (!emission.bursts.empty()) {
                const Emitter here = emitterAt(1);
                for (const Burst& burst : emission.bursts) {
                    if (burst.time < start || burst.time >= end) continue;
                    // In the second slice of that example a burst at 0.05 happens 0.15 s into the
                    // step, so its particles start 0.25 - 0.15 = 0.1 s old.
                    const float age = seconds - (offset + burst.time - start);
                    for (int i = 0; i < burst.count; ++i)
                        spawn(here, age);
                }
            }
            if (emission.rateOverTime > 0) {
                // At rate 10 with 0.6 carried, a slice of 0.25 s owes 3.1: three are born 0.04,
                // 0.14 and 0.24 s into the slice, and 0.1 is carried on. Short steps thus add up
                // to the set rate.
                const float owed = m_rateCarry + emission.rateOverTime * slice;
                const int whole = static_cast<int>(std::floor(owed));
                for (int j = 1; j <= whole; ++j) {
                    const float born = offset + (static_cast<float>(j) - m_rateCarry) / emission.rateOverTime;
                    spawn(emitterAt(clamp01(born / seconds)), std::max(seconds - born, 0.0f));
                }
                m_rateCarry = owed - static_cast<float>(whole);
            }
        }
        m_time = end;
        offset += slice;
        left -= slice;
        if (m_settings.looping && m_time >= cycle) m_time = 0;
    }
}

// ---- geometry -----------------------------------------------------------------------------------

void ParticleSystem::build(EffectGeometry& out, const EffectView& view, bool backToFront) const {
    const ParticleSettings& s = m_settings;
    const bool local = s.simulationSpace == SimulationSpace::Local;
    const mat4& toWorld = transform().localToWorld();
    // Rotation alone: the object's scale moves the centres of local particles but does not change
    // their size.
    const quat turn = local ? transform().rotation() : quat{1, 0, 0, 0};
    auto worldPosition = [&](const Particle& p) {
        return local ? vec3(toWorld * vec4(p.position, 1)) : p.position;
    };

    std::vector<uint32_t> order(m_particles.size());
    std::iota(order.begin(), order.end(), 0u);
    if (backToFront) {
        std::vector<float> depth(m_particles.size());
        for (size_t i = 0; i < m_particles.size(); ++i)
            depth[i] = glm::dot(worldPosition(m_particles[i]) - view.eye, view.forward);
        // Farthest first; being stable, the sort keeps particles of equal depth in birth order, so
        // they do not swap from frame to frame.
        std::stable_sort(order.begin(), order.end(),
                         [&](uint32_t a, uint32_t b) { return depth[a] > depth[b]; });
    }
    const bool sheet = s.textureSheet.tilesX > 1 || s.textureSheet.tilesY > 1;

    if (s.renderMode == ParticleRenderMode::Billboard) {
        out.reserveMore(order.size() * 4, order.size() * 6);
        for (uint32_t index : order) {
            const Particle& p = m_particles[index];
            // Stays below 1, since spawn and advance drop particles that reach their lifetime, and
            // the shortest lifetime allowed keeps the divisor above 0.
            const float life = p.age / p.lifetime;
            const float half = 0.5f * p.size * evaluate(s.sizeOverLifetime, life);
            const Color color = p.color * evaluate(s.colorOverLifetime, life);
            const vec3 centre = worldPosition(p);
            // The quad's axes, turned clockwise on screen by the particle's rotation.
            const float c = std::cos(p.rotation * DegToRad), sn = std::sin(p.rotation * DegToRad);
            const vec3 r = (view.right * c - view.up * sn) * half;
            const vec3 u = (view.up * c + view.right * sn) * half;
            const SheetCell cell =
                cellOf(s.textureSheet, s.textureSheet.frame >= 0 ? s.textureSheet.frame : p.frame);
            const auto base = static_cast<uint32_t>(out.vertexCount());
            // Bottom left, top left, top right, bottom right: clockwise as the camera sees it.
            out.positions.insert(out.positions.end(),
                                 {centre - r - u, centre - r + u, centre + r + u, centre + r - u});
            out.normals.insert(out.normals.end(), 4, -view.forward);
            out.colors.insert(out.colors.end(), 4, color);
            const vec2 o = cell.origin, z = cell.size;
            out.uvs.insert(out.uvs.end(), {o, {o.x, o.y + z.y}, o + z, {o.x + z.x, o.y}});
            out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        return;
    }

    if (!m_mesh || !m_mesh->drawable()) return;
    const auto positions = m_mesh->positions();
    const auto normals = m_mesh->normals();
    const auto colors = m_mesh->colors();
    const auto uvs = m_mesh->uvs();
    const auto indices = m_mesh->indices();
    const size_t n = positions.size();
    // A vertex attribute whose count does not match the positions is ignored: the normal becomes
    // +y, the colour the particle's alone, the coordinates 0.
    const bool hasNormals = normals.size() == n, hasColors = colors.size() == n, hasUvs = uvs.size() == n;
    out.reserveMore(order.size() * n, order.size() * indices.size());
    for (uint32_t index : order) {
        const Particle& p = m_particles[index];
        const float life = p.age / p.lifetime;
        const float size = p.size * evaluate(s.sizeOverLifetime, life);
        const Color color = p.color * evaluate(s.colorOverLifetime, life);
        const vec3 centre = worldPosition(p);
        // Read from the right: the particle spins about its own axis, then takes its start
        // orientation, then the object's turn.
        const glm::mat3 turned = glm::mat3_cast(turn * p.orientation * angleAxis(p.rotation, p.spinAxis));
        const glm::mat3 placed = turned * size;
        const SheetCell cell =
            cellOf(s.textureSheet, s.textureSheet.frame >= 0 ? s.textureSheet.frame : p.frame);
        const auto base = static_cast<uint32_t>(out.vertexCount());
        for (size_t v = 0; v < n; ++v) {
            out.positions.push_back(centre + times(placed, positions[v]));
            // Normals take the turn without the size, so they keep their length even as a particle
            // shrinks to 0.
            out.normals.push_back(times(turned, hasNormals ? normals[v] : vec3{0, 1, 0}));
            out.colors.push_back(hasColors ? color * colors[v] : color);
            const vec2 uv = hasUvs ? uvs[v] : vec2{0};
            out.uvs.push_back(sheet ? cell.origin + uv * cell.size : uv);
        }
        for (uint32_t i : indices)
            out.indices.push_back(base + i);
    }
}

} // namespace engine
