/*
 * Gives each test a fresh engine world and drives it in fixed steps. The constructor first resets
 * the static clock, input, screen and platform, then registers types, and only then makes the
 * world, camera and touch driver. The input helpers open an input frame, queue one change and step
 * the world, so a test can check the result as soon as a call returns. Touch messages gather in
 * one list of the fixture, bus events in a module that is made on first use.
 */
#include "ToolkitWorld.h"

#include "core/CoreComponents.h"
#include "core/controller/Kelvane.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Device.h"
#include "engine/render/RenderRegistration.h"
#include "engine/resources/ResourceTypes.h"
#include "engine/resources/Resources.h"
#include "toolkit/Toolkit3DComponents.h"
#include "toolkit/facade3d/T3D.h"
#include "toolkit/touch/TouchManager2D.h"
#include "toolkit/touch/TouchManager3D.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace {

/// Runs both touch managers in the frame hooks while there is no controller to do it.
class TouchDriver : public engine::Component {
public:
    void update() override {
        if (Kelvane::instance()) return;
        TouchManager2D::update();
        TouchManager3D::update();
    }
};

const char* kindName(TouchEventType kind) {
    switch (kind) {
    case TouchEventType::press:
        return "press";
    case TouchEventType::release:
        return "release";
    case TouchEventType::releaseOutside:
        return "releaseOutside";
    case TouchEventType::rollIn:
        return "rollIn";
    case TouchEventType::rollOut:
        return "rollOut";
    case TouchEventType::move:
        return "move";
    }
    // Reached only by a value outside the kinds above, so the function still returns a printable
    // name.
    return "?";
}

} // namespace

void EventLog::handleEvent(const PEventObject& thisEvent) {
    if (std::find(watched.begin(), watched.end(), thisEvent.m_event) != watched.end())
        heard.push_back(thisEvent.m_event);
}

void TouchLog::handleTouch(TouchDataObject touch) {
    // A log whose list was never set ignores its messages. The two bools print as words, which
    // gives lines such as "Button press true true 0".
    if (lines)
        lines->push_back(fmt::format("{} {} {} {} {}", object().name(), kindName(touch.touchEventType),
                                     touch.startedInside, touch.isInside, touch.touchId));
}

ToolkitWorld::ToolkitWorld() {
    engine::log::setEcho(true, engine::log::Level::Warning);
    engine::Time::reset();
    engine::Input::reset();
    engine::Screen::setSize(1280, 720);
    // A fixture that wants the mouse changes this in its own constructor, which runs after this
    // one.
    engine::Device::setPlatform(engine::PlatformKind::Android);
    engine::registerResourceTypes();
    engine::registerRenderComponents();
    engine::registerRenderResources();
    engine::registerAnimationComponents();
    engine::registerAnimationResources();
    registerCoreComponents();
    registerToolkit3DComponents();
    world = std::make_unique<engine::World>();
    world->addSystem<engine::PhysicsWorld>();
    camera = makeCamera();
    T3D::setCamera(camera);
    // Turns the layer number into a mask with one bit, 1 << 9 = 512. It has to be the layer
    // touchable() puts its objects on, or the 3D pass would not find them.
    TouchManager3D::uiLayerMask = engine::LayerMask{1} << TouchLayer;
    engine::Object::create("Touch driver")->addComponent<TouchDriver>();
}

ToolkitWorld::~ToolkitWorld() {
    engine::Resources::clear();
    // Ends the world while the fixture's members still exist. Left to member destruction, the
    // touches list would go before the world, and the logs in it would hold a dangling pointer
    // meanwhile.
    world.reset();
}

engine::Object& ToolkitWorld::loggedTouchable(const char* name, engine::vec3 position) {
    engine::Object& o = touchable(name, position);
    o.addComponent<TouchLog>()->lines = &touches;
    return o;
}

engine::vec2 ToolkitWorld::screenPointOf(const engine::Object& object) const {
    return screenPointOf(object.transform().position());
}

EventLog& ToolkitWorld::bus() {
    // The controller is made only when a test first asks for the bus. From then on TouchDriver
    // steps aside, and later calls return the same module.
    if (!m_log) {
        engine::Object::create("Controller")->addComponent<Kelvane>();
        m_log = Kelvane::instance()->addModule<EventLog>();
    }
    return *m_log;
}

void ToolkitWorld::useGameResources() {
    // Clears before the root changes, so nothing loaded under the earlier root is left when the
    // same path is asked for again.
    engine::Resources::clear();
    engine::Resources::setRoot(KRAAKEL_RESOURCES_DIR);
}

void ToolkitWorld::useTestResources() {
    engine::Resources::clear();
    engine::Resources::setRoot(KRAAKEL_SOURCE_DIR "/tests/toolkit/3d/content");
}

std::shared_ptr<const PEventObject> ToolkitWorld::event(PEvent code) {
    // Watching a code twice does no harm: handleEvent stops at the first match, so each delivery
    // is noted once.
    bus().watched.push_back(code);
    return std::make_shared<const PEventObject>(code);
}

void ToolkitWorld::down(int finger, engine::vec2 at) {
    // The input frame opens before the touch is queued, so the touch belongs to the frame that the
    // step below runs.
    engine::Input::beginFrame();
    engine::Input::touchDown(finger, at);
    frame();
}

void ToolkitWorld::moveTo(int finger, engine::vec2 at) {
    engine::Input::beginFrame();
    engine::Input::touchMove(finger, at);
    frame();
}

void ToolkitWorld::up(int finger) {
    engine::Input::beginFrame();
    engine::Input::touchUp(finger);
    frame();
}

void ToolkitWorld::click(const engine::Object& object) {
    down(0, screenPointOf(object));
    up(0);
}

void ToolkitWorld::rest(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::Input::beginFrame();
        frame();
    }
}

void ToolkitWorld::seconds(float s) {
    // Rounds to the nearest frame, because the float division may land just under a whole number
    // and a plain cast would lose a frame. So 0.5 s gives 30 frames, 0.02 s gives 1 (from 1.2),
    // and 0.004 s gives none.
    rest(static_cast<int>(std::lround(s / Frame)));
}

void ToolkitWorld::frame() {
    world->step(Frame, false);
}
