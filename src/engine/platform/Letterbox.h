/// How the fixed-size screen sits in a window of any size: scaled to fit whole, centred, with
/// bars on the two sides that are left over.
///
/// Three spaces meet here. Window points: the system's window units, origin top left, as mouse
/// events give them. Drawable pixels: what the GL framebuffer has (more than window units on a
/// high-density display), origin bottom left. Screen pixels: the game's fixed screen, origin
/// bottom left, the bottom-left pixel's centre at (0, 0).
#pragma once

#include "engine/base/Maths.h"

namespace engine {

/// A rectangle in drawable pixels, origin bottom left, as glViewport takes it.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Letterbox {
public:
    Letterbox() = default;
    /// Sizes: the window in window units, its drawable in pixels, the fixed screen in pixels.
    Letterbox(glm::ivec2 windowSize, glm::ivec2 drawableSize, glm::ivec2 screenSize);

    /// Where the renderer draws the screen; the rest of the drawable is bars.
    PixelRect viewport() const { return m_viewport; }
    /// Drawable pixels per screen pixel.
    float scale() const { return m_scale; }

    /// A point in window units (continuous: the window's top-left corner is (0, 0)) as screen
    /// pixels. Points in the bars map outside the screen.
    vec2 windowToScreen(vec2 windowPoint) const;
    /// The screen pixel that the window pixel at (column, row) shows, as mouse events name it.
    vec2 windowPixelToScreen(int column, int row) const {
        return windowToScreen({static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f});
    }
    /// A screen pixel's centre in window units: the way back, for tools that point at the screen.
    vec2 screenToWindow(vec2 screenPoint) const;

private:
    glm::ivec2 m_window{1, 1};
    glm::ivec2 m_drawable{1, 1};
    glm::ivec2 m_screen{1, 1};
    PixelRect m_viewport{0, 0, 1, 1};
    float m_scale = 1;
};

} // namespace engine
