/*
 * Each part is looked up on this object alone and skipped if absent, so either may be missing.
 */
#include "core/lifetime/DisableOnCollision.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

void DisableOnCollision::disableOnCollision() {
    if (auto* collider = getComponent<engine::Collider>()) collider->setEnabled(false);
    if (auto* renderer = getComponent<engine::MeshRenderer>()) renderer->setEnabled(false);
}
