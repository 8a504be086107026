/*
 * Null-tolerant access to a widget's material colour and visibility, so the effects can pass on an
 * unset border or canvas without checking it.
 */
#include "toolkit/effects/ScreenWidget.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void setWidgetColor(engine::MeshRenderer* widget, engine::Color color) {
    if (widget) widget->material().setColor(color);
}

engine::Color widgetColor(engine::MeshRenderer* widget) {
    return widget ? widget->material().color() : engine::Color{1};
}

void setWidgetEnabled(engine::MeshRenderer* widget, bool enabled) {
    if (widget) widget->setEnabled(enabled);
}
