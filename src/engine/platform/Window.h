/// The game's window and its OpenGL ES 3.0 context: made once at start, drawn into every frame.
///
/// The screen keeps its fixed size whatever the window's: the renderer draws into `viewport()`,
/// and the bars around it are cleared. Also works with no display at all under
/// SDL_VIDEODRIVER=offscreen on Mesa, which the drive tool and tests use.
#pragma once

#include "engine/base/Maths.h"
#include "engine/platform/Letterbox.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title = "Kraakel";
    /// In window units; zero takes the screen's size.
    glm::ivec2 size{0, 0};
    bool fullscreen = false;
    bool resizable = true;
};

class Window {
public:
    /// The window with a current GL context, vsync off. Without a usable OpenGL ES 3.0 it prints
    /// "kraakel: no usable OpenGL ES 3.0 (reason)" to stderr and answers nullptr; the caller
    /// should then exit with a non-zero status. `reason`, when given, receives the reason alone.
    static std::unique_ptr<Window> open(const WindowSettings& settings, std::string* reason = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Shows the frame drawn since the last swap.
    void swap();
    /// Fills the whole drawable, bars included, with `color`.
    void clear(Color color);
    /// The drawable's pixels as RGBA bytes, rows from the bottom up; read before `swap`.
    std::vector<uint8_t> readPixels() const;

    void setFullscreen(bool fullscreen);
    bool fullscreen() const { return m_fullscreen; }

    /// The window in window units, its drawable in pixels.
    glm::ivec2 size() const { return m_size; }
    glm::ivec2 drawableSize() const { return m_drawableSize; }
    /// Where the fixed-size screen sits in the drawable, and how window points map onto it.
    const Letterbox& letterbox() const { return m_letterbox; }
    PixelRect viewport() const { return m_letterbox.viewport(); }
    /// Reads the sizes again after the system resized the window (the event pump calls it) or
    /// the screen size changed.
    void refreshSize();

    /// The system's id of this window, which its events carry.
    uint32_t id() const;
    /// GL_VERSION and GL_RENDERER, for the log.
    const std::string& glVersion() const { return m_glVersion; }
    const std::string& glRenderer() const { return m_glRenderer; }

private:
    Window() = default;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr; // SDL_GLContext
    bool m_videoStarted = false;
    bool m_fullscreen = false;
    glm::ivec2 m_size{1, 1};
    glm::ivec2 m_drawableSize{1, 1};
    Letterbox m_letterbox;
    std::string m_glVersion;
    std::string m_glRenderer;
};

} // namespace engine
