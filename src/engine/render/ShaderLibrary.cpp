/*
 * Assembles GLSL sources from shared text pieces, turns them into one GL program per shader kind
 * and remembers where each program keeps its uniforms. compileAll drives it: for each kind,
 * vertexSource and fragmentSource pick the pieces, link builds the program, and the result is
 * stored under the kind's index. The ids belong to one GL context, identified by the generation
 * that compileAll records and the destructor compares. The vertex and fragment texts meet only
 * through the names and types of their v_ variables, so a change on one side must be made on the
 * other.
 */
#include "engine/render/ShaderLibrary.h"

#include "engine/base/Log.h"

#include <string>

namespace engine {
namespace {

// Attribute slots are fixed (see MeshGpu.h), so every mesh's vertex array fits every program.
// One draw may place the same mesh several times (instancing): instance i takes the i-th of the
// model matrices, and its normals the i-th normal matrix.
constexpr const char* VertexHeader = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
uniform mat4 u_viewProjection;
uniform mat4 u_models[MAX_INSTANCES];
#define u_model u_models[gl_InstanceID]
uniform vec4 _Color;
uniform vec4 _MainTex_ST; // xy: scale, zw: offset
out vec4 v_color;
out vec2 v_uv;
)";

// Lighting is done per vertex: recipe meshes are flat shaded, so a face's vertices share one
// normal and per-pixel work would buy nothing but cost (software rasterisers run this game).
// Colours are authored as seen; light is mixed in a gamma-2 space, so the picture stays bright:
// seen = sqrt(albedo² × light) = albedo × sqrt(light).
constexpr const char* LitVertex = R"(
uniform mat3 u_normalMatrices[MAX_INSTANCES];
#define u_normalMatrix u_normalMatrices[gl_InstanceID]
uniform vec3 u_lightDirection; // towards the light
uniform vec3 u_lightColor;     // colour × intensity
uniform vec3 u_sky;
uniform vec3 u_ground;
uniform float u_rim;
uniform vec3 u_cameraPosition;
out vec3 v_light;
out vec3 v_rim;
const float Wrap = 0.25; // light wraps a little past the terminator, for a softer toy look
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    gl_Position = u_viewProjection * world;
    vec3 n = normalize(u_normalMatrix * a_normal);
    float diffuse = max((dot(n, u_lightDirection) + Wrap) / (1.0 + Wrap), 0.0);
    vec3 ambient = mix(u_ground, u_sky, n.y * 0.5 + 0.5);
    vec3 light = ambient + u_lightColor * diffuse;
    // Tame the brightest faces so colours do not burn out to white.
    light = light / (1.0 + 0.18 * light);
    v_light = sqrt(light);
    vec3 toEye = normalize(u_cameraPosition - world.xyz);
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    v_rim = u_sky * (u_rim * edge * edge * edge);
#ifdef VERTEX_COLOR
    v_color = a_color * _Color;
#else
    v_color = _Color;
#endif
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
}
)";

// v_light already holds the square root of the light, so a plain multiply finishes the gamma-2
// mix: light 0.25 arrives as 0.5 and turns an albedo of 0.8 into 0.4. The rim is added after that,
// so it shows even on a black surface. GLSL ES gives fragment shaders no default float precision,
// hence the precision line.
constexpr const char* LitFragment = R"(#version 300 es
precision mediump float;
in vec4 v_color;
in vec2 v_uv;
in vec3 v_light;
in vec3 v_rim;
uniform sampler2D _MainTex;
uniform float u_mipBias; // mip levels added when sampling; negative is sharper
out vec4 o_color;
void main() {
    vec4 albedo = v_color * texture(_MainTex, v_uv, u_mipBias);
    o_color = vec4(albedo.rgb * v_light + v_rim, albedo.a);
}
)";

// Serves every kind that is not lit, the shadow included. It uses no normals or light uniforms, so
// those locations come back as -1 for these programs.
constexpr const char* UnlitVertex = R"(
void main() {
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
    v_color = a_color * _Color;
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
}
)";

constexpr const char* UnlitFragment = R"(#version 300 es
precision mediump float;
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform float u_mipBias;
out vec4 o_color;
void main() {
    o_color = v_color * texture(_MainTex, v_uv, u_mipBias);
}
)";

// A round blot, darkest in the middle and gone at the quad's inscribed circle.
constexpr const char* ShadowFragment = R"(#version 300 es
precision mediump float;
in vec4 v_color;
in vec2 v_uv;
out vec4 o_color;
void main() {
    float d = length(v_uv * 2.0 - 1.0);
    float a = 1.0 - smoothstep(0.15, 1.0, d);
    o_color = vec4(v_color.rgb, v_color.a * a * a);
}
)";

// Returns 0 on failure, after logging the driver's message; otherwise the caller owns the shader
// and must delete it.
GLuint compile(GLenum stage, const std::string& source, std::string_view what) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    // A null length array makes GL read up to the terminating zero, which c_str provides.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[2048] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        log::error("shader '{}' ({}) does not compile: {}", what,
                   stage == GL_VERTEX_SHADER ? "vertex" : "fragment", info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Returns a program the caller owns, or 0 once the reason is logged. Both stages are compiled
