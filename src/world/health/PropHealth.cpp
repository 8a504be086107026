#include "world/health/PropHealth.h"

void PropHealth::describe(engine::Fields& f) {
    AbstractHealth::describe(f);
}

void PropHealth::changeHealthBy(int _change) {
    if (isInvulnerable) return;
    AbstractHealth::changeHealthBy(_change);
    // Also on a prop already at 0: a last hit on the wreck still throws splinters.
    if (_change < -MIN_DAMAGE_FOR_PARTICLES) explodeParticles();
}
