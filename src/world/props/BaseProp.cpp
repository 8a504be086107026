/*
 * Passes a prop's death on to the listeners of a static signal.
 */
#include "world/props/BaseProp.h"

void BaseProp::die() {
    if (!PropDestroyed.empty()) PropDestroyed.raise(this);
}
