// The factories of `T3D`, apart from the rest: they add colliders, and the physics and the drawing
// services cannot be included in one file (both define `engine::Bounds`).
#include "engine/physics/PrimitiveColliders.h"
#include "toolkit/buttons/T3DEventButtons.h"
#include "toolkit/buttons/T3DToggleButton.h"
#include "toolkit/facade3d/T3D.h"
#include "toolkit/motion/RotateThis.h"
#include "toolkit/motion/SineFloater.h"

// The collider goes on first, so it is already on the object when the button's creation hook runs.
void T3D::makeDisabledButton(engine::Object& _gameObject) {
    _gameObject.addComponent<engine::BoxCollider>();
    _gameObject.addComponent<T3DDisabledButton>();
}

void T3D::makeEventButton(engine::Object& _gameObject, Event _event) {
    _gameObject.addComponent<engine::BoxCollider>();
    _gameObject.addComponent<T3DEventButton>()->setEvent(std::move(_event));
}

// Both events share one type, so swapped arguments would still compile: on comes first, off
// second.
T3DToggleButton* T3D::makeToggleButton(engine::Object& _gameObject, Event _eventOn, Event _eventOff) {
    _gameObject.addComponent<engine::BoxCollider>();
    auto* button = _gameObject.addComponent<T3DToggleButton>();
    button->setEvents(std::move(_eventOn), std::move(_eventOff));
    return button;
}

// Reuses a collider the object already has, so settings made on it beforehand survive; the other
// button factories here add one regardless.
T3DEventActionButton* T3D::makeEventActionButton(engine::Object& _gameObject, Event _event,
                                                 std::function<void()> _onPressed) {
    if (!_gameObject.getComponent<engine::BoxCollider>()) _gameObject.addComponent<engine::BoxCollider>();
    auto* button = _gameObject.addComponent<T3DEventActionButton>();
    button->setEvent(std::move(_event));
    // The callback comes in addition to the event, and both are in place only once this line has
    // run.
    button->SetOnButtonPress(std::move(_onPressed));
    return button;
}

void T3D::makeRotating(engine::Object& _gameObject, engine::vec3 rotationSpeed) {
    _gameObject.addComponent<RotateThis>()->rotationSpeed = rotationSpeed;
}

// Both fields are written after the component has been added, so they can't affect anything done
// while it is being added.
void T3D::makeFloating(engine::Object& _gameObject, engine::vec3 _power, float _speed) {
    auto* floater = _gameObject.addComponent<SineFloater>();
    floater->power = _power;
    floater->speed = _speed;
}
