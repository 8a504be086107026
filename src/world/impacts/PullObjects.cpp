/*
 * Waits out a short delay, then searches the sphere and pushes what it finds in the same pass, so
 * a prop counts by where it is at the blast, not when the impact was made.
 */
#include "world/impacts/PullObjects.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "world/damage/DamagePoint.h"

void PullObjects::awake() {
    AreaImpact::awake();
    // Scheduled after the base awake, which settles the mask that the search uses.
    schedule(ImpactDelay, [this] { impact(); });
}

void PullObjects::impact() {
    const engine::vec3 centre = transform().position();
    for (engine::Collider* collider : engine::Physics::overlapSphere(
             centre, radius, static_cast<engine::LayerMask>(impactCollisionMask))) {
        if (&collider->object() == &object() || !collider->enabled()) continue;
        engine::Rigidbody* body = collider->attachedRigidbody();
        if (!body || !body->object().activeInHierarchy()) continue;
        body->addExplosionForce(DamagePoint::getForce(*body, areaImpactForce), centre, radius,
                                areaUpwardsModifier, engine::ForceMode::Impulse);
    }
}