// before either is checked, so one run reports the errors of both.
GLuint link(const std::string& vertex, const std::string& fragment, std::string_view what) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex, what);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, what);
    if (!vs || !fs) {
        // One of the two may be 0 here; glDeleteShader ignores 0, so the stage that did compile is
        // released without a separate test.
        glDeleteShader(vs);
        glDeleteShader(fs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them when the program itself is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[2048] = {};
        glGetProgramInfoLog(program, sizeof info, nullptr, info);
        log::error("shader '{}' does not link: {}", what, info);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// The order of the pieces matters: version line, MAX_INSTANCES, the rest of the header,
// VERTEX_COLOR if wanted, then the body. "#version 300 es" is 15 characters long, so its newline
// is at index 15 and the define goes in at 16, ahead of the arrays it sizes.
std::string vertexSource(ShaderKind kind) {
    std::string source = VertexHeader;
    // After the version line, which must come first.
    source.insert(source.find('\n') + 1,
                  "#define MAX_INSTANCES " + std::to_string(ShaderLibrary::MaxInstances) + "\n");
    switch (kind) {
    case ShaderKind::LitVertexColor:
        // Must precede LitVertex, whose #ifdef decides whether the mesh's own colours are
        // multiplied in.
        source += "#define VERTEX_COLOR 1\n";
        [[fallthrough]];
    case ShaderKind::Lit:
        return source + LitVertex;
    default:
        return source + UnlitVertex;
    }
}

std::string fragmentSource(ShaderKind kind) {
    switch (kind) {
    case ShaderKind::Lit:
    case ShaderKind::LitVertexColor:
        return LitFragment;
    case ShaderKind::Shadow:
        return ShadowFragment;
    default:
        return UnlitFragment;
    }
}

} // namespace

ShaderLibrary::~ShaderLibrary() {
    // After a context change the old ids mean nothing, or may name objects of the new context, so
    // they are deleted only while the generation still matches.
    if (!gpu::available() || m_generation != gpu::generation()) return;
    for (GLuint program : m_programs)
        if (program) glDeleteProgram(program);
}

void ShaderLibrary::forget() {
    m_programs.fill(0);
    // Cached locations go together with their programs, since a relinked program may place its
    // uniforms elsewhere.
    for (auto& cache : m_locations)
        cache.clear();
    m_ready = false;
}

// Needs a current context. Calling it again is cheap once everything has compiled in this
// generation; a new generation rebuilds all programs.
bool ShaderLibrary::compileAll() {
    if (!gpu::available()) return false;
    if (m_ready && m_generation == gpu::generation()) return true;
    forget();
    m_generation = gpu::generation();
    bool all = true;
    // The loop index serves as enum value, name index and array slot at once, so KindCount has to
    // match the number of shader kinds.
    for (size_t i = 0; i < KindCount; ++i) {
        const auto kind = static_cast<ShaderKind>(i);
        const std::string_view name = EnumNames<ShaderKind>::names[i];
        const GLuint program = link(vertexSource(kind), fragmentSource(kind), name);
        m_programs[i] = program;
        if (!program) {
            all = false;
            // Carries on with the other kinds, so that the log names every shader that fails and
            // not just the first.
            continue;
        }
        ProgramUniforms& u = m_uniforms[i];
        // Yields -1 for a uniform the program lacks or the linker dropped as unused; glUniform
        // calls silently ignore that location.
        auto at = [program](const char* uniform) { return glGetUniformLocation(program, uniform); };
        u.viewProjection = at("u_viewProjection");
        u.model = at("u_models");
        u.normalMatrix = at("u_normalMatrices");
        u.color = at("_Color");
        u.mainTexture = at("_MainTex");
        u.mainTextureST = at("_MainTex_ST");
        u.mipBias = at("u_mipBias");
        u.lightDirection = at("u_lightDirection");
        u.lightColor = at("u_lightColor");
        u.sky = at("u_sky");
        u.ground = at("u_ground");
        u.rim = at("u_rim");
        u.cameraPosition = at("u_cameraPosition");
        // glUniform1i writes to the program in use, so it has to be bound first. The sampler's
        // unit 0 is then kept in the program and needs no setting per draw. The last program built
        // stays bound on return.
        glUseProgram(program);
        if (u.mainTexture >= 0) glUniform1i(u.mainTexture, 0);
    }
    m_ready = all;
    return all;
}

// Each kind has its own cache because the same name can sit at different locations in different
// programs.
GLint ShaderLibrary::location(ShaderKind kind, std::string_view name) {
    auto& cache = m_locations[index(kind)];
    const auto found = cache.find(std::string(name));
    if (found != cache.end()) return found->second;
    const GLuint program = m_programs[index(kind)];
    // A miss is cached as -1 too, so a property the shader lacks costs one GL query and not one
    // per draw. The view is copied to a string because it need not end in a zero, which GL
    // requires.
    const GLint where = program ? glGetUniformLocation(program, std::string(name).c_str()) : -1;
    cache.emplace(std::string(name), where);
    return where;
}

} // namespace engine
