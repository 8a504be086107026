/// The engine's GLSL ES 3.00 programs, one per shader kind, compiled together up front, with
/// their uniform locations. Internal to the renderer.
#pragma once

#include "engine/render/Gpu.h"
#include "engine/render/Material.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

/// Uniforms every program may have; -1 where a program lacks one.
struct ProgramUniforms {
    GLint viewProjection = -1;
    GLint model = -1, normalMatrix = -1; // arrays of `ShaderLibrary::MaxInstances`
    GLint color = -1, mainTexture = -1, mainTextureST = -1, mipBias = -1;
    GLint lightDirection = -1, lightColor = -1, sky = -1, ground = -1, rim = -1, cameraPosition = -1;
};

class ShaderLibrary {
public:
    /// The most copies of a mesh one draw places: each copy's model and normal matrix take 7 of
    /// the 256 vertex uniform vectors that every GL ES 3 device has.
    static constexpr int MaxInstances = 32;

    ShaderLibrary() = default;
    ShaderLibrary(const ShaderLibrary&) = delete;
    ShaderLibrary& operator=(const ShaderLibrary&) = delete;
    ~ShaderLibrary();

    /// Compiles and links every program; false (with the driver's log) when one fails.
    bool compileAll();
    bool ready() const { return m_ready; }
    /// Drops the programs without deleting them (their context is gone).
    void forget();

    GLuint program(ShaderKind kind) const { return m_programs[index(kind)]; }
    const ProgramUniforms& uniforms(ShaderKind kind) const { return m_uniforms[index(kind)]; }
    /// The location of a material's own property in a program; cached.
    GLint location(ShaderKind kind, std::string_view name);

private:
    static size_t index(ShaderKind kind) { return static_cast<size_t>(kind); }
    static constexpr size_t KindCount = 6;

    std::array<GLuint, KindCount> m_programs{};
    std::array<ProgramUniforms, KindCount> m_uniforms{};
    std::array<std::unordered_map<std::string, GLint>, KindCount> m_locations;
    uint32_t m_generation = 0;
    bool m_ready = false;
};

} // namespace engine
