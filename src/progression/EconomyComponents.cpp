#include "engine/scene/ComponentTypes.h"
#include "progression/ProgressionComponents.h"

// The coin module is made by the controller and the rank is a static table; no scene object or
// template carries a component of theirs.
void registerEconomyComponents() {}
