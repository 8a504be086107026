/// A view of the world: what is drawn, from where, into which part of the screen or texture,
/// and the conversions between world, viewport and screen points.
///
/// The camera looks along its object's +z with +y up (left-handed). Screen points are pixels of
/// `engine::Screen` (or of the target texture), origin bottom left; viewport points run 0..1
/// over the camera's own rectangle. The z of a screen or viewport point is the distance in
/// world units in front of the camera, along its view direction.
#pragma once

#include "engine/base/Ray.h"
#include "engine/render/Frustum.h"
#include "engine/scene/Component.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class RenderTexture;

enum class Projection { Perspective, Orthographic };
enum class ClearMode { Color, DepthOnly, Nothing };
template <> struct EnumNames<Projection> {
    static constexpr std::array<std::string_view, 2> names{"perspective", "orthographic"};
};
template <> struct EnumNames<ClearMode> {
    static constexpr std::array<std::string_view, 3> names{"color", "depthOnly", "nothing"};
};

/// A rectangle in screen pixels (or a target texture's), as floats: x and y of its bottom-left
/// corner. Not the window's whole-pixel `PixelRect`.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class Camera : public Component {
public:
    /// The first enabled camera tagged "MainCamera"; nullptr when there is none.
    static Camera* main();
    /// Every enabled camera on an active object, in the order they were enabled.
    static const std::vector<Camera*>& all();

    // ---- settings -------------------------------------------------------------------------------
    Projection projection() const { return m_projection; }
    void setProjection(Projection projection) { m_projection = projection; }
    bool orthographic() const { return m_projection == Projection::Orthographic; }
    /// Vertical field of view in degrees (perspective).
    float fieldOfView() const { return m_fieldOfView; }
    void setFieldOfView(float degrees) { m_fieldOfView = degrees; }
    /// Half the view's height in world units (orthographic).
    float orthographicSize() const { return m_orthographicSize; }
    void setOrthographicSize(float halfHeight) { m_orthographicSize = halfHeight; }
    float nearClip() const { return m_near; }
    float farClip() const { return m_far; }
    void setClipPlanes(float nearDistance, float farDistance);
    /// Cameras draw in ascending depth; a later one draws over an earlier one.
    float depth() const { return m_depth; }
    void setDepth(float depth) { m_depth = depth; }
    ClearMode clearMode() const { return m_clearMode; }
    void setClearMode(ClearMode mode) { m_clearMode = mode; }
    Color backgroundColor() const { return m_background; }
    void setBackgroundColor(Color color) { m_background = color; }
    /// Layers drawn: bit n for layer n.
    LayerMask cullingMask() const { return static_cast<LayerMask>(m_cullingMask); }
    void setCullingMask(LayerMask mask) { m_cullingMask = mask; }
    bool seesLayer(int layer) const {
        return layer >= 0 && layer < LayerCount && (cullingMask() >> layer) & 1u;
    }
    /// The part of the target drawn into, normalised: x, y, width, height.
    vec4 viewportRect() const { return m_viewportRect; }
    void setViewportRect(vec4 rect) { m_viewportRect = rect; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return m_target; }
    void setTargetTexture(std::shared_ptr<RenderTexture> texture) { m_target = std::move(texture); }

    // ---- derived --------------------------------------------------------------------------------
    /// The viewport rectangle in pixels of the screen (or of the target texture).
    ScreenRect pixelRect() const;
    /// Width over height of the pixel rectangle.
    float aspect() const;
    mat4 worldToCameraMatrix() const;
    mat4 projectionMatrix() const;
    /// Projection × view, cached until the camera or its settings change.
    const mat4& viewProjection() const;
    const Frustum& frustum() const;
    /// Whether a box in world space is at least partly inside the view.
    bool sees(const Bounds& worldBounds) const { return frustum().intersects(worldBounds); }

    // ---- conversions ----------------------------------------------------------------------------
    vec3 worldToViewportPoint(vec3 world) const;
    vec3 worldToScreenPoint(vec3 world) const;
    vec3 viewportToWorldPoint(vec3 viewport) const;
    vec3 screenToWorldPoint(vec3 screen) const;
    vec3 screenToViewportPoint(vec3 screen) const;
    vec3 viewportToScreenPoint(vec3 viewport) const;
    /// From the near plane through the point (x, y; z is ignored), away from the camera.
    Ray viewportPointToRay(vec3 viewport) const;
    Ray screenPointToRay(vec3 screen) const;

    void describe(Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    ~Camera() override;

private:
    vec2 targetSize() const;

    Projection m_projection = Projection::Perspective;
    float m_fieldOfView = 60;
    float m_orthographicSize = 5;
    float m_near = 0.3f;
    float m_far = 1000;
    float m_depth = 0;
    ClearMode m_clearMode = ClearMode::Color;
    Color m_background{0.19f, 0.30f, 0.47f, 1};
    int64_t m_cullingMask = ~LayerMask{0}; // a LayerMask; wider only so content files can write it
    vec4 m_viewportRect{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> m_target;

    // The cache of viewProjection and frustum, valid for this key.
    struct CacheKey {
        uint32_t transformVersion = ~0u;
        mat4 projection{0};
        friend bool operator==(const CacheKey&, const CacheKey&) = default;
    };
    mutable CacheKey m_cacheKey;
    mutable mat4 m_viewProjection{1};
    mutable Frustum m_frustum;
};

} // namespace engine
