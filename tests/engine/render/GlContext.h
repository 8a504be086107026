/// A GL ES 3 context without a display, for tests that draw: Mesa's surfaceless EGL platform,
/// drawing into a framebuffer of its own (colour and depth) that stands in for the window.
#pragma once

#include <memory>
#include <string>

namespace test {

class GlContext {
public:
    /// A current context with a `width` × `height` framebuffer bound; nullptr when none can be
    /// made (then `failure()` says why).
    static std::unique_ptr<GlContext> create(int width, int height);
    static const std::string& failure();

    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    /// Binds the stand-in window framebuffer (as a platform would before drawing).
    void bind() const;
    /// Waits until everything drawn so far is on the framebuffer (for timing).
    void finish() const;

private:
    GlContext() = default;
    struct Handles;
    std::unique_ptr<Handles> m;
};

} // namespace test

/// Skips the test, saying why, when there is no GL context to draw with.
#define REQUIRE_GL(context)                                                                                  \
    if (!(context)) GTEST_SKIP() << "no GL ES 3 context without a display: " << test::GlContext::failure()
