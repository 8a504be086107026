#include "engine/platform/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox::Letterbox(glm::ivec2 windowSize, glm::ivec2 drawableSize, glm::ivec2 screenSize)
    : m_window(glm::max(windowSize, glm::ivec2(1))), m_drawable(glm::max(drawableSize, glm::ivec2(1))),
      m_screen(glm::max(screenSize, glm::ivec2(1))) {
    const vec2 drawable(m_drawable);
    const vec2 screen(m_screen);
    m_scale = std::min(drawable.x / screen.x, drawable.y / screen.y);
    // The fitting side fills the drawable exactly; the other is rounded and centred, the odd
    // pixel of the bars going to the right and top.
    const int width = std::clamp(roundToInt(screen.x * m_scale), 1, m_drawable.x);
    const int height = std::clamp(roundToInt(screen.y * m_scale), 1, m_drawable.y);
    m_viewport = {(m_drawable.x - width) / 2, (m_drawable.y - height) / 2, width, height};
}

vec2 Letterbox::windowToScreen(vec2 windowPoint) const {
    const vec2 pixelsPerUnit = vec2(m_drawable) / vec2(m_window);
    // Drawable pixels, origin bottom left.
    const vec2 drawable{windowPoint.x * pixelsPerUnit.x,
                        static_cast<float>(m_drawable.y) - windowPoint.y * pixelsPerUnit.y};
    const vec2 inViewport = drawable - vec2(m_viewport.x, m_viewport.y);
    const vec2 screenPerPixel = vec2(m_screen) / vec2(m_viewport.width, m_viewport.height);
    // Continuous screen coordinates run 0..size; pixel centres sit half a pixel in.
    return inViewport * screenPerPixel - vec2(0.5f);
}

vec2 Letterbox::screenToWindow(vec2 screenPoint) const {
    const vec2 pixelPerScreen = vec2(m_viewport.width, m_viewport.height) / vec2(m_screen);
    const vec2 drawable = (screenPoint + vec2(0.5f)) * pixelPerScreen + vec2(m_viewport.x, m_viewport.y);
    const vec2 unitsPerPixel = vec2(m_window) / vec2(m_drawable);
    return {drawable.x * unitsPerPixel.x, (static_cast<float>(m_drawable.y) - drawable.y) * unitsPerPixel.y};
}

} // namespace engine
