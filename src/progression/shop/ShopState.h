/// The four tabs of the gear shop, `ShopState`: `DEFAULT` stands for "none chosen yet" and becomes
/// `Weapons` the first time the tabs are built. The kind and its names live with the bus's event
/// objects, which carry it.
#pragma once

#include "core/events/PEventObject.h"
