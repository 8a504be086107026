#include "core/timing/ConstantTime.h"

#include "engine/base/Time.h"

void ConstantTime::update() {
    // The game never sets the time scale to 0; keep the last modifier if something does.
    const float scale = engine::Time::timeScale();
    if (scale > 0) m_scaleModifier = 1.0f / scale;
    m_deltaTime = engine::Time::deltaTime() * m_scaleModifier;
}
