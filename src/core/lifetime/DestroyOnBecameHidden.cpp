#include "core/lifetime/DestroyOnBecameHidden.h"

#include "engine/render/MeshRenderer.h"

void DestroyOnBecameHidden::start() {
    // No renderer at all can never be seen either.
    const auto* renderer = getComponentInChildren<engine::MeshRenderer>();
    if (!renderer || !renderer->isVisible()) engine::destroy(&object());
}

void DestroyOnBecameHidden::onBecameInvisible() {
    engine::destroy(&object());
}
