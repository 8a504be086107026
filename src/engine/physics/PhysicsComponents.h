/// Makes the physics components known by name to content files.
#pragma once

namespace engine {

/// Registers Rigidbody, the colliders (3D and 2D), the joints and CharacterController.
void registerPhysicsComponents();

} // namespace engine
