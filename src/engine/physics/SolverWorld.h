/// Bullet's dynamics world with an island solver of our own: each island is solved with the most
/// solver passes any of its bodies asks for. For the physics sources only.
#pragma once

#include <btBulletDynamicsCommon.h>
#include <memory>

namespace engine::physics {

std::unique_ptr<btDiscreteDynamicsWorld> makeSolverWorld(btDispatcher* dispatcher,
                                                         btBroadphaseInterface* broadphase,
                                                         btConstraintSolver* solver,
                                                         btCollisionConfiguration* configuration);

} // namespace engine::physics
