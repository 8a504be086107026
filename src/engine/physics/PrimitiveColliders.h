/// The three plain collider shapes: a box, a sphere and a capsule, each placed at `center` in
/// its object's local space and scaled with the object.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// What the three share: the shape's middle at `center`, in the object's local space.
class PrimitiveCollider : public Collider {
public:
    vec3 center() const { return m_center; }
    void setCenter(vec3 center);

    void describe(Fields& fields) override;

protected:
    /// The centre in world units along the object's axes, for an object of world `scale`.
    vec3 offset(vec3 scale) const { return m_center * scale; }

private:
    vec3 m_center{0};
};

class BoxCollider : public PrimitiveCollider {
public:
    /// Full edge lengths in local units.
    vec3 size() const { return m_size; }
    void setSize(vec3 size);

    void describe(Fields& fields) override;

protected:
    Shape makeShape(vec3 scale, bool forBody) const override;

private:
    vec3 m_size{1};
};

class SphereCollider : public PrimitiveCollider {
public:
    /// Scaled by the largest of the object's scale factors.
    float radius() const { return m_radius; }
    void setRadius(float radius);

    void describe(Fields& fields) override;

protected:
    Shape makeShape(vec3 scale, bool forBody) const override;

private:
    float m_radius = 0.5f;
};

/// A cylinder with half-sphere ends along one local axis.
class CapsuleCollider : public PrimitiveCollider {
public:
    enum class Axis { X, Y, Z };

    float radius() const { return m_radius; }
    void setRadius(float radius);
    /// From the top of one end to the bottom of the other; never less than twice the radius.
    float height() const { return m_height; }
    void setHeight(float height);
    Axis direction() const { return m_direction; }
    void setDirection(Axis axis);

    void describe(Fields& fields) override;

protected:
    Shape makeShape(vec3 scale, bool forBody) const override;

private:
    float m_radius = 0.5f;
    float m_height = 2;
    Axis m_direction = Axis::Y;
};

template <> struct EnumNames<CapsuleCollider::Axis> {
    static constexpr std::string_view names[] = {"X", "Y", "Z"};
};

} // namespace engine
