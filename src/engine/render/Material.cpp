/*
 * Holds the settings that describe a surface and answers whether two sets of them would draw the
 * same. Setters write a field or a list entry and bump a version, and the digest is worked out on
 * demand and kept until that version moves. The names `_Color` and `_MainTex` are routed to fields
 * of their own, while other names live in small lists searched from the front. Materials that look
 * alike have equal digests, but equal digests can also come from different looks, so a match still
 * needs the exact comparison.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <functional>

namespace engine {

// Textures are shared with the original, not duplicated. The version and the cached digest are
// left out of the list, so the copy starts at version 0 with no digest known.
Material::Material(const Material& other)
    : Resource(), m_shader(other.m_shader), m_color(other.m_color), m_mainTexture(other.m_mainTexture),
      m_mainOffset(other.m_mainOffset), m_mainScale(other.m_mainScale), m_renderQueue(other.m_renderQueue),
      m_floats(other.m_floats), m_colors(other.m_colors), m_textures(other.m_textures) {
    setName(other.name() + " (Instance)");
}

void Material::setShader(ShaderKind shader) {
    m_shader = shader;
    ++m_version;
}

void Material::setColor(Color color) {
    m_color = color;
    ++m_version;
}

void Material::setMainTexture(std::shared_ptr<Texture> texture) {
    m_mainTexture = std::move(texture);
    ++m_version;
}

void Material::setMainTextureOffset(vec2 offset) {
    m_mainOffset = offset;
    ++m_version;
}

void Material::setMainTextureScale(vec2 scale) {
    m_mainScale = scale;
    ++m_version;
}

void Material::setFloat(std::string_view name, float value) {
    // Bumped before the search because both ways out, overwriting and appending, count as a
    // change. Setting an equal value bumps it too, which costs one fresh digest.
    ++m_version;
    for (FloatProperty& p : m_floats) {
        if (p.name == name) {
            p.value = value;
            return;
        }
    }
    m_floats.push_back({std::string(name), value});
}

float Material::getFloat(std::string_view name) const {
    for (const FloatProperty& p : m_floats)
        if (p.name == name) return p.value;
    return 0;
}

bool Material::hasFloat(std::string_view name) const {
    return std::any_of(m_floats.begin(), m_floats.end(),
                       [name](const FloatProperty& p) { return p.name == name; });
}

void Material::setColor(std::string_view name, Color color) {
    // Sent to the main field before the list is touched, so this setter never adds a second
    // `_Color` that `getColor` would not find.
    if (name == ColorName) return setColor(color);
    ++m_version;
    for (ColorProperty& p : m_colors) {
        if (p.name == name) {
            p.value = color;
            return;
        }
    }
    m_colors.push_back({std::string(name), color});
}

Color Material::getColor(std::string_view name) const {
    if (name == ColorName) return m_color;
    for (const ColorProperty& p : m_colors)
        if (p.name == name) return p.value;
    return Color{1};
}

TextureProperty* Material::findTexture(std::string_view name) {
    for (TextureProperty& p : m_textures)
        if (p.name == name) return &p;
    return nullptr;
}

const TextureProperty* Material::findTexture(std::string_view name) const {
    // The other overload only reads, so casting const away here merely shares its loop; the result
    // becomes const again on return.
    return const_cast<Material*>(this)->findTexture(name);
}

void Material::setTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    if (name == MainTextureName) return setMainTexture(std::move(texture));
    ++m_version;
    if (TextureProperty* p = findTexture(name)) {
        p->texture = std::move(texture);
        return;
    }
    m_textures.push_back({std::string(name), std::move(texture)});
}

std::shared_ptr<Texture> Material::getTexture(std::string_view name) const {
    if (name == MainTextureName) return m_mainTexture;
    const TextureProperty* p = findTexture(name);
    return p ? p->texture : nullptr;
}

void Material::setTextureOffset(std::string_view name, vec2 offset) {
    if (name == MainTextureName) return setMainTextureOffset(offset);
    ++m_version;
    if (TextureProperty* p = findTexture(name)) {
        p->offset = offset;
        return;
    }
    // An offset may come before its texture: the entry waits with a null texture, and a later
    // `setTexture` fills that in without touching offset or scale.
    m_textures.push_back({std::string(name), nullptr, offset});
}

vec2 Material::getTextureOffset(std::string_view name) const {
    if (name == MainTextureName) return m_mainOffset;
    const TextureProperty* p = findTexture(name);
    return p ? p->offset : vec2{0};
}

void Material::setTextureScale(std::string_view name, vec2 scale) {
    if (name == MainTextureName) return setMainTextureScale(scale);
    ++m_version;
    if (TextureProperty* p = findTexture(name)) {
        p->scale = scale;
        return;
    }
    m_textures.push_back({std::string(name), nullptr, vec2{0}, scale});
}

vec2 Material::getTextureScale(std::string_view name) const {
    if (name == MainTextureName) return m_mainScale;
    const TextureProperty* p = findTexture(name);
    return p ? p->scale : vec2{1};
}

int Material::renderQueue() const {
    if (m_renderQueue >= 0) return m_renderQueue;
    switch (m_shader) {
    case ShaderKind::Transparent:
        return RenderQueue::Transparent;
    case ShaderKind::Additive:
        return RenderQueue::Additive;
    case ShaderKind::Shadow:
        return RenderQueue::Shadow;
    default:
        return RenderQueue::Geometry;
    }
}

void Material::setRenderQueue(int queue) {
    // All negative values fold into -1, the mark for "use the shader's queue", so two unset
    // materials compare equal however they were unset.
    m_renderQueue = queue < 0 ? -1 : queue;
    ++m_version;
}

namespace {

void mix(size_t& digest, size_t value) {
    // The running digest is shifted into the sum, so the result depends on the order of the values
    // as well as on the values themselves.
    digest ^= value + 0x9e3779b97f4a7c15ull + (digest << 6) + (digest >> 2);
}

void mix(size_t& digest, float value) {
    mix(digest, std::hash<float>{}(value));
}

void mix(size_t& digest, vec2 v) {
    mix(digest, v.x);
    mix(digest, v.y);
}

void mix(size_t& digest, Color c) {
    mix(digest, c.r);
    mix(digest, c.g);
    mix(digest, c.b);
    mix(digest, c.a);
}

bool sameTextures(const TextureProperty& a, const TextureProperty& b) {
    return a.name == b.name && a.texture == b.texture && a.offset == b.offset && a.scale == b.scale;
}

} // namespace

// The lists are compared in order, so the same properties first set in a different order do not
// count as alike. Textures are compared by pointer: two objects holding equal pixels differ. The
// queue compared is the stored one, so a transparent material with 3000 set by hand differs from
// one left at -1.
bool Material::looksLike(const Material& other) const {
    if (this == &other) return true;
    return m_shader == other.m_shader && m_color == other.m_color && m_mainTexture == other.m_mainTexture &&
           m_mainOffset == other.m_mainOffset && m_mainScale == other.m_mainScale &&
           m_renderQueue == other.m_renderQueue &&
           std::equal(m_floats.begin(), m_floats.end(), other.m_floats.begin(), other.m_floats.end(),
                      [](const FloatProperty& a, const FloatProperty& b) {
                          return a.name == b.name && a.value == b.value;
                      }) &&
           std::equal(m_colors.begin(), m_colors.end(), other.m_colors.begin(), other.m_colors.end(),
                      [](const ColorProperty& a, const ColorProperty& b) {
                          return a.name == b.name && a.value == b.value;
                      }) &&
           std::equal(m_textures.begin(), m_textures.end(), other.m_textures.begin(), other.m_textures.end(),
                      sameTextures);
}

size_t Material::lookDigest() const {
    // The flag is needed besides the version: a new material has both versions at 0, which would
    // otherwise pass off the initial digest of 0 as computed.
    if (m_digestKnown && m_digestVersion == m_version) return m_digest;
    size_t d = static_cast<size_t>(m_shader);
    mix(d, m_color);
    mix(d, std::hash<const Texture*>{}(m_mainTexture.get()));
    mix(d, m_mainOffset);
    mix(d, m_mainScale);
    // Adding 1 turns the unset -1 into 0 before the cast to an unsigned type; a queue of 2000 goes
    // in as 2001. What is digested here must stay in step with what `looksLike` compares, or
    // materials that look alike could get different digests.
    mix(d, static_cast<size_t>(m_renderQueue + 1));
    for (const FloatProperty& p : m_floats) {
        mix(d, std::hash<std::string>{}(p.name));
        mix(d, p.value);
    }
    for (const ColorProperty& p : m_colors) {
        mix(d, std::hash<std::string>{}(p.name));
        mix(d, p.value);
    }
    for (const TextureProperty& p : m_textures) {
        mix(d, std::hash<std::string>{}(p.name));
        mix(d, std::hash<const Texture*>{}(p.texture.get()));
        mix(d, p.offset);
        mix(d, p.scale);
    }
    m_digest = d;
    m_digestVersion = m_version;
    m_digestKnown = true;
    return d;
}

} // namespace engine
