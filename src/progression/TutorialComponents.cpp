#include "engine/scene/ComponentTypes.h"
#include "progression/ProgressionComponents.h"

void registerTutorialComponents() {}
