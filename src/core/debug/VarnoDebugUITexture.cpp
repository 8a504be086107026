#include "core/debug/VarnoDebugUITexture.h"

#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace {
constexpr float MostOfScreen = 0.1f;        // a viewer takes at most this share of each side
constexpr float RightColumn = 0.8f;         // of the screen width
constexpr float FirstRow = 0.05f;           // of the screen height
constexpr float InFrontOfNearPlane = 0.01f; // world units: in front of everything the camera shows

/// The lowest layer `camera` draws, so the viewer is seen whatever its culling mask.
int layerSeenBy(const engine::Camera& camera) {
    for (int layer = 0; layer < engine::LayerCount; ++layer)
        if (camera.seesLayer(layer)) return layer;
    return 0;
}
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
    viewer->makeQuad();
    ++s_instanceCount;
    return viewer;
}

void VarnoDebugUITexture::makeQuad() {
    // A unit quad facing the camera; the frame step stretches it over the area.
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->setPositions({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    mesh->setUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->setColors({engine::Color{1}, engine::Color{1}, engine::Color{1}, engine::Color{1}});
    mesh->setIndices({0, 1, 2, 0, 2, 3});
    auto* renderer = object().addComponent<engine::MeshRenderer>();
    renderer->setMesh(std::move(mesh));
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Transparent);
    material->setMainTexture(m_texture);
    renderer->setMaterial(std::move(material));
}

void VarnoDebugUITexture::lateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // The area counts down from the top; the screen's own origin is its bottom left.
    const float screenHeight = static_cast<float>(engine::Screen::height());
    const float depth = camera->nearClip() + InFrontOfNearPlane;
    const engine::vec3 low =
        camera->screenToWorldPoint({m_viewArea.x, screenHeight - m_viewArea.y - m_viewArea.height, depth});
    const engine::vec3 high =
        camera->screenToWorldPoint({m_viewArea.x + m_viewArea.width, screenHeight - m_viewArea.y, depth});
    const engine::Transform& eye = camera->transform();
    const engine::vec3 span = high - low;
    object().setLayer(layerSeenBy(*camera));
    transform().setPose((low + high) * 0.5f, eye.rotation());
    transform().setLocalScale({glm::dot(span, eye.right()), glm::dot(span, eye.up()), 1});
}
