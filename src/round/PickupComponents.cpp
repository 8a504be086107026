#include "engine/scene/ComponentTypes.h"
#include "round/RoundComponents.h"

void registerPickupComponents() {}
