/// The pools of hit and death particles, made once at creation and never grown.
#pragma once

#include "engine/scene/Component.h"

class DamageParticlePool : public engine::Component {};
class DeathParticlePool : public engine::Component {};
