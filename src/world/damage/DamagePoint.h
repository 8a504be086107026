/// A weapon's hit volume: finds the props in it, lowers their health with a falloff towards the
/// edge and pushes them. Each kind (sphere, half sphere, lines, explosion) is a subclass, in
/// DamagePointKinds.h.
#pragma once

#include "engine/base/Bounds.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "world/damage/Fallof.h"

#include <string>
#include <string_view>

namespace engine {
class Rigidbody;
}

class DamagePoint : public engine::Component {
public:
    /// Pushes not above it are skipped (the directional sphere skips only those below it). The
    /// round sets 0.5 on the lowest tier, where small pushes cost more than they show.
    static inline float minForceValue = 0.1f;
    /// Layers 13, 14 and 20: the Breakable, Decorations and Specials props. Nothing else is hit.
    static constexpr engine::LayerMask impactCollisionMask = 0x106000;

    /// Raised by the kinds that carry after-blasts (sphere, explosion, vertical line) after
    /// every swing, hit or not.
    engine::Signal<> ApplyingDamage;

    float force = 10; // strength of the explosion kind's blast
    float massOfweapon = 1;
    float velocityOfWeapon = 10; // with the mass above: how hard a hit shoves a body
    float radius = 0;            // half the local x scale, times the star-mode size
    float maxSqr = 0;            // radius squared
    int sizemulitplier = 1;      // 2 while star mode makes Rufus big

    void describe(engine::Fields& f) override;
    void awake() override;
    void onDestroy() override;

    /// Damages and pushes what lies in the volume; the base does nothing.
    virtual void ApplyForces(int maxDamage, FallofType falloff) {
        (void)maxDamage;
        (void)falloff;
    }
    /// Damages every health under one body: all of `_maxDamage` with Constant, else less with
    /// the body's distance from the force point.
    virtual void ApplyDamage(engine::Rigidbody& _rigidbody, FallofType _falloff, int _maxDamage);
    virtual void RecalculateSectors();

    /// `changeHealthBy(-damage)` on every health of the body's object and its active children.
    static void ApplyDamages(engine::Rigidbody& _body, int _damage);
    /// 0 for a body holding the force point, 1 at one radius; more beyond.
    float getPositionFalloff(engine::Rigidbody& _rigidbody) const;
    /// How fast the weapon's blow moves a body of that mass.
    float getCollisionForce(engine::Rigidbody& _body) const;
    /// An explosion's strength on the body's layer: a tenth on Decorations, at most 1000 on
    /// Specials.
    static float getForce(engine::Rigidbody& _rigidbody, float _force);
    /// The box around the colliders of a body, in world space.
    static engine::Bounds bodyBounds(engine::Rigidbody& _body);

    /// The sound sent as EffectAudio when the volume hits something.
    void setAttackAudioWeaponName(std::string_view _name) { m_attackAudioName = _name; }
    void dispatchAudioEffect() const;
    void dispatchApplyDamageEvent() const;

    void onDoubleSizeStart();
    void onDoubleSizeEnd();

    engine::vec3 forcePointPosition() const;
    engine::Transform& forcePoint() const;

protected:
    /// The child "ForcePoint" as the point falloff is measured from (half sphere and lines).
    void useForcePointChild();

    std::string m_attackAudioName;
    engine::Ref<engine::Object> m_forcePoint; // empty: the damage point's own transform
};
