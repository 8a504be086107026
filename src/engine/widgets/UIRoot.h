/// A canvas: the top of a tree of widgets. On the screen it has its own orthographic camera on
/// its own layer that shows `manualHeight` units from the bottom of the screen to the top; when
/// the screen is narrower than `manualWidth` by `manualHeight` (a 4:3 tablet against 16:9), it
/// shows more units up and down instead, so the reference width always fits. A canvas in the
/// world has no camera: its widgets are drawn in its own space, in world units times its scale,
/// by whatever camera sees its layer.
///
/// The canvas spans -activeWidth/2 .. activeWidth/2 and -activeHeight/2 .. activeHeight/2 around
/// its object's origin, in its own space. Its camera looks along +z from `CameraDistance` units
/// in front of it, so widgets and models between z = -CameraDistance and +CameraDistance show;
/// nearer ones (lower z) cover farther ones in the depth test (a dialog at z -1600 covers a
/// model on a card at z 0).
#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Camera;
class UIDrawCalls;
struct UIHitList;

enum class UISpace { Screen, World };
template <> struct EnumNames<UISpace> {
    static constexpr std::array<std::string_view, 2> names{"Screen", "World"};
};

class UIRoot : public Component {
public:
    static constexpr float CameraDistance = 2000;

    UIRoot();
    ~UIRoot() override;

    /// Every enabled canvas on an active object.
    static std::vector<UIRoot*> all();

    UISpace space() const { return m_space; }
    void setSpace(UISpace space) { m_space = space; }
    /// The layer the canvas draws on (its camera sees only that one). Screen canvases each need
    /// one of their own, as a camera draws everything on its layers.
    int layer() const { return m_layer; }
    void setLayer(int layer) { m_layer = layer; }
    float cameraDepth() const { return m_cameraDepth; }
    void setCameraDepth(float depth) { m_cameraDepth = depth; }
    void setManualSize(float width, float height);
    /// One unit is one screen pixel, whatever the screen.
    void setPixelPerfect(bool pixelPerfect) { m_pixelPerfect = pixelPerfect; }

    /// The units shown from bottom to top and from left to right of the screen (screen canvases).
    float activeHeight() const;
    float activeWidth() const;
    /// Screen pixels per canvas unit.
    float pixelsPerUnit() const;

    /// The camera that draws a screen canvas (made at creation when it has none below it).
    Camera* camera() const;
    /// The camera through which touches reach it: its own, or for a world canvas `eventCamera`,
    /// else the main camera.
    Camera* eventCamera() const;

    /// A point of the canvas's own space seen on the screen, in pixels.
    vec2 toScreen(vec3 local) const;
    /// Where the ray through a screen pixel meets the canvas's plane at depth `z` of its own
    /// space; nothing when it runs parallel to it or there is no camera.
    std::optional<vec2> fromScreen(vec2 screen, float z = 0) const;

    /// Draw calls of the last drawn frame, all panels together.
    int drawCallCount() const { return m_drawCalls; }

    void describe(Fields& f) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onDestroy() override;

private:
    friend class Widgets;
    friend class UITouchRouter;
    /// Keeps its camera where and how it must be; once a frame before drawing.
    void prepareCamera();

    UISpace m_space = UISpace::Screen;
    float m_manualHeight = 720;
    float m_manualWidth = 1280;
    bool m_fitWidth = true;
    bool m_pixelPerfect = false;
    int m_layer = 5;
    float m_cameraDepth = 10;
    Ref<Camera> m_eventCamera;

    Ref<Camera> m_camera;
    std::unique_ptr<UIDrawCalls> m_drawCallPool;
    std::unique_ptr<UIHitList> m_hits;
    int m_drawCalls = 0;
    uint64_t m_signature = 0; // of what the draw calls were last made of
};

} // namespace engine
