/// An empty marker component of the older control layouts; it does nothing in any step.
#pragma once

#include "engine/scene/Component.h"

class ControllerConstants : public engine::Component {};
