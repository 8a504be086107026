/// Registration of the resource classes this folder reads itself: templates (`.yaml`) and
/// scene files (`.scene.yaml`). Call once at start, before anything is loaded.
#pragma once

namespace engine {

void registerResourceTypes();

} // namespace engine
