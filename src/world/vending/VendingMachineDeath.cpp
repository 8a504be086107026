/*
 * Takes damage as a clamped change of health and, at zero, turns the jointed parts into loose
 * bodies before destroying the joints, the spouts and finally this component.
 */
#include "world/vending/VendingMachineDeath.h"

#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "world/vending/VendingMachineCoinSpawnr.h"

#include <algorithm>

void VendingMachineDeath::describe(engine::Fields& f) {
    AbstractHealth::describe(f);
    f.add("myJoints", myJoints).add("coinsSpanwers", coinsSpanwers);
}

void VendingMachineDeath::changeHealthBy(int _change) {
    // With 10 health left, a change of -25 stops at 0 and calls `die`; a positive change heals no
    // further than `maxHealth`.
    currentHealth = std::clamp(currentHealth + _change, 0, maxHealth);
    if (currentHealth <= 0) die();
}

void VendingMachineDeath::die() {
    for (auto& entry : myJoints) {
        engine::Joint* joint = entry.get();
        if (!joint) continue;
        // The body is reached through its joint, so it is set loose before the joint is destroyed.
        if (auto* body = joint->getComponent<engine::Rigidbody>()) {
            body->setConstraints(engine::RigidbodyConstraints::None);
            body->setVelocity(body->velocity() * 0.5f);
            body->setMass(LooseMass);
            body->setDrag(LooseDrag);
            body->setAngularDrag(LooseAngularDrag);
            body->setUseGravity(true);
        }
        engine::destroy(joint);
    }
    for (auto& spout : coinsSpanwers)
        engine::destroy(spout.get());
    engine::destroy(this);
}
