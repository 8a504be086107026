// Stand-ins for the effects of the school world until their real bodies land; each goes as its
// class is built.
#include "world/effects/EffectLibrary.h"
#include "world/effects/MegaDiscoEffect.h"
#include "world/effects/ToggleTrailRenderer.h"
#include "world/effects/VisualEffects.h"
#include "world/impacts/LightningParticles.h"

engine::Object* EffectLibrary::getObject(std::string_view, engine::vec3, bool) {
    return nullptr;
}
void VisualEffects::CreateT2DEffect(OneShotEffectType, engine::vec2) {}
void MegaDiscoEffect::checkIfNeeded() {}
void MegaDiscoEffect::unload() {}
void ToggleTrailRenderer::toggleTrailRenderer(bool) {}
void LightningParticles::Init() {}
void LightningParticles::Clear() {}
