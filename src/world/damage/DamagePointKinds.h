/// The six shapes of a weapon's hit volume. Each finds the prop bodies in its shape, damages
/// them through the base and pushes them its own way.
#pragma once

#include "world/damage/DamagePoint.h"

/// A ball around the damage point: damage falls off outwards, the push grows outwards, always a
/// little upwards.
class SphericalDamagePoint : public DamagePoint {
public:
    FallofType forceFallof = FallofType::Linear50;
    void describe(engine::Fields& f) override;
    void ApplyForces(int maxDamage, FallofType falloff) override;
};

/// Only the local negative-x half of a ball counts; pushes go along the force point's forward.
class HalfSphereDamagePoint : public DamagePoint {
public:
    FallofType forceFallof = FallofType::Linear50;
    float dividerX = 0; // local x below which a body counts
    void describe(engine::Fields& f) override;
    void awake() override;
    void ApplyForces(int maxDamage, FallofType falloff) override;
};

/// A ball that shoves everything along the damage point's forward, hardest at its centre.
class DirectionalSphereDamagePoint : public DamagePoint {
public:
    void ApplyForces(int maxDamage, FallofType falloff) override;
};

/// A blast from the floor under the damage point, with the layer's own strength.
class ExplosionDamagePoint : public DamagePoint {
public:
    bool affectPhysics = true;
    void describe(engine::Fields& f) override;
    void ApplyForces(int maxDamage, FallofType falloff) override;
};

/// An overhead chop: a capsule along forward, swept down from the damage point's height to the
/// floor; bodies are thrown up.
class VerticalLineDamagePoint : public DamagePoint {
public:
    FallofType forceFallof = FallofType::Linear50;
    float additionalUpVector = 2;
    float minimumUpVector = 0.3f;
    float height = 0; // the sweep down, the local y at creation; star mode leaves it
    float lenght = 0; // along forward: twice the local z scale, times the size
    void describe(engine::Fields& f) override;
    void awake() override;
    void RecalculateSectors() override;
    void ApplyForces(int maxDamage, FallofType falloff) override;
};

/// A sideways sweep: a capsule along forward, swept from the right to the left; silent.
class HorizontalLineDamagePoint : public DamagePoint {
public:
    FallofType forceFallof = FallofType::Linear50;
    float width = 5;  // the sweep to the left, beyond one and a half radii; star mode leaves it
    float lenght = 0; // along forward: twice the local z scale, times the size
    void describe(engine::Fields& f) override;
    void awake() override;
    void RecalculateSectors() override;
    void ApplyForces(int maxDamage, FallofType falloff) override;
};
