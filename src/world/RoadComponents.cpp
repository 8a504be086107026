#include "engine/scene/ComponentTypes.h"
#include "world/WorldComponents.h"

void registerRoadComponents() {}
