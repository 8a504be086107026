#include "core/controller/Kelvane.h"

// The toolkit is a layer above the core: the controller drives it from here, never from its header.
#include "core/device/TheDevice.h"
#include "core/modules/AbstractModule.h"
#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "core/timing/ConstantTime.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/platform/Stores.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "toolkit/facade2d/T2D.h"
#include "toolkit/facade2d/T2DSpriteFrames.h"
#include "toolkit/facade3d/T3D.h"
#include "toolkit/touch/TouchManager2D.h"
#include "toolkit/touch/TouchManager3D.h"

#include <algorithm>
#include <optional>

namespace {

constexpr float ReferenceSide = 1024;                 // pixels of the larger side the 2D layer is drawn for
constexpr float InverseReferenceSide = 0.0009765625f; // 1 / 1024, exactly
constexpr double WideScreenAspect = 1.6;              // wider than this gets the fixed 960 by 640 layout
constexpr float WideUiWidth = 960;
constexpr float WideUiHeight = 640;
constexpr int TargetFrameRate = 60;
constexpr const char* Camera3DName = "Main Camera 3D";
constexpr int FontCharacters = 500; // sprites the text layer may show at once
constexpr int TextLayer = 8;
constexpr engine::LayerMask TouchLayerMask = 1u << 9; // the 3D touch layer alone
constexpr float ButtonInset = 55;                     // 2D-layer units from the side of the screen
constexpr float ButtonLift = 60;                      // 2D-layer units above the bottom of the screen
constexpr float EntryDelay = 0.5f;                    // seconds from a state's exit to the next one's entry
constexpr float MenuToShopEntryDelay = 0.8f;          // seconds; the menu takes longer to clear away

struct StateEvents {
    KelvaneState state;
    PEvent enter;
    PEvent exit;
};

constexpr StateEvents StateTable[] = {
    {KelvaneState::Splash, PEvent::EnterSplash, PEvent::ExitSplash},
    {KelvaneState::Menu, PEvent::EnterMenu, PEvent::ExitMenu},
    {KelvaneState::Shop, PEvent::EnterShop, PEvent::ExitShop},
    {KelvaneState::Game, PEvent::EnterGame, PEvent::ExitGame},
    {KelvaneState::QuitConfirmation, PEvent::EnterQuitConfirmation, PEvent::ExitQuitConfirmation},
    {KelvaneState::LevelSelection, PEvent::EnterLevelSelection, PEvent::ExitLevelSelection},
    {KelvaneState::RoomPackSelection, PEvent::EnterRoomPackSelection, PEvent::ExitRoomPackSelection},
    {KelvaneState::BoostSelection, PEvent::EnterBoostSelection, PEvent::ExitBoostSelection},
    {KelvaneState::PostGame, PEvent::EnterPostGame, PEvent::ExitPostGame},
};

std::optional<StateEvents> eventsOf(KelvaneState state) {
    for (const StateEvents& row : StateTable)
        if (row.state == state) return row;
    return std::nullopt;
}

void flushStore() {
    engine::Stores::preferences().flush();
}

} // namespace

Kelvane::ScreenFigures& Kelvane::screen() {
    static ScreenFigures figures = [] {
        ScreenFigures f;
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        f.scaleFactor = std::max(w, h) * (1 / ReferenceSide);
        f.inverseScaleFactor = 1 / f.scaleFactor;
        f.uiHeight = h;
        f.uiWidth = w;
        return f;
    }();
    return figures;
}

void Kelvane::fixScreenScale() {
    ScreenFigures& f = screen();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    f.uiWidth = w;
    f.uiHeight = h;
    f.aspectFixIphone5 = 1;
    // Trap: the quotient is taken in single precision, so 16:10 lands just above 1.6 and is wide.
    const float aspect = f.uiWidth / f.uiHeight;
    if (static_cast<double>(aspect) > WideScreenAspect) {
        f.uiHeight = WideUiHeight;
        f.uiWidth = WideUiWidth;
        // Half the screen height in 2D-layer units over that of the 960 by 640 layout: 1.5 H / max(W, H).
        const float screenHalf = h * 0.5f * (1 / (std::max(w, h) * InverseReferenceSide));
        const float layoutHalf =
            WideUiHeight * 0.5f * (1 / (std::max(WideUiWidth, WideUiHeight) * InverseReferenceSide));
        f.aspectFixIphone5 = screenHalf / layoutHalf;
    }
    f.scaleFactor = std::max(w, h) * InverseReferenceSide * f.aspectFixIphone5;
    f.inverseScaleFactor = 1 / f.scaleFactor;
}

void Kelvane::awake() {
    SaveManager::addToValue(DataKeys::BOOT_COUNT, 1);
    object().addComponent<ConstantTime>();
    fixScreenScale();
    m_state = KelvaneState::Splash; // directly: the first entry comes on the first frame
    s_instance = this;
    s_gameObject = &object();
    engine::Time::setTargetFrameRate(TargetFrameRate);
    // The 2D layer: its font, its templates and its atlas frames.
    T2D::setFontEngine(TheDevice::performanceTier() == 3 ? "Font" : "Font-low", FontCharacters,
                       engine::Camera::main(), TextLayer);
    T2D::setResources("T2D");
    T2DSpriteFrames::setFrames();
    s_uiCamera = engine::Camera::main();
    engine::Object* camera3D = engine::World::current().find(Camera3DName);
    s_ui3DCamera = camera3D ? camera3D->getComponent<engine::Camera>() : nullptr;
    T3D::setCamera(s_ui3DCamera.get());
    T3D::setResources("T3D");
    TouchManager3D::uiLayerMask = TouchLayerMask;
    addModules();
}

