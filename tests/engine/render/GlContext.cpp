/*
 * Makes an off-screen GL ES 3 context through EGL and hands it out as an owning pointer.
 * `create()` takes the display, the API, the context and then the framebuffer in that order, as
 * each step needs the one before. A step that fails leaves its text in the shared `reason()` and
 * returns nullptr, and the destructor gives back what the handles hold by then. Afterwards
 * `bind()` and `finish()` act on whichever context is current on the calling thread.
 */
#include "GlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

namespace test {
namespace {

// One text for the whole program, kept in a static so that `failure()` can answer a reference even
// when no context exists. A later failure overwrites it; a success leaves it as it was.
std::string& reason() {
    static std::string text;
    return text;
}

} // namespace

// The empty defaults tell the destructor how far `create()` came; GL ignores the name 0 when
// deleting.
struct GlContext::Handles {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    GLuint framebuffer = 0, colour = 0, depth = 0;
};

const std::string& GlContext::failure() {
    return reason();
}

std::unique_ptr<GlContext> GlContext::create(int width, int height) {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        reason() = "EGL has no eglGetPlatformDisplayEXT";
        return nullptr;
    }
    // `make_unique` cannot reach the private constructor. From here on an early return runs the
    // destructor.
    std::unique_ptr<GlContext> gl(new GlContext);
    gl->m = std::make_unique<Handles>();
    Handles& h = *gl->m;
    h.display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (h.display == EGL_NO_DISPLAY || !eglInitialize(h.display, &major, &minor)) {
        reason() = "no surfaceless EGL display";
        return nullptr;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        reason() = "EGL cannot bind GL ES";
        return nullptr;
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // Neither a config nor a surface is given, so drawing needs the framebuffer made below.
    h.context = eglCreateContext(h.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (h.context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(h.display, EGL_NO_SURFACE, EGL_NO_SURFACE, h.context)) {
        reason() = "EGL gives no GL ES 3 context";
        return nullptr;
    }
    glGenRenderbuffers(1, &h.colour);
    glBindRenderbuffer(GL_RENDERBUFFER, h.colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &h.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, h.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &h.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, h.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, h.colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, h.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        reason() = "the stand-in window framebuffer is incomplete";
        return nullptr;
    }
    return gl;
}

void GlContext::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m->framebuffer);
}

void GlContext::finish() const {
    glFinish();
}

GlContext::~GlContext() {
    if (!m || m->display == EGL_NO_DISPLAY) return;
    if (m->context != EGL_NO_CONTEXT) {
        // GL names go before the context is released, since GL calls need a current one.
        glDeleteFramebuffers(1, &m->framebuffer);
        glDeleteRenderbuffers(1, &m->colour);
        glDeleteRenderbuffers(1, &m->depth);
        eglMakeCurrent(m->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(m->display, m->context);
    }
    // The display is left initialised: terminating it unloads the driver, whose few
    // allocations kept until exit could then no longer be told apart from ours.
}

} // namespace test
