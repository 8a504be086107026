// Placing colliders: each becomes a part of the body above it, or an actor of its own (a static,
// a trigger or a controller's capsule), and leaves Bullet cleanly when it goes.
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsScene.h"

namespace engine::physics {

void PhysicsScene::buildShape(Collider& c, bool forBody) {
    const vec3 scale = c.transform().lossyScale();
    c.m_shape = c.makeShape(scale, forBody);
    c.m_builtScale = scale;
    c.m_shapeBuilt = true;
    if (c.m_shape.shape) c.m_shape.shape->setUserPointer(&c);
}

void PhysicsScene::place(Collider& c) {
    Rigidbody* body = nullptr;
    for (Object* o = &c.object(); o; o = o->parent()) {
        if (auto* rb = o->getComponent<Rigidbody>(); rb && rb->m_actor) {
            body = rb;
            break;
        }
    }
    const bool controller = dynamic_cast<CharacterController*>(&c) != nullptr;
    const bool part = body && !c.isTrigger() && !controller;
    detach(c);
    buildShape(c, part);
    if (!c.m_shape.shape) return;

    if (part) {
        Actor& a = *body->m_actor;
        c.m_actor = &a;
        c.m_part = int(a.parts.size());
        a.parts.push_back(&c);
        takeOut(a);
        return;
    }
    auto actor = std::make_unique<Actor>();
    Actor& a = *actor;
    a.kind = controller ? ActorKind::Controller : c.isTrigger() ? ActorKind::Trigger : ActorKind::Static;
    a.collider = &c;
    a.body = a.kind == ActorKind::Trigger ? body : nullptr;
    a.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *a.object;
    o.setUserPointer(&a);
    o.setCollisionShape(c.m_shape.shape.get());
    o.setFriction(c.friction());
    o.setRestitution(c.bounciness());
    o.setWorldTransform(shapePose(c));
    if (a.kind == ActorKind::Static) {
        o.setActivationState(ISLAND_SLEEPING);
    } else {
        o.setCollisionFlags(o.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        o.setActivationState(DISABLE_DEACTIVATION);
    }
    if (a.kind == ActorKind::Trigger)
        o.setCollisionFlags(o.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    a.layer = c.object().layer();
    a.writtenVersion = c.transform().version();
    c.m_ownActor = std::move(actor);
    c.m_actor = &a;
    addActor(a);
}

void PhysicsScene::detach(Collider& c) {
    Actor* a = c.m_actor;
    if (!a) return;
    if (a == c.m_ownActor.get()) {
        removeActor(*a);
        c.m_actor = nullptr;
        c.m_ownActor.reset();
        return;
    }
    // A part of a body: the body leaves Bullet until its rebuild, so no compound points at this
    // collider's shape once it is gone.
    std::erase(a->parts, &c);
    for (size_t i = 0; i < a->parts.size(); ++i)
        a->parts[i]->m_part = int(i);
    takeOut(*a);
    c.m_actor = nullptr;
    c.m_part = -1;
}

void PhysicsScene::addActor(Actor& a) {
    if (a.kind == ActorKind::Body) {
        m_world->addRigidBody(a.rigid(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    } else {
        m_world->addCollisionObject(a.object.get(), btBroadphaseProxy::AllFilter,
                                    btBroadphaseProxy::AllFilter);
        m_actors.push_back(&a);
    }
    a.inWorld = true;
}

void PhysicsScene::removeActor(Actor& a) {
    if (a.inWorld) {
        if (a.kind == ActorKind::Body) {
            m_world->removeRigidBody(a.rigid());
        } else {
            m_world->removeCollisionObject(a.object.get());
        }
        a.inWorld = false;
    }
    // Bodies stay listed while taken out for a rebuild; bodyDisabled unlists them.
    if (a.kind != ActorKind::Body) std::erase(m_actors, &a);
}

void PhysicsScene::takeOut(Actor& a) {
    if (a.inWorld) {
        m_world->removeRigidBody(a.rigid());
        a.inWorld = false;
    }
    // The old compound may point at shapes about to go.
    a.rigid()->setCollisionShape(a.placeholder.get());
    a.compound.reset();
    dropJointsOf(*a.body);
    if (!a.dirty) {
        a.dirty = true;
        m_dirtyBodies.push_back(&a);
    }
    m_structureDirty = true;
}

btTransform PhysicsScene::shapePose(const Collider& c) {
    const Transform& t = c.transform();
    if (dynamic_cast<const CharacterController*>(&c)) {
        // A controller's capsule stays upright whatever way the character faces.
        return toBt(t.position() + t.rotation() * c.m_shape.offset, quat(1, 0, 0, 0));
    }
    return toBt(t.position() + t.rotation() * c.m_shape.offset, t.rotation() * c.m_shape.rotation);
}

} // namespace engine::physics
