/// A ribbon behind a moving object: the path its object took over the last `time` seconds,
/// turned to face the camera, its width and colour changing along its length (0 at the object,
/// 1 where the path is `time` seconds old, so a trail that stops moving shrinks and fades away).
///
/// The path gains a point each time the object has moved `minVertexDistance` from the last one,
/// and its newest end follows the object. While not emitting it gains nothing and lets go of the
/// object; emitting again starts a new ribbon rather than joining the old one. Drawn like
/// particles, through a `MeshRenderer` on its object; the `Particles` world system runs it.
#pragma once

#include "engine/particles/EffectMesh.h"
#include "engine/particles/ParticleCurves.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

class Material;
class MeshRenderer;

class TrailRenderer : public Component {
public:
    /// Every enabled trail on an active object, in the order they were enabled.
    static const std::vector<TrailRenderer*>& all();

    TrailRenderer();
    ~TrailRenderer() override;

    /// Seconds a point of the path lasts.
    float time() const { return m_time; }
    void setTime(float seconds) { m_time = seconds; }
    /// World units the object moves before the path gains a point.
    float minVertexDistance() const { return m_minVertexDistance; }
    void setMinVertexDistance(float distance) { m_minVertexDistance = distance; }
    /// World units across, times `widthOverLength`.
    float width() const { return m_width; }
    void setWidth(float width) { m_width = width; }
    LifeCurve& widthOverLength() { return m_widthOverLength; }
    Gradient& colorOverLength() { return m_colorOverLength; }

    bool emitting() const { return m_emitting; }
    void setEmitting(bool emitting);
    /// Forgets the whole path at once.
    void clear();
    /// Points of the path held now, the end following the object included.
    int pointCount() const;

    std::shared_ptr<Material> material() const { return m_output.material(); }
    void setMaterial(std::shared_ptr<Material> material) { m_output.setMaterial(std::move(material)); }
    MeshRenderer* renderer() const { return m_output.renderer(); }

    void describe(Fields& f) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class Particles;

    struct Point {
        vec3 position{0};
        float born = 0;            // scaled game seconds
        bool startsRibbon = false; // not joined to the point before
    };

    /// Lets old points go and takes in where the object is now.
    void advance();
    /// Appends the ribbon, in world space, to `out`.
    void build(EffectGeometry& out, const EffectView& view) const;

    float m_time = 0.5f;
    float m_minVertexDistance = 0.1f;
    float m_width = 1;
    LifeCurve m_widthOverLength;
    Gradient m_colorOverLength;
    bool m_emitting = true;
    EffectMesh m_output;

    std::vector<Point> m_points; // oldest first
    bool m_breakNext = true;     // the next point starts a new ribbon
};

} // namespace engine
