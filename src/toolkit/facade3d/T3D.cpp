/*
 * Keeps two pieces of static state, a template library and a camera reference. setResources fills
 * the library, instantiate looks a name up in it, and instantiateRaw goes to the resource system
 * instead; both end in place, which clones the template and applies name and pose. Pixel widths
 * can be measured only after setCamera. The remaining functions add components to an object the
 * caller already has, or start its destruction.
 */
#include "toolkit/facade3d/T3D.h"

#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "toolkit/buttons/T3DEventButtons.h"
#include "toolkit/buttons/T3DToggleButton.h"
#include "toolkit/motion/RotateThis.h"
#include "toolkit/motion/SineFloater.h"

namespace {

constexpr std::string_view RawFolder = "T3DRaw/";

void warnMissing(std::string_view name) {
    engine::log::warning("Can't instantiate prefab \"{}\": not found in library!", name);
}

} // namespace

void T3D::setCamera(engine::Camera* _cameraReference) {
    cameraReference = _cameraReference;
}

engine::Camera* T3D::getCamera() {
    return cameraReference.get();
}

void T3D::setResources(std::string_view _resourcesFolder) {
    const auto loaded = engine::Resources::loadAll<engine::Template>(_resourcesFolder);
    // The argument is a bucket count, not a number of entries: with one bucket for each template
    // the map need not rehash while it fills.
    Library library(loaded.size());
    // Names are unique within the folder; should two clash, the first loaded keeps the name.
    for (const auto& prefab : loaded)
        library.emplace(prefab->name(), prefab);
    // The old library goes as a whole, so a folder without templates leaves an empty one, and
    // later instantiate calls warn and return nullptr.
    prefabs = std::move(library);
}

// Last step of both instantiate calls. prefab must not be null, as it is dereferenced at once.
// Position and rotation are applied independently, so passing one leaves the other as the clone
// has it.
engine::Object* T3D::place(const engine::Template* prefab, std::string_view name,
                           std::optional<engine::vec3> position, std::optional<engine::quat> rotation) {
    engine::Object* clone = prefab->instantiate();
    if (!clone) return nullptr;
    clone->setName(std::string(name));
    if (position) clone->transform().setPosition(*position);
    if (rotation) clone->transform().setRotation(*rotation);
    return clone;
}

engine::Object* T3D::instantiate(std::string_view _prefabName, std::optional<engine::vec3> _position,
                                 std::optional<engine::quat> _rotation) {
    const auto found = prefabs.find(std::string(_prefabName));
    if (found == prefabs.end() || !found->second) {
        warnMissing(_prefabName);
        return nullptr;
    }
    return place(found->second.get(), _prefabName, _position, _rotation);
}

engine::Object* T3D::instantiateRaw(std::string_view _prefabName, std::optional<engine::vec3> _position,
                                    std::optional<engine::quat> _rotation) {
    const std::string path = std::string(RawFolder) + std::string(_prefabName);
    // A template can exist and still fail to load, so the load result is tested again below; both
    // cases give the same warning, with the name but not the folder.
    if (!engine::Resources::exists<engine::Template>(path)) {
        warnMissing(_prefabName);
        return nullptr;
    }
    const auto prefab = engine::Template::load(path);
    if (!prefab) {
        warnMissing(_prefabName);
        return nullptr;
    }
    return place(prefab.get(), _prefabName, _position, _rotation);
}

// Projects the screen's left and right edges to the given depth and divides their distance by the
// pixel count: edges at x -8 and 8 on a screen 1600 wide give 16 / 1600 = 0.01. Only x is
// compared, so the camera's horizontal has to run along world x.
float T3D::GetPixelWordlWidth(float _depth) {
    const engine::Camera* camera = getCamera();
    if (!camera) return 0;
    const float width = static_cast<float>(engine::Screen::width());
    const engine::vec3 left = camera->screenToWorldPoint({0, 0, _depth});
    const engine::vec3 right = camera->screenToWorldPoint({width, 0, _depth});
    return (right.x - left.x) / width;
}

void T3D::makeDisabledButton(engine::Object& _gameObject) {
    _gameObject.addComponent<engine::BoxCollider>();
    _gameObject.addComponent<T3DDisabledButton>();
}

void T3D::makeEventButton(engine::Object& _gameObject, Event _event) {
    _gameObject.addComponent<engine::BoxCollider>();
    _gameObject.addComponent<T3DEventButton>()->setEvent(std::move(_event));
}

T3DToggleButton* T3D::makeToggleButton(engine::Object& _gameObject, Event _eventOn, Event _eventOff) {
    _gameObject.addComponent<engine::BoxCollider>();
    auto* button = _gameObject.addComponent<T3DToggleButton>();
    button->setEvents(std::move(_eventOn), std::move(_eventOff));
    return button;
}

T3DEventActionButton* T3D::makeEventActionButton(engine::Object& _gameObject, Event _event,
                                                 std::function<void()> _onPressed) {
    if (!_gameObject.getComponent<engine::BoxCollider>()) _gameObject.addComponent<engine::BoxCollider>();
    auto* button = _gameObject.addComponent<T3DEventActionButton>();
    button->setEvent(std::move(_event));
    button->SetOnButtonPress(std::move(_onPressed));
    return button;
}

void T3D::makeRotating(engine::Object& _gameObject, engine::vec3 rotationSpeed) {
    _gameObject.addComponent<RotateThis>()->rotationSpeed = rotationSpeed;
}

void T3D::makeFloating(engine::Object& _gameObject, engine::vec3 _power, float _speed) {
    auto* floater = _gameObject.addComponent<SineFloater>();
    floater->power = _power;
    floater->speed = _speed;
}

// An empty reference or an already destroyed target ends the call early, with no message and the
// reference left as it is. Otherwise the message goes out before the reset.
void T3D::safeDestroy(engine::Ref<engine::Object>& _objectToDestroy) {
    engine::Object* target = _objectToDestroy.get();
    if (!target || target->isDestroyed()) return;
    target->broadcastMessage("destroy");
    _objectToDestroy.reset();
}
