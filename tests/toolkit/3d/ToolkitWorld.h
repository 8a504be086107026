/// The world the toolkit's 3D tests run in: a phone-like device (touches, not the mouse), a
/// 1280 by 720 screen, the 3D UI camera looking down +z from (0, 0, -10), touch-layer objects to
/// press, a finger to press them with, and the event bus with a module that notes what it hears.
#pragma once

#include "core/events/PEvent.h"
#include "core/modules/AbstractModule.h"
#include "engine/scene/World.h"
#include "toolkit/touch/TouchRecords.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
}

/// Notes the watched event codes the bus delivers (the buttons' reports, and what a test adds),
/// leaving out what the controller's own start-up sends meanwhile.
class EventLog : public AbstractModule {
public:
    std::vector<PEvent> watched{PEvent::None, PEvent::ButtonToggle, PEvent::ButtonRelease,
                                PEvent::ButtonLocked};
    std::vector<PEvent> heard;
    void handleEvent(const PEventObject& thisEvent) override;
};

/// Notes every "handleTouch" its object hears, as "<object> <kind> <started> <inside> <id>".
class TouchLog : public engine::Component {
public:
    std::vector<std::string>* lines = nullptr;
    void handleTouch(TouchDataObject touch);
    void describe(engine::Fields& f) override { f.operation<&TouchLog::handleTouch>("handleTouch"); }
};

class ToolkitWorld : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60;
    static constexpr int TouchLayer = 9;

    ToolkitWorld();
    ~ToolkitWorld() override;

    /// An object on the touch layer with a box of `size` at `position`.
    engine::Object& touchable(const char* name, engine::vec3 position, engine::vec3 size = engine::vec3(2));
    /// The same, noting its messages into `touches`.
    engine::Object& loggedTouchable(const char* name, engine::vec3 position);
    /// A renderer on the object whose material shows a small texture.
    void giveLook(engine::Object& object);
    /// The main texture offset of the object's own material.
    static engine::vec2 textureOffset(const engine::Object& object);
    /// A playing particle system on a new child "Sparkles" of the object. Trap: the clip player's
    /// and the particles' headers both define `engine::Curve`, so tests that use clips reach
    /// particles only through these.
    static void addSparkles(engine::Object& object);
    static bool sparklesPlaying(const engine::Object& object);
    static int sparkleCount(const engine::Object& object);
    /// The screen point over a world point, seen by the 3D camera.
    engine::vec2 screenPointOf(engine::vec3 world) const;
    engine::vec2 screenPointOf(const engine::Object& object) const;
    /// A screen point over nothing.
    static constexpr engine::vec2 Nowhere{20, 20};

    /// Reads content from the game's baked resources folder.
    static void useGameResources();
    /// Reads content from this folder's own test content.
    static void useTestResources();

    /// Starts the controller, so events reach the bus; returns the module that notes them.
    EventLog& bus();
    /// An event object for a button, its code watched on the bus.
    std::shared_ptr<const PEventObject> event(PEvent code);

    // Input for the next frame; each runs one frame.
    void down(int finger, engine::vec2 at);
    void moveTo(int finger, engine::vec2 at);
    void up(int finger);
    void rest(int frames = 1);
    /// A finger down on the object in one frame and up in the next.
    void click(const engine::Object& object);
    void seconds(float s);

    std::unique_ptr<engine::World> world;
    engine::Camera* camera = nullptr;
    std::vector<std::string> touches;

private:
    engine::Camera* makeCamera();
    void frame();
    EventLog* m_log = nullptr;
};
