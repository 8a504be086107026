/// Makes the clip player known to content files, and clips and curves loadable by path.
#pragma once

namespace engine {

/// Registers the `Animation` component.
void registerAnimationComponents();
/// Registers the `.clip.yaml` (`AnimationClip`) and `.curve.yaml` (`Curve`) content files.
void registerAnimationResources();

} // namespace engine
