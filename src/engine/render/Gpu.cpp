#include "engine/render/Gpu.h"

#include <cstdio>
#include <cstring>

namespace engine::gpu {
namespace {

bool g_available = false;
uint32_t g_generation = 0;

// "OpenGL ES 3.2 Mesa 22.3.6" and the like; anything from 3.0 up will do.
bool isEs3(const char* version) {
    int major = 0;
    if (!version || std::sscanf(version, "OpenGL ES %d", &major) != 1) return false;
    return major >= 3;
}

} // namespace

bool available() {
    return g_available;
}

bool detect() {
    // Without a current context the GL dispatch answers null here and ignores every other call.
    const bool found = isEs3(reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    if (found && !g_available) ++g_generation;
    g_available = found;
    return found;
}

void lose() {
    g_available = false;
}

uint32_t generation() {
    return g_generation;
}

} // namespace engine::gpu
