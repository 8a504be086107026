/// The engine's private bridge to OpenGL ES 3.0: whether a context is there, and owners of GL
/// names that free them only in the context that made them. Included by render's .cpp files only.
#pragma once

#include <GLES3/gl3.h>
#include <cstdint>
#include <utility>

namespace engine::gpu {

/// True once a GL ES 3 context has been found current (see `detect`).
bool available();
/// Looks for a current GL ES 3 context; true when there is one. Cheap enough to call each frame.
bool detect();
/// Forgets the context: names made in it are never deleted or used again.
void lose();
/// Bumps each time a new context is found; a name made under an older one is stale.
uint32_t generation();

enum class NameKind { Buffer, Texture, Framebuffer, Renderbuffer, VertexArray };

/// One GL name of one kind, deleted when the owner goes (if its context is still the current one).
template <NameKind Kind> class Name {
public:
    Name() = default;
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    Name(Name&& other) noexcept : m_id(std::exchange(other.m_id, 0)), m_generation(other.m_generation) {}
    Name& operator=(Name&& other) noexcept {
        if (this != &other) {
            reset();
            m_id = std::exchange(other.m_id, 0);
            m_generation = other.m_generation;
        }
        return *this;
    }
    ~Name() { reset(); }

    /// The name, made on first use (or again after the context changed).
    GLuint get() {
        if (m_id && m_generation != generation()) m_id = 0; // made in a context that is gone
        if (!m_id && available()) {
            create();
            m_generation = generation();
        }
        return m_id;
    }
    /// Whether a name exists in the current context (false until `get`, and after a loss).
    bool valid() const { return m_id != 0 && m_generation == generation() && available(); }
    void reset() {
        if (valid()) destroy();
        m_id = 0;
    }

private:
    void create() {
        if constexpr (Kind == NameKind::Buffer) glGenBuffers(1, &m_id);
        if constexpr (Kind == NameKind::Texture) glGenTextures(1, &m_id);
        if constexpr (Kind == NameKind::Framebuffer) glGenFramebuffers(1, &m_id);
        if constexpr (Kind == NameKind::Renderbuffer) glGenRenderbuffers(1, &m_id);
        if constexpr (Kind == NameKind::VertexArray) glGenVertexArrays(1, &m_id);
    }
    void destroy() {
        if constexpr (Kind == NameKind::Buffer) glDeleteBuffers(1, &m_id);
        if constexpr (Kind == NameKind::Texture) glDeleteTextures(1, &m_id);
        if constexpr (Kind == NameKind::Framebuffer) glDeleteFramebuffers(1, &m_id);
        if constexpr (Kind == NameKind::Renderbuffer) glDeleteRenderbuffers(1, &m_id);
        if constexpr (Kind == NameKind::VertexArray) glDeleteVertexArrays(1, &m_id);
    }

    GLuint m_id = 0;
    uint32_t m_generation = 0;
};

using Buffer = Name<NameKind::Buffer>;
using TextureName = Name<NameKind::Texture>;
using Framebuffer = Name<NameKind::Framebuffer>;
using Renderbuffer = Name<NameKind::Renderbuffer>;
using VertexArray = Name<NameKind::VertexArray>;

} // namespace engine::gpu
