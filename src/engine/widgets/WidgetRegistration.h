/// Registration of the widgets: their component classes by name, and the fonts (".fnt") and
/// atlases (".atlas.yaml") they read. Call both once at start, before anything is loaded.
#pragma once

namespace engine {

void registerWidgetComponents();
void registerWidgetResources();

} // namespace engine
