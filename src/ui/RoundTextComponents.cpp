#include "engine/scene/ComponentTypes.h"
#include "ui/UiComponents.h"

void registerRoundTextComponents() {}
