/// The tween service's part of the registration list. Tweens are started from code and have no
/// component or content file of their own, so there is nothing to register yet; the call keeps the
/// list of services complete.
#pragma once

namespace engine {

void registerTweenComponents();

} // namespace engine
