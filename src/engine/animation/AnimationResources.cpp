/*
 * Registers a content loader for clips and one for standalone curves, each chosen by its double
 * file suffix, with the resource system.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/animation/Curve.h"
#include "engine/resources/Resources.h"

namespace engine {

void registerAnimationResources() {
    Resources::addContentLoader<AnimationClip>({".clip.yaml"});
    Resources::addContentLoader<Curve>({".curve.yaml"});
}

} // namespace engine
