/*
 * Shows one of two visuals by switching their objects on and off, and measures their widths from
 * mesh renderer bounds. A visual that is not set is skipped.
 */
#include "ui/text/DeactivateableObject.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace {

void show(const engine::Ref<engine::Object>& visual, bool shown) {
    if (engine::Object* o = visual.get()) o->setActive(shown);
}

float widthOf(const engine::Ref<engine::Object>& visual) {
    const engine::Object* o = visual.get();
    if (!o) return 0;
    // Only the one renderer found counts, not the sum of several. Its bounds lie along the world
    // axes, so scale and rotation change the width.
    const auto* renderer = o->getComponentInChildren<engine::MeshRenderer>(true);
    return renderer ? renderer->worldBounds().size().x : 0;
}

} // namespace

void DeactivateableObject::describe(engine::Fields& f) {
    f.add("activeVisual", activeVisual).add("deactivatedVisual", deactivatedVisual);
}

void DeactivateableObject::activate() {
    show(activeVisual, true);
    show(deactivatedVisual, false);
}

void DeactivateableObject::deactivate() {
    show(activeVisual, false);
    show(deactivatedVisual, true);
}

float DeactivateableObject::getWidthActive() const {
    return widthOf(activeVisual);
}

float DeactivateableObject::getWidthDeactivated() const {
    return widthOf(deactivatedVisual);
}
