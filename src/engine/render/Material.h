/// How a surface looks: a shader, a colour, a main texture with its offset and scale, named
/// float, colour and texture properties, and the queue that orders it among the others.
///
/// Loaded from ".mat.yaml" files and shared by every renderer that names it; a renderer that
/// changes its own look works on a copy (`MeshRenderer::material()`).
/// ```yaml
/// shader: transparent
/// color: "#FFFFFFC0"
/// mainTexture: Textures/Glass
/// textureScale: [2, 2]
/// floats: [{ name: _Rim, value: 0.4 }]
/// ```
#pragma once

#include "engine/base/Maths.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resource.h"
#include "engine/scene/Fields.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ShaderKind {
    Lit,            // key light and sky/ground ambient on colour × texture
    LitVertexColor, // the same, times the mesh's vertex colours (model recipes)
    Unlit,          // colour × texture × vertex colour, opaque
    Transparent,    // as unlit, blended by alpha, drawn back to front after the opaque
    Additive,       // as unlit, added onto what is there (glows, sparks), drawn last
    Shadow,         // a soft round contact shadow on a quad (uv 0..1), darkening what is under it
};
template <> struct EnumNames<ShaderKind> {
    static constexpr std::array<std::string_view, 6> names{"lit",         "litVertexColor", "unlit",
                                                           "transparent", "additive",       "shadow"};
};

/// Queue numbers: lower draws first. From `FirstTransparent` on, things sort back to front.
namespace RenderQueue {
inline constexpr int Geometry = 2000;
inline constexpr int FirstTransparent = 2500;
inline constexpr int Shadow = 2900; // contact shadows: after the ground, before glass
inline constexpr int Transparent = 3000;
inline constexpr int Additive = 3500;
} // namespace RenderQueue

struct FloatProperty {
    std::string name;
    float value = 0;
    void describe(Fields& f) { f.add("name", name).add("value", value); }
};
struct ColorProperty {
    std::string name;
    Color value{1};
    void describe(Fields& f) { f.add("name", name).add("value", value); }
};
struct TextureProperty {
    std::string name;
    std::shared_ptr<Texture> texture;
    vec2 offset{0};
    vec2 scale{1};
    void describe(Fields& f) {
        f.add("name", name).add("texture", texture).add("offset", offset).add("scale", scale);
    }
};

class Material : public Resource {
public:
    /// The main colour's and main texture's property names.
    static constexpr std::string_view ColorName = "_Color";
    static constexpr std::string_view MainTextureName = "_MainTex";

    Material() = default;
    explicit Material(ShaderKind shader) : m_shader(shader) {}
    /// A copy of every setting, named after the original plus " (Instance)".
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    ShaderKind shader() const { return m_shader; }
    void setShader(ShaderKind shader);

    Color color() const { return m_color; }
    void setColor(Color color);
    const std::shared_ptr<Texture>& mainTexture() const { return m_mainTexture; }
    void setMainTexture(std::shared_ptr<Texture> texture);
    vec2 mainTextureOffset() const { return m_mainOffset; }
    void setMainTextureOffset(vec2 offset);
    vec2 mainTextureScale() const { return m_mainScale; }
    void setMainTextureScale(vec2 scale);

    // ---- named properties ("_Color" and "_MainTex" are the main ones above) ----------------------
    void setFloat(std::string_view name, float value);
    /// 0 when there is no such property.
    float getFloat(std::string_view name) const;
    bool hasFloat(std::string_view name) const;
    void setColor(std::string_view name, Color color);
    /// White when there is no such property.
    Color getColor(std::string_view name) const;
    void setTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    void setTextureOffset(std::string_view name, vec2 offset);
    vec2 getTextureOffset(std::string_view name) const;
    void setTextureScale(std::string_view name, vec2 scale);
    vec2 getTextureScale(std::string_view name) const;

    const std::vector<FloatProperty>& floats() const { return m_floats; }
    const std::vector<ColorProperty>& colors() const { return m_colors; }
    const std::vector<TextureProperty>& textures() const { return m_textures; }

    /// The queue set here, or the shader's own when none is (-1).
    int renderQueue() const;
    void setRenderQueue(int queue);
    /// Sorted back to front and drawn without writing depth.
    bool isTransparent() const { return renderQueue() >= RenderQueue::FirstTransparent; }

    /// Bumps on every change.
    uint32_t version() const { return m_version; }

    /// The same settings, names aside: the renderer draws such materials as one (a renderer's
    /// copy that has gone back to looking like its original batches with it again).
    bool looksLike(const Material& other) const;
    /// A digest of the settings: materials that look alike share it.
    size_t lookDigest() const;

    void describe(Fields& f) {
        f.add("shader", m_shader).add("color", m_color).add("mainTexture", m_mainTexture);
        f.add("textureOffset", m_mainOffset)
            .add("textureScale", m_mainScale)
            .add("renderQueue", m_renderQueue);
        f.add("floats", m_floats).add("colors", m_colors).add("textures", m_textures);
    }

private:
    TextureProperty* findTexture(std::string_view name);
    const TextureProperty* findTexture(std::string_view name) const;

    ShaderKind m_shader = ShaderKind::Lit;
    Color m_color{1};
    std::shared_ptr<Texture> m_mainTexture;
    vec2 m_mainOffset{0};
    vec2 m_mainScale{1};
    int m_renderQueue = -1;
    std::vector<FloatProperty> m_floats;
    std::vector<ColorProperty> m_colors;
    std::vector<TextureProperty> m_textures;
    uint32_t m_version = 0;
    mutable size_t m_digest = 0;
    mutable uint32_t m_digestVersion = 0;
    mutable bool m_digestKnown = false;
};

} // namespace engine
