#include "engine/scene/ComponentTypes.h"
#include "round/RoundComponents.h"

// The clock and the score are modules, made by the controller; no scene object or template
// carries a component of theirs.
void registerRoundGameComponents() {}
