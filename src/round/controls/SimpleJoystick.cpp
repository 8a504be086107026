/*
 * Turns a finger's position into a knob offset, and that offset into a deflection for the
 * listeners. place sets the sizes and the divisor the later steps depend on; update then finds or
 * follows the holding finger, moves the knob and reads the deflection back from it. The grab
 * collider doubles as the lock: while it is disabled, update neither grabs nor moves the knob. The
 * holding state is controlledByUser together with the finger id in controllerTouch.
 */
#include "round/controls/SimpleJoystick.h"

#include "core/controller/Kelvane.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Template.h"
#include "round/controls/ControlsCamera.h"
#include "toolkit/effects/AttentionBouncer.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace {
engine::Ref<SimpleJoystick> s_current;

// Shortens a vector without turning it: (3, 4) with a limit of 1 becomes (0.6, 0.8). Vectors
// within the limit come back unchanged.
engine::vec3 clampLength(engine::vec3 v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}
} // namespace

SimpleJoystick* SimpleJoystick::createController() {
    const auto prefab = engine::Template::load(TemplatePath);
    engine::Object* instance = prefab ? prefab->instantiate() : nullptr;
    return instance ? instance->getComponent<SimpleJoystick>() : nullptr;
}

SimpleJoystick* SimpleJoystick::current() {
    return s_current.get();
}

void SimpleJoystick::describe(engine::Fields& f) {
    f.add("visualTransform", visualTransform)
        .add("distanceFromScreenBorderMultiplier", distanceFromScreenBorderMultiplier)
        .add("collider", m_collider);
}

void SimpleJoystick::awake() {
    s_current = this;
    m_castCamera = ControlsCamera::find();
}

void SimpleJoystick::start() {
    place();
}

void SimpleJoystick::onDestroy() {
    // A newer joystick may have registered itself since, and its entry must survive the end of
    // this one.
    if (s_current.get() == this) s_current.reset();
}

void SimpleJoystick::place() {
    engine::Camera* camera = m_castCamera.get();
    if (!camera) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    worldHeight = 2 * camera->orthographicSize();
    // The longer screen side counts as the width. With an orthographic size of 5 on 1920x1080 the
    // view is 10 high and about 17.8 wide, so a knob 2 wide with multiplier 1 puts the centre 2
    // units in from the left and bottom edges.
    wordlWidth = std::max(w, h) / std::min(w, h) * worldHeight;
    engine::Object* knob = visualTransform.get();
    if (knob)
        if (auto* picture = knob->getComponentInChildren<engine::MeshRenderer>(true))
            controllerSize = picture->worldBounds().size().x;
    maxControllerMoveDistance = MoveShare * controllerSize;
    const float m = distanceFromScreenBorderMultiplier;
    const engine::vec3 eye = camera->transform().position();
    transform().setPosition(
        {eye.x + controllerSize * m - wordlWidth / 2, eye.y + controllerSize * m - worldHeight / 2, 0});
    if (knob) knob->transform().setPosition(transform().position());
    // Measures the clamped pull towards the screen's top-left corner; its height in local units
    // becomes the divisor for deflections in update. This must follow the move above and the
    // setting of maxControllerMoveDistance, because offsetOf uses both.
    const engine::vec3 corner = transform().position() + offsetOf({0, h});
    internalMaxDistance = transform().inverseTransformPoint(corner).y;
    // A height of zero would break the division in update, and a negative one would flip the
    // direction.
    if (internalMaxDistance <= 0) internalMaxDistance = maxControllerMoveDistance;
    m_placed = true;
}

engine::vec3 SimpleJoystick::offsetOf(engine::vec2 screenPoint) const {
    engine::Camera* camera = m_castCamera.get();
    if (!camera) return engine::vec3{0};
    engine::vec3 world = camera->screenToWorldPoint({screenPoint, 0});
    // Depth is dropped here and again below, so the length that gets clamped is measured in the
    // plane of the 2D layer alone.
    world.z = 0;
    engine::vec3 offset = world - transform().position();
    offset.z = 0;
    return clampLength(offset, maxControllerMoveDistance);
}

engine::vec3 SimpleJoystick::keyboardVector() const {
    using engine::Input;
    using engine::Key;
    engine::vec3 v{0};
    // Opposite keys cancel out, and a letter held with its matching arrow counts once.
    if (Input::key(Key::A) || Input::key(Key::Left)) v += engine::vec3{-1, 0, 0} * maxControllerMoveDistance;
    if (Input::key(Key::S) || Input::key(Key::Down)) v += engine::vec3{0, -1, 0} * maxControllerMoveDistance;
    if (Input::key(Key::D) || Input::key(Key::Right)) v += engine::vec3{1, 0, 0} * maxControllerMoveDistance;
    if (Input::key(Key::W) || Input::key(Key::Up)) v += engine::vec3{0, 1, 0} * maxControllerMoveDistance;
    // Keeps diagonals no longer than straight pushes: with a limit of 0.7, D and W add up to (0.7,
    // 0.7), which is cut to about (0.49, 0.49).
    return clampLength(v, maxControllerMoveDistance);
}

void SimpleJoystick::release() {
    // Cleared before the signal, so listeners already see a free stick.
    controlledByUser = false;
    joystickReleased.raise();
}

