/*
 * Binds a text name to each concrete physics component type, so that content can ask for a
 * component by name. The abstract `Collider2D` is left out, as it cannot be constructed.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Joints.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

// A new component type needs its own line here to be found by name. Content refers to these
// strings, so they have to stay the same even if a class is renamed.
void registerPhysicsComponents() {
    ComponentTypes::add<Rigidbody>("Rigidbody");
    ComponentTypes::add<BoxCollider>("BoxCollider");
    ComponentTypes::add<SphereCollider>("SphereCollider");
    ComponentTypes::add<CapsuleCollider>("CapsuleCollider");
    ComponentTypes::add<MeshCollider>("MeshCollider");
    ComponentTypes::add<CharacterController>("CharacterController");
    ComponentTypes::add<FixedJoint>("FixedJoint");
    ComponentTypes::add<HingeJoint>("HingeJoint");
    ComponentTypes::add<BoxCollider2D>("BoxCollider2D");
    ComponentTypes::add<CircleCollider2D>("CircleCollider2D");
}

} // namespace engine
