/*
 * Paints the main camera's background from a timed routine and from lifecycle hooks, and sends a
 * cached rigid body to sleep.
 */
#include "core/debug/TestComponents.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace {

void paintMainCamera(engine::Color background) {
    if (engine::Camera* camera = engine::Camera::main()) {
        // The background colour shows only when the camera clears to a colour; the previous mode
        // is not restored.
        camera->setClearMode(engine::ClearMode::Color);
        camera->setBackgroundColor(background);
    }
}

} // namespace

engine::Routine Test::showThatRoutinesRun() {
    paintMainCamera({0.5f, 0.5f, 0.5f, 1});
    co_await engine::seconds(GreenAfter);
    paintMainCamera({0, 1, 0, 1});
}

void Test::paintRed() {
    paintMainCamera({1, 0, 0, 1});
}

void TestRigidBodies::start() {
    m_rigidbody = getComponent<engine::Rigidbody>();
}

void TestRigidBodies::OnBecameHidden() {
    if (engine::Rigidbody* body = m_rigidbody.get()) body->sleep();
}