void Kelvane::start() {
    ScreenFigures& f = screen();
    f.orthographicSize = f.uiHeight * 0.5f * (1 / (std::max(f.uiWidth, f.uiHeight) * InverseReferenceSide));
    const float w = static_cast<float>(engine::Screen::width());
    f.backButtonPosition = {w * -0.5f * f.inverseScaleFactor + ButtonInset, ButtonLift - f.orthographicSize,
                            0};
    f.goButtonPosition = {w * 0.5f * f.inverseScaleFactor - ButtonInset, ButtonLift - f.orthographicSize, 0};
    if (engine::Camera* camera = uiCamera()) {
        camera->setOrthographicSize(f.orthographicSize);
        f.worldWidth2D =
            glm::distance(camera->viewportToWorldPoint({0, 0, 0}), camera->viewportToWorldPoint({1, 0, 0}));
        f.pixelWorldWidth = camera->screenToWorldPoint({1, 0, 1}).x - camera->screenToWorldPoint({0, 0, 1}).x;
    }
}

engine::Camera* Kelvane::uiCamera() {
    return s_uiCamera.get();
}
engine::Camera* Kelvane::ui3DCamera() {
    return s_ui3DCamera.get();
}

engine::vec3 Kelvane::T2DtoT3DPoint(engine::vec3 _T2DCoordinate, float _distanceFromCamera) {
    engine::Camera* flat = uiCamera();
    engine::Camera* deep = ui3DCamera();
    if (!flat || !deep) return _T2DCoordinate;
    const engine::vec3 screenPoint = flat->worldToScreenPoint(_T2DCoordinate);
    return deep->screenToWorldPoint({screenPoint.x, screenPoint.y, _distanceFromCamera});
}

engine::vec3 Kelvane::ConvertT3DtoT2DPoint(engine::vec3 _T3DCoordinate) {
    engine::Camera* flat = uiCamera();
    engine::Camera* deep = ui3DCamera();
    if (!flat || !deep) return _T3DCoordinate;
    const engine::vec3 screenPoint = deep->worldToScreenPoint(_T3DCoordinate);
    return flat->screenToWorldPoint({screenPoint.x, screenPoint.y, 0});
}

void Kelvane::update() {
    T2D::update();
    T3D::update();
    if (updateTouches) {
        TouchManager2D::update();
        TouchManager3D::update();
    }
    if (!m_started) {
        m_started = true;
        // Any wait ends on a later frame, so Splash is entered on the second frame at the earliest.
        startRoutine(enterCurrentState(0));
    }
}

void Kelvane::onDestroy() {
    stopRoutines(); // a pending state entry dies with the controller
    if (s_instance.get() == this) {
        s_instance.reset();
        s_gameObject.reset();
        s_uiCamera.reset();
        s_ui3DCamera.reset();
    }
}

void Kelvane::onApplicationPause(bool paused) {
    if (paused) flushStore();
}

void Kelvane::onApplicationQuit() {
    flushStore();
}

// ---- states -------------------------------------------------------------------------------------

void Kelvane::changeStateTo(KelvaneState _newState) {
    const KelvaneState old = m_state;
    exitCurrentState();
    m_previousState = m_state; // an exit handler may have changed it
    m_state = _newState;
    const bool menuToShop = old == KelvaneState::Menu && _newState == KelvaneState::Shop;
    startRoutine(enterCurrentState(menuToShop ? MenuToShopEntryDelay : EntryDelay));
}

void Kelvane::exitCurrentState() {
    if (const auto events = eventsOf(m_state)) dispatchEvent(PEventObject{events->exit});
}

engine::Routine Kelvane::enterCurrentState(float withDelay) {
    co_await engine::seconds(withDelay);
    flushStore();
    // The state current now, not the one that scheduled this entry.
    if (m_state == KelvaneState::Game) {
        delayEnterGame();
    } else if (const auto events = eventsOf(m_state)) {
        dispatchEvent(PEventObject{events->enter});
    }
}

void Kelvane::delayEnterGame() {
    dispatchEvent(PEventObject{PEvent::EnterGame});
}

// ---- modules and the bus ------------------------------------------------------------------------

void Kelvane::removeModule(AbstractModule* _module) {
    if (!_module) return;
    const auto found =
        std::find_if(m_modules.begin(), m_modules.end(),
                     [_module](const engine::Ref<AbstractModule>& m) { return m.get() == _module; });
    if (found == m_modules.end()) return;
    if (m_deliveries > 0) {
        // Indices must hold still while a delivery walks them: empty the entry, drop it later.
        found->reset();
        m_moduleLeft = true;
    } else {
        m_modules.erase(found);
    }
}

void Kelvane::compactModules() {
    std::erase_if(m_modules, [](const engine::Ref<AbstractModule>& m) { return !m; });
    m_moduleLeft = false;
}

void Kelvane::dispatchEvent(const PEventObject& thisEvent) {
    Kelvane* controller = s_instance.get();
    if (!controller) return;
    eventDelivered.raise(thisEvent);
    const engine::Ref<Kelvane> self = s_instance;
    const size_t count = controller->m_modules.size(); // read once: later registrations wait
    ++controller->m_deliveries;
    for (size_t i = count; i-- > 0;) {
        // A handler may even take the controller down; stop there.
        controller = self.get();
        if (!controller) return;
        if (AbstractModule* module = controller->m_modules[i].get()) module->handleEvent(thisEvent);
    }
    controller = self.get();
    if (!controller) return;
    if (--controller->m_deliveries == 0 && controller->m_moduleLeft) controller->compactModules();
}
