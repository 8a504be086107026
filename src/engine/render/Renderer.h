/// Draws the world: every enabled camera in depth order (those that draw into textures first),
/// each showing the renderers of its layers that are in its view — opaque ones front to back,
/// then contact shadows, then transparent ones back to front, then additive glows.
///
/// Added to the world with `addSystem<Renderer>()`. Without a GL ES 3 context it draws nothing,
/// but still keeps visibility and its notices up to date every frame, drawn or not.
#pragma once

#include "engine/render/Image.h"
#include "engine/scene/World.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;

/// What one mesh cost in a drawn frame (of `DrawStats::meshes`).
struct MeshCost {
    std::string mesh; // its name; a coarse twin's ends in " (coarse)"
    int drawCalls = 0;
    int copies = 0;
    int triangles = 0;
};

/// What the last drawn frame cost.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    int cameras = 0;
    int renderersDrawn = 0;
    int renderersCulled = 0; // outside a camera's view (each camera counts its own)
    double milliseconds = 0; // spent in drawing (on the GPU too when finishing each frame)
    /// Per mesh, the dearest first; filled only when `Renderer::setCountPerMesh` asked for it.
    std::vector<MeshCost> meshes;
};

class Renderer : public WorldSystem {
public:
    Renderer();
    ~Renderer() override;

    /// Compiles every shader now (the splash calls this, so no frame stalls later). False when
    /// there is no GL ES 3 context or a shader fails (the log says which).
    bool warmUp();
    bool hasGpu() const;
    /// The platform lost or replaced its context: start over on the next one.
    void contextLost();

    /// Where on the current framebuffer the fixed-size screen goes: the letterboxed rectangle
    /// of the window, in its pixels. The bars around it are the platform's. By default the
    /// rectangle at the origin of the screen's own size.
    void setOutputViewport(int x, int y, int width, int height);

    /// The last drawn frame, as large as the output viewport; empty without a GPU.
    Image readPixels() const;
    /// `readPixels` into a PNG file; false (and a log line) when there is nothing or it fails.
    bool writeScreenshot(const std::filesystem::path& file) const;

    const DrawStats& stats() const { return m_stats; }
    /// Waits for the GPU at the end of every drawn frame, so `stats().milliseconds` is the whole
    /// cost of drawing (for measuring; a real frame lets the swap do that).
    void setFinishEachFrame(bool finish) { m_finishEachFrame = finish; }
    /// Counts draws and triangles per mesh into `stats().meshes` (for measuring).
    void setCountPerMesh(bool count) { m_countPerMesh = count; }

    /// Visibility: each renderer's `isVisible` against all cameras, and the notices that follow.
    void animate() override;
    void draw(float interpolation) override;
    void worldClosing() override;

private:
    struct State;
    void drawCamera(Camera& camera);

    std::unique_ptr<State> m;
    DrawStats m_stats;
    bool m_finishEachFrame = false;
    bool m_countPerMesh = false;
};

} // namespace engine
