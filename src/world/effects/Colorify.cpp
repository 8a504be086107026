/*
 * Moves a material colour through a list by mixing an old and a new colour whose factors add up to
 * 1. start picks up the material's present colour, and update steps once per frame until
 * colorIndex passes the end.
 */
#include "world/effects/Colorify.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {
engine::Material* materialOf(const engine::Component& c) {
    auto* renderer = c.getComponent<engine::MeshRenderer>();
    return renderer ? &renderer->material() : nullptr;
}
} // namespace

void Colorify::start() {
    colorIndex = 0;
    if (engine::Material* material = materialOf(*this)) {
        const engine::Color current = material->getColor(shaderColorName);
        colorOld = {current.r, current.g, current.b, current.a};
    }
    if (!colors.empty()) colorNew = colors[0];
    colorFactorNew = 0;
    colorFactorOld = 1;
    // One second per colour gives 1/60 per update. Frames are counted, not time, so at 30 frames a
    // second a blend takes twice as long.
    timeStep = 1 / (timePerColor * 60);
}

void Colorify::update() {
    if (colorIndex >= static_cast<int>(colors.size())) return;
    if (colorFactorNew >= 1) {
        ++colorIndex;
        // The finished colour becomes the start of the next blend; this frame sets no colour.
        colorOld = colorNew;
        if (colorIndex < static_cast<int>(colors.size())) colorNew = colors[static_cast<size_t>(colorIndex)];
        colorFactorNew = 0;
        colorFactorOld = 1;
        return;
    }
    colorFactorNew += timeStep;
    colorFactorOld = 1 - colorFactorNew;
    const engine::vec4 blend = colorNew * colorFactorNew + colorOld * colorFactorOld;
    if (engine::Material* material = materialOf(*this))
        material->setColor(shaderColorName, engine::Color{blend.r, blend.g, blend.b, blend.a});
}
