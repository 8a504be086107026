/// The screen effects' widgets: flat quads drawn by a renderer, coloured through its own
/// material and shown or hidden by enabling the renderer.
#pragma once

#include "engine/base/Maths.h"

namespace engine {
class MeshRenderer;
}

void setWidgetColor(engine::MeshRenderer* widget, engine::Color color);
/// Opaque white when there is no widget.
engine::Color widgetColor(engine::MeshRenderer* widget);
void setWidgetEnabled(engine::MeshRenderer* widget, bool enabled);
