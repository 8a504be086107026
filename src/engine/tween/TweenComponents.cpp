/*
 * Registers nothing, so calling it at any point changes no state.
 */
#include "engine/tween/TweenComponents.h"

namespace engine {

void registerTweenComponents() {}

} // namespace engine
