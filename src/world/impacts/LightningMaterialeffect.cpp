/*
 * Once a random wait has passed, update rolls a new texture offset and a new uniform scale, then
 * sets the next wait.
 */
#include "world/impacts/LightningMaterialeffect.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void LightningMaterialeffect::start() {
    m_renderer = getComponent<engine::MeshRenderer>();
    if (engine::MeshRenderer* renderer = m_renderer.get()) renderer->material(); // its own copy from now on
}

void LightningMaterialeffect::update() {
    const float now = engine::Time::time();
    if (now <= nextUpdate) return;
    // The integer range leaves out its upper bound, so each offset is 0 or 0.5; the same quarter
    // can come up twice running.
    const int a = engine::Random::range(0, 2);
    const int b = engine::Random::range(0, 2);
    if (engine::MeshRenderer* renderer = m_renderer.get())
        renderer->material().setMainTextureOffset(
            {0.5f * static_cast<float>(a), 0.5f * static_cast<float>(b)});
    const float s = engine::Random::range(1.3f, 2.0f);
    transform().setLocalScale({s, s, s});
    nextUpdate = now + engine::Random::range(minUpdate, maxUpdate);
}
