/// The draw calls of one canvas: objects with a renderer, a run-time mesh and a material each,
/// kept from frame to frame and refilled. They sit under a holder object at the top of the scene
/// (not under the canvas, so copying a canvas never copies them) that follows the canvas's pose.
/// Internal to the widgets.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/widgets/UIGeometry.h"

#include <memory>
#include <vector>

namespace engine {

class Material;
class Mesh;
class MeshRenderer;
class Object;
class Texture;
class Transform;

class UIDrawCalls {
public:
    UIDrawCalls() = default;
    ~UIDrawCalls();
    UIDrawCalls(const UIDrawCalls&) = delete;
    UIDrawCalls& operator=(const UIDrawCalls&) = delete;

    /// Starts a frame of the canvas `root`, drawn on `layer`.
    void begin(const Transform& root, int layer);
    /// The arrays of the draw call that continues the last one when it samples `texture`, or of a
    /// new one after it.
    UIMeshArrays& arraysFor(const std::shared_ptr<Texture>& texture);
    /// Ends the current draw call; the next `arraysFor` starts a new one (a new panel).
    void breakBatch() { m_open = false; }
    /// Draw calls begun so far this frame.
    size_t used() const { return m_used; }
    /// Hands the filled arrays to the meshes; returns how many draw calls there are.
    int end();
    /// Ends a frame that leaves the draw calls as the last one made them.
    void keep() {}
    /// Whether every draw call made so far is still there (a scene load may have taken them).
    bool intact() const;

private:
    struct Slot {
        Ref<Object> object;
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        std::shared_ptr<Texture> texture;
        UIMeshArrays arrays;
        size_t vertices = 0, indices = 0; // last time, to make room for as many at once
    };
    Slot& slot(size_t index);

    Ref<Object> m_holder;
    std::vector<Slot> m_slots;
    size_t m_used = 0;
    bool m_open = false;
    int m_layer = 0;
};

} // namespace engine
