/*
 * Turns the clock into a repeating texture offset on one material, once per update.
 */
#include "toolkit/uv/TextureAnimation.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"

#include <cmath>

void TextureAnimation::describe(engine::Fields& f) {
    f.add("StarMaterial", StarMaterial)
        .add("scrollSpeed", scrollSpeed)
        .add("offsetX", offsetX)
        .add("offsetY", offsetY);
}

void TextureAnimation::awake() {
    setEnabled(false);
}

void TextureAnimation::update() {
    // The fraction of the current second: at time 12.25 it is 0.25, so scrollSpeed 2 and offsetX
    // 0.5 give an x offset of 0.25.
    const float sawTooth = std::fmod(engine::Time::time(), 1.0f);
    offset = scrollSpeed * sawTooth;
    if (StarMaterial)
        StarMaterial->setTextureOffset(engine::Material::MainTextureName,
                                       {offset * offsetX, offset * offsetY});
}