void SimpleJoystick::update() {
    if (!m_placed) place();
    engine::Collider2D* grab = m_collider.get();
    engine::Object* knob = visualTransform.get();
    if (grab && grab->enabled()) {
        const auto touches = engine::Input::touches();
        if (controlledByUser) {
            // The finger is matched by id, not by its place in the list, so other fingers coming
            // and going don't take over the stick.
            const auto held = std::find_if(touches.begin(), touches.end(), [this](const engine::Touch& t) {
                return t.fingerId == controllerTouch.fingerId;
            });
            // A finger missing from the list counts as lifted, even if its Ended phase was never
            // seen here.
            if (held == touches.end())
                release();
            else {
                controllerTouch = *held;
                if (held->phase == engine::TouchPhase::Ended) release();
            }
        } else if (engine::Camera* camera = m_castCamera.get()) {
            // The phase isn't checked, so a finger that slides onto the grab area also takes hold.
            // The first match wins, and joystickPressed is raised while controlledByUser is still
            // false.
            for (const engine::Touch& t : touches) {
                const engine::vec3 world = camera->screenToWorldPoint({t.position, 0});
                if (grab->overlapsPoint({world.x, world.y})) {
                    joystickPressed.raise();
                    controlledByUser = true;
                    controllerTouch = t;
                    break;
                }
            }
        }
        // A free knob follows the movement keys and rests in the centre without them. That moves
        // the picture only, since a deflection is reported below just for a held stick.
        if (knob) {
            const engine::vec3 offset = controlledByUser ? offsetOf(controllerTouch.position)
                                                         : transform().transformDirection(keyboardVector());
            knob->transform().setPosition(transform().position() + offset);
        }
    }
    if (controlledByUser && knob) {
        // Read back from the knob after it has moved, in local space, so the joystick's own scale
        // and rotation are taken out. A local x of 0.25 with a divisor of 0.5 reports 0.5.
        relativePosition =
            transform().inverseTransformPoint(knob->transform().position()) / internalMaxDistance;
        relativePosition.z = 0;
        joystickMove.raise(relativePosition);
    }
}

bool SimpleJoystick::moveButtonDown() {
    using engine::Input;
    using engine::Key;
    for (Key key : {Key::A, Key::Left, Key::S, Key::Down, Key::D, Key::Right, Key::W, Key::Up})
        if (Input::key(key)) return true;
    return false;
}

void SimpleJoystick::updatePositionFromMouse() {
    using engine::Input;
    using engine::MouseButton;
    engine::Collider2D* grab = m_collider.get();
    if (!grab || !grab->enabled()) return;
    engine::Camera* camera = m_castCamera.get();
    if (!controlledByUser) {
        bool grabbed = moveButtonDown();
        if (!grabbed && camera && Input::mouseButtonDown(MouseButton::Left)) {
            const engine::vec3 world = camera->screenToWorldPoint({Input::mousePosition(), 0});
            grabbed = grab->overlapsPoint({world.x, world.y});
        }
        if (grabbed) {
            joystickPressed.raise();
            controlledByUser = true;
        }
    } else if (Input::mouseButtonUp(MouseButton::Left)) {
        controlledByUser = false; // let go of the button: free, without a signal
    } else if (!Input::mouseButton(MouseButton::Left) && !moveButtonDown()) {
        // Ends a grab made with the keys, once neither the left button nor a movement key is down.
        release();
    }
    engine::Object* knob = visualTransform.get();
    if (!knob) return;
    engine::vec3 offset{0};
    if (controlledByUser)
        offset = Input::mouseButton(MouseButton::Left) ? offsetOf(Input::mousePosition())
                                                       : transform().transformDirection(keyboardVector());
    knob->transform().setPosition(transform().position() + offset);
}

void SimpleJoystick::destroy() {
    engine::destroy(&object());
}

void SimpleJoystick::setLocked(bool _locked) {
    // The hold is dropped on unlocking as well as on locking, so a finger must be picked up anew
    // by update.
    controlledByUser = false;
    if (engine::Collider2D* grab = m_collider.get()) grab->setEnabled(!_locked);
    if (engine::Object* knob = visualTransform.get()) knob->transform().setPosition(transform().position());
    // Raised on each lock, even if nobody held the stick; listeners must accept a release without
    // a press before it.
    if (_locked) joystickReleased.raise();
}

bool SimpleJoystick::isLocked() const {
    engine::Collider2D* grab = m_collider.get();
    // A joystick without a grab collider counts as unlocked.
    return grab && !grab->enabled();
}

void SimpleJoystick::startAttention() {
    engine::Object* knob = visualTransform.get();
    if (!knob || m_attention) return;
    m_attention = knob->addComponent<AttentionBouncer>();
}

void SimpleJoystick::stopAttention() {
    if (engine::Component* bouncer = m_attention.get()) engine::destroy(bouncer);
    // Emptied at once, so that startAttention can add a new bouncer.
    m_attention.reset();
}

void SimpleJoystick::show() {
    object().setActive(true);
}
void SimpleJoystick::hide() {
    object().setActive(false);
}

engine::vec2 SimpleJoystick::screenCentre() const {
    engine::Camera* camera = m_castCamera.get();
    return camera ? engine::vec2(camera->worldToScreenPoint(transform().position())) : engine::vec2{0};
}

float SimpleJoystick::screenReach() const {
    engine::Camera* camera = m_castCamera.get();
    if (!camera) return 0;
    // Projects the point of full rightward deflection and measures its distance from the centre.
    // If 10 world units fill 1000 pixels, a reach of 0.7 gives 70 pixels.
    const engine::vec3 edge = transform().position() + engine::vec3{maxControllerMoveDistance, 0, 0};
    return glm::length(engine::vec2(camera->worldToScreenPoint(edge)) - screenCentre());
}
