/// The game's controller: one component on one object of the game scene, made by the scene and
/// never by code. It fixes the screen-scale figures the presentation layer works in, registers
/// the modules, holds the game state and owns the event bus.
///
/// The bus: `dispatchEvent` hands an event to every registered module at once, from the last
/// registered to the first. A handler that dispatches runs a whole nested delivery before the
/// outer one goes on. A module registered during a delivery does not receive that event; one
/// that leaves during a delivery is skipped from then on, and the others are neither skipped
/// nor repeated. Delivery allocates nothing.
///
/// A state change sends the exit event of the current state at once and the enter event of the
/// state current 0.5 s later (0.8 s from Menu to Shop), just after a flush of the store.
#pragma once

#include "core/controller/KelvaneState.h"
#include "core/events/PEventObject.h"
#include "engine/base/Maths.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <concepts>
#include <cstddef>
#include <vector>

class AbstractModule;
namespace engine {
class Camera;
}

class Kelvane : public engine::Component {
public:
    // ---- statics --------------------------------------------------------------------------------
    static Kelvane* instance() { return s_instance.get(); }
    /// The controller's object; modules and toolkit strings live on it.
    static engine::Object* gameObjectInstance() { return s_gameObject.get(); }

    /// Screen pixels per 2D-layer unit: the larger screen side / 1024, corrected on screens wider
    /// than 1.6 to 1. Before any controller exists it holds the uncorrected figure.
    static float screenScaleFactor() { return screen().scaleFactor; }
    /// 2D-layer units per screen pixel.
    static float screenInverseScaleFactor() { return screen().inverseScaleFactor; }
    /// The height and width the 2D layer is laid out for: 640 by 960 on wide screens, else the
    /// screen's own pixels.
    static float uiHeight() { return screen().uiHeight; }
    static float uiWidth() { return screen().uiWidth; }
    /// World width of one screen pixel, and of the whole 2D camera view (set before the first frame).
    static float pixelWorldWidth() { return screen().pixelWorldWidth; }
    static float worldWidth2D() { return screen().worldWidth2D; }
    /// The 2D camera's orthographic size (half height, 2D-layer units), set before the first frame.
    static float orthographicSize2D() { return screen().orthographicSize; }
    /// 2D-layer positions of a back button (bottom left) and a forward button (bottom right).
    static engine::vec3 backButtonPosition() { return screen().backButtonPosition; }
    static engine::vec3 goButtonPosition() { return screen().goButtonPosition; }

    /// The scene's main camera, which draws the 2D layer; and the camera of the scene object
    /// "Main Camera 3D", which draws the 3D menu objects. Both found at creation.
    static engine::Camera* uiCamera();
    static engine::Camera* ui3DCamera();
    /// A 2D-layer world point seen through the 2D camera, as the 3D camera's world point at
    /// `_distanceFromCamera` under the same screen point. Nothing calls it.
    static engine::vec3 T2DtoT3DPoint(engine::vec3 _T2DCoordinate, float _distanceFromCamera);
    /// A 3D world point (a shop item) as the 2D-layer point over it on the screen (its price tag).
    static engine::vec3 ConvertT3DtoT2DPoint(engine::vec3 _T3DCoordinate);

    static GameMode gameMode() { return s_gameMode; }
    /// Nothing calls it: the game always runs in Normal mode.
    static void setMode(GameMode _mode) { s_gameMode = _mode; }

    /// While false the frame step skips both touch managers. Views that take the whole screen
    /// (dialogs, the missions view) clear it while open.
    static inline bool updateTouches = true;

    // ---- state ----------------------------------------------------------------------------------
    KelvaneState state() const { return m_state; }
    /// The state before the last change; nothing reads it.
    KelvaneState previousState() const { return m_previousState; }

    /// Sends the exit event of the current state now and schedules the entry of `_newState`.
    void changeStateTo(KelvaneState _newState);
    /// Dispatches the exit event of the current state; nothing for a value without events.
    void exitCurrentState();
    /// Waits `withDelay` seconds of scaled time, flushes the store, then dispatches the enter
    /// event of the state current at that moment.
    engine::Routine enterCurrentState(float withDelay);
    void delayEnterGame();

    // ---- modules and the bus --------------------------------------------------------------------
    /// Creates the 25 modules in their fixed order, then logs "modules added". The list is the
    /// application's (defined in app/), so this layer names no module above it.
    void addModules();
    /// Adds a T to the controller's object (its creation hook runs now) and registers it last.
    template <std::derived_from<AbstractModule> T> T* addModule() {
        T* module = object().addComponent<T>();
        m_modules.emplace_back(module);
        return module;
    }
    /// Takes the module out of the registry (its first entry); nothing when it is not there.
    void removeModule(AbstractModule* _module);
    /// The registry in registration order. During a delivery a module that left reads as empty.
    const std::vector<engine::Ref<AbstractModule>>& modules() const { return m_modules; }
    /// The first registered module of class T, or nullptr.
    template <class T> T* findModule() const {
        for (const auto& module : m_modules)
            if (T* found = dynamic_cast<T*>(module.get())) return found;
        return nullptr;
    }

    /// Hands `thisEvent` to every registered module, last registered first; nothing when no
    /// controller exists.
    static void dispatchEvent(const PEventObject& thisEvent);
    /// Raised with every event the bus delivers, before the modules get it: the drive tool's
    /// window on the game. Nothing in the game listens.
    static inline engine::Signal<const PEventObject&> eventDelivered;

    // ---- hooks ----------------------------------------------------------------------------------
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

private:
    struct ScreenFigures {
        float scaleFactor = 1;
        float inverseScaleFactor = 1;
        float uiHeight = 0;
        float uiWidth = 0;
        float pixelWorldWidth = 0;
        float worldWidth2D = 0;
        float orthographicSize = 0;
        float aspectFixIphone5 = 1;
        engine::vec3 backButtonPosition{0};
        engine::vec3 goButtonPosition{0};
    };
    /// Taken from the screen when first asked for, before any controller exists.
    static ScreenFigures& screen();
    void fixScreenScale();
    void compactModules();

    KelvaneState m_state = KelvaneState::Splash;
    KelvaneState m_previousState = KelvaneState::Splash;
    std::vector<engine::Ref<AbstractModule>> m_modules;
    bool m_started = false;
    int m_deliveries = 0;      // deliveries running now, nested ones counted
    bool m_moduleLeft = false; // an entry was emptied during a delivery

    static inline engine::Ref<Kelvane> s_instance;
    static inline engine::Ref<engine::Object> s_gameObject;
    static inline engine::Ref<engine::Camera> s_uiCamera;
    static inline engine::Ref<engine::Camera> s_ui3DCamera;
    static inline GameMode s_gameMode = GameMode::Normal;
};
