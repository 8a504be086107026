/// The toolkit's facade for 3D objects shown under the 3D UI camera: a library of object
/// templates by name, clones of them, single templates from "T3DRaw/", the camera the 3D touch
/// rays start from, factories that turn plain objects into buttons or moving objects, and
/// destruction by the "destroy" message.
///
/// The controller sets the camera and loads the library ("T3D") at its creation and calls
/// `update` every frame right after the 2D toolkit step.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Ref.h"
#include "toolkit/facade3d/T3DEntity.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class PEventObject;
class T3DEventActionButton;
class T3DToggleButton;
namespace engine {
class Camera;
class Object;
class Template;
} // namespace engine

class T3D {
public:
    using Event = std::shared_ptr<const PEventObject>;

    static void setCamera(engine::Camera* _cameraReference);
    /// The 3D UI camera; nullptr until `setCamera` (or once it is gone).
    static engine::Camera* getCamera();
    /// Replaces the library by every template under the folder, each by its own name.
    static void setResources(std::string_view _resourcesFolder);
    /// The 3D side's frame hook; it has nothing to do.
    static void update() {}

    /// A clone of the library template of that name, named exactly so, at `_position` and
    /// `_rotation` when given, else where the template stands. nullptr (and a warning) when the
    /// library has no such template.
    static engine::Object* instantiate(std::string_view _prefabName,
                                       std::optional<engine::vec3> _position = {},
                                       std::optional<engine::quat> _rotation = {});
    /// The same with the template "T3DRaw/" + `_prefabName`, loaded for this call only.
    static engine::Object* instantiateRaw(std::string_view _prefabName,
                                          std::optional<engine::vec3> _position = {},
                                          std::optional<engine::quat> _rotation = {});

    /// World width of one screen pixel at `_depth` units in front of the 3D camera; 0 without one.
    static float GetPixelWordlWidth(float _depth);

    // The button factories add the button first and give it its event afterwards, so the
    // button's creation hook runs before its event is known.
    static void makeDisabledButton(engine::Object& _gameObject);
    static void makeEventButton(engine::Object& _gameObject, Event _event);
    static T3DToggleButton* makeToggleButton(engine::Object& _gameObject, Event _eventOn, Event _eventOff);
    /// Adds a box collider only when the object has none.
    static T3DEventActionButton* makeEventActionButton(engine::Object& _gameObject, Event _event,
                                                       std::function<void()> _onPressed);
    /// `rotationSpeed` in degrees per second.
    static void makeRotating(engine::Object& _gameObject, engine::vec3 rotationSpeed);
    static void makeFloating(engine::Object& _gameObject, engine::vec3 _power, float _speed);

    /// Sends "destroy" to the object and its descendants (no receiver needed) and clears the
    /// reference. Objects without a component that answers it stay where they are.
    static void safeDestroy(engine::Ref<engine::Object>& _objectToDestroy);
    /// When the reference is set: the entity's own `destroy()`, then the reference is cleared.
    template <std::derived_from<T3DEntity> E> static void safeDestroy(engine::Ref<E>& _entityToDestroy) {
        if (E* entity = _entityToDestroy.get()) {
            entity->destroy();
            _entityToDestroy.reset();
        }
    }

private:
    using Library = std::unordered_map<std::string, std::shared_ptr<engine::Template>>;
    static engine::Object* place(const engine::Template* prefab, std::string_view name,
                                 std::optional<engine::vec3> position, std::optional<engine::quat> rotation);

    static inline Library prefabs = Library(1);
    static inline engine::Ref<engine::Camera> cameraReference;
};
