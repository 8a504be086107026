/*
 * Small hooks that adjust what is drawn: one picks and loads a texture in awake, one switches off
 * renderers across the scene, one puts a texture on a badge, and one follows the round's events
 * with the 3D camera. Each works alone and shares no state with the others.
 */
#include "ui/splash/SplashComponents.h"

#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/widgets/UISprite.h"
#include "toolkit/facade3d/T3D.h"

#include <algorithm>
#include <functional>

std::string SelectSplashSize::texturePathFor(const std::string& tex, int width, int height) {
    // The larger side decides, so orientation does not matter: 960x640 takes the "-low" picture,
    // 640x1024 the full one.
    return std::max(width, height) < FullSizeFrom ? tex + "-low" : tex;
}

void SelectSplashSize::awake() {
    engine::UITexture* widget = getComponent<engine::UITexture>();
    if (!widget) return;
    const std::string path = texturePathFor(tex, engine::Screen::width(), engine::Screen::height());
    widget->setTexture(engine::Resources::exists<engine::Texture>(path)
                           ? engine::Resources::load<engine::Texture>(path)
                           : nullptr);
}

void DisableUI::start() {
    // The std::function is captured by reference so that the lambda can call itself; it is used
    // only inside this method, so the reference stays valid.
    const std::function<void(engine::Object&)> visit = [&visit](engine::Object& o) {
        // Nothing below an inactive object is active in the hierarchy, so the descent can stop
        // here.
        if (!o.activeInHierarchy()) return;
        if (o.name() == SpriteEngineName) {
            if (engine::MeshRenderer* r = o.getComponent<engine::MeshRenderer>()) r->setEnabled(false);
        }
        for (engine::Transform* child : o.transform().children())
            visit(child->object());
    };
    for (engine::Object* root : engine::World::current().roots())
        visit(*root);
}

void BadgeSelector::start() {
    if (engine::UITexture* i = image.get()) i->setTexture(androidTex);
}

void BadgeSelector::describe(engine::Fields& f) {
    f.add("image", image).add("androidTex", androidTex).add("iosTex", iosTex);
}

void DisableUi3DOnInGameModule::handleEvent(const PEventObject& _thisEvent) {
    engine::Camera* camera = T3D::getCamera();
    if (!camera) return;
    if (_thisEvent.m_event == PEvent::StartGame) camera->setEnabled(false);
    if (_thisEvent.m_event == PEvent::ExitGame) camera->setEnabled(true);
}
