#include "core/debug/VarnoDebugUITexture.h"

#include "engine/base/Screen.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace {
constexpr float MostOfScreen = 0.1f; // a viewer takes at most this share of each side
constexpr float RightColumn = 0.8f;  // of the screen width
constexpr float FirstRow = 0.05f;    // of the screen height
} // namespace

VarnoDebugUITexture::Area VarnoDebugUITexture::areaFor(int screenWidth, int screenHeight, int textureWidth,
                                                       int textureHeight, int stacked) {
    Area area;
    area.width = std::min(screenWidth * MostOfScreen, static_cast<float>(textureWidth));
    area.height = std::min(screenHeight * MostOfScreen, static_cast<float>(textureHeight));
    area.x = screenWidth * RightColumn;
    area.y = screenHeight * FirstRow + area.height * static_cast<float>(stacked);
    return area;
}

VarnoDebugUITexture* VarnoDebugUITexture::create(std::shared_ptr<engine::Texture> _texture) {
    if (!_texture) return nullptr;
    engine::Object* object = engine::Object::create(_texture->name());
    auto* viewer = object->addComponent<VarnoDebugUITexture>();
    viewer->m_viewArea = areaFor(engine::Screen::width(), engine::Screen::height(), _texture->width(),
                                 _texture->height(), s_instanceCount);
    viewer->m_texture = std::move(_texture);
    ++s_instanceCount;
    return viewer;
}
