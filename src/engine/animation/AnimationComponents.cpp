/*
 * Ties the clip player type to the component name "Animation" in the component type registry.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animation.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

void registerAnimationComponents() {
    ComponentTypes::add<Animation>("Animation");
}

} // namespace engine
