/// The pools of hit and death particles, made once at creation and never grown.
#pragma once

#include "world/particles/DamageParticlePool.h"
#include "world/particles/DeathParticlePool.h"
