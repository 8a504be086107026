/*
 * Brings up SDL video, a window and an OpenGL ES context in that order, and keeps the sizes that
 * drawing and pointer mapping depend on. Opening stops at the first stage that fails, and the
 * destructor undoes whatever stages were reached. Window units and drawable pixels are held
 * separately, as they differ on dense displays. Whatever changes either size has to be followed by
 * a refresh, which also rebuilds the letterbox.
 */
#include "engine/platform/Window.h"

#include "engine/base/Log.h"
#include "engine/base/Screen.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <cstdio>
#include <string_view>

namespace engine {
namespace {

constexpr int RequiredGlMajor = 3;

std::string glText(GLenum name) {
    // glGetString answers null on failure, for instance with no current context; the empty text
    // then counts as version 0 in glesMajor.
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

/// The major version of an "OpenGL ES M.m ..." text; 0 for a desktop GL or no text.
int glesMajor(std::string_view version) {
    constexpr std::string_view Prefix = "OpenGL ES ";
    // The size test guards the index below. "OpenGL ES 3.2" has '3' right after the ten-character
    // prefix and gives 3; a desktop "4.6.0" lacks the prefix and gives 0.
    if (!version.starts_with(Prefix) || version.size() <= Prefix.size()) return 0;
    const char digit = version[Prefix.size()];
    return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

} // namespace

std::unique_ptr<Window> Window::open(const WindowSettings& settings, std::string* reason) {
    // The constructor is private, so make_unique cannot reach it. The early return of nullptr
    // destroys this object, and with it any window or context already made.
    std::unique_ptr<Window> window(new Window());
    std::string failure;

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        failure = fmt::format("no video: {}", SDL_GetError());
    } else {
        window->m_videoStarted = true;
        // The attributes have to be set before the window is created, since SDL picks the window's
        // pixel format from them.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, RequiredGlMajor);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

        // Both sides must be positive to count: 800 by 0 takes the screen's size for both, not
        // just for the height.
        const glm::ivec2 size = settings.size.x > 0 && settings.size.y > 0
                                    ? settings.size
                                    : glm::ivec2(Screen::width(), Screen::height());
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
        if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
        if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window->m_fullscreen = settings.fullscreen;
        window->m_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
        if (!window->m_window) failure = fmt::format("no window: {}", SDL_GetError());
    }

    if (failure.empty()) {
        window->m_context = SDL_GL_CreateContext(window->m_window);
        if (!window->m_context) failure = fmt::format("no context: {}", SDL_GetError());
    }
    if (failure.empty()) {
        window->m_glVersion = glText(GL_VERSION);
        window->m_glRenderer = glText(GL_RENDERER);
        // A driver may hand out another version than the one requested, so the context's own
        // answer decides.
        if (glesMajor(window->m_glVersion) < RequiredGlMajor)
            failure = window->m_glVersion.empty() ? "the context answers no version"
                                                  : fmt::format("the context is {}", window->m_glVersion);
    }

    if (!failure.empty()) {
        std::fprintf(stderr, "kraakel: no usable OpenGL ES 3.0 (%s)\n", failure.c_str());
        if (reason) *reason = failure;
        return nullptr;
    }

    // The frame pacer keeps the rate; waiting for the display as well would halve it on a miss.
    if (SDL_GL_SetSwapInterval(0) != 0) log::info("cannot turn vsync off: {}", SDL_GetError());
    window->refreshSize();
    log::info("window {}x{} ({}x{} pixels) on {}, {}", window->m_size.x, window->m_size.y,
              window->m_drawableSize.x, window->m_drawableSize.y, window->m_glRenderer, window->m_glVersion);
    return window;
}

Window::~Window() {
    // The context goes before its window, and both before the video system they rely on. Each test
    // covers an opening that stopped part way.
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::swap() {
    SDL_GL_SwapWindow(m_window);
}

void Window::clear(Color color) {
    // glClear is not bounded by the viewport but does obey the scissor box and write masks, so a
    // scissor left on would keep the colour off the bars. The viewport set here stays in force for
    // later drawing.
    glViewport(0, 0, m_drawableSize.x, m_drawableSize.y);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

std::vector<uint8_t> Window::readPixels() const {
    std::vector<uint8_t> pixels(static_cast<size_t>(m_drawableSize.x) *
                                static_cast<size_t>(m_drawableSize.y) * 4);
    // Rows must be packed without padding to fit the buffer: 3 pixels take 12 bytes, which an
    // alignment of 8 would stretch to 16. The setting stays in the context afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_drawableSize.x, m_drawableSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void Window::setFullscreen(bool fullscreen) {
    if (fullscreen == m_fullscreen) return;
    if (SDL_SetWindowFullscreen(m_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::warning("cannot {} full screen: {}", fullscreen ? "enter" : "leave", SDL_GetError());
        return;
    }
    // Set only after SDL agreed, so a failed switch can be asked for again without the early
    // return above swallowing it.
    m_fullscreen = fullscreen;
    refreshSize();
}

void Window::refreshSize() {
    SDL_GetWindowSize(m_window, &m_size.x, &m_size.y);
    SDL_GL_GetDrawableSize(m_window, &m_drawableSize.x, &m_drawableSize.y);
    // The letterbox is computed from all three sizes, so it is replaced whole whenever one of them
    // may have changed.
    m_letterbox = Letterbox(m_size, m_drawableSize, {Screen::width(), Screen::height()});
}

uint32_t Window::id() const {
    return SDL_GetWindowID(m_window);
}

} // namespace engine
