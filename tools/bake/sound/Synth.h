/// The sound-effect synthesizer: renders one variant of a recipe into mono samples.
#pragma once

#include "SoundRecipe.h"

#include <vector>

namespace bake {

/// Exactly recipe.length × recipe.rate samples in -1..1, peaking at recipe.peak × variant.gain
/// and ending at silence. Empty when the parts make no sound at all.
std::vector<float> renderSound(const SoundRecipe& recipe, const SoundVariant& variant);

} // namespace bake
