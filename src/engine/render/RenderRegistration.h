/// Makes the drawing service known to content: its component types by name, and loaders for
/// its resource files (".png" textures, ".mesh.yaml" model recipes, ".mat.yaml" materials).
#pragma once

namespace engine {

void registerRenderComponents();
void registerRenderResources();

} // namespace engine
