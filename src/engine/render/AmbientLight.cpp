/*
 * Copies its colours and rim strength into RenderSettings on being enabled.
 */
#include "engine/render/AmbientLight.h"

#include "engine/render/RenderSettings.h"

namespace engine {

void AmbientLight::onEnable() {
    RenderSettings::setAmbient(m_sky, m_ground);
    RenderSettings::setRimStrength(m_rim);
}

} // namespace engine
