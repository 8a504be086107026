/*
 * Sizes a canvas against the screen, sets up the camera of a screen canvas and converts between
 * canvas points and screen pixels. `activeHeight` is the base: the width, the pixel ratio and the
 * camera's orthographic size derive from it. Enabled canvases stand in one shared list, entered in
 * `onEnable` and left in `onDisable` or the destructor. `awake` finds or makes the camera, which
 * the conversions need on a screen canvas.
 */
#include "engine/widgets/UIRoot.h"

#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UIDrawCalls.h"
#include "engine/widgets/UIHitList.h"
#include "engine/widgets/Widgets.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<UIRoot*>& enabledRoots() {
    static std::vector<UIRoot*> roots;
    return roots;
}

} // namespace

UIRoot::UIRoot() : m_drawCallPool(std::make_unique<UIDrawCalls>()), m_hits(std::make_unique<UIHitList>()) {}

UIRoot::~UIRoot() {
    std::erase(enabledRoots(), this);
}

std::vector<UIRoot*> UIRoot::all() {
    // Returns a copy, so a caller can enable or disable canvases while looping over it.
    return enabledRoots();
}

void UIRoot::setManualSize(float width, float height) {
    m_manualWidth = std::max(width, 1.0f);
    m_manualHeight = std::max(height, 1.0f);
}

float UIRoot::activeHeight() const {
    const auto screenWidth = static_cast<float>(Screen::width());
    const auto screenHeight = static_cast<float>(Screen::height());
    if (m_pixelPerfect) return screenHeight;
    const float aspect = screenWidth / screenHeight;
    // A 1024 by 768 screen has aspect 1.333, below 1280 / 720 = 1.778, so the height grows to 1280
    // / 1.333 = 960 units and the width stays 1280.
    if (m_fitWidth && aspect < m_manualWidth / m_manualHeight) return m_manualWidth / aspect;
    return m_manualHeight;
}

float UIRoot::activeWidth() const {
    return activeHeight() * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

float UIRoot::pixelsPerUnit() const {
    return static_cast<float>(Screen::height()) / activeHeight();
}

Camera* UIRoot::camera() const {
    return m_camera.get();
}

Camera* UIRoot::eventCamera() const {
    if (m_space == UISpace::Screen) return m_camera.get();
    if (Camera* c = m_eventCamera.get()) return c;
    return Camera::main();
}

vec2 UIRoot::toScreen(vec3 local) const {
    const Camera* c = eventCamera();
    if (!c) return vec2(0);
    return vec2(c->worldToScreenPoint(transform().transformPoint(local)));
}

std::optional<vec2> UIRoot::fromScreen(vec2 screen, float z) const {
    const Camera* c = eventCamera();
    if (!c) return std::nullopt;
    const Ray ray = c->screenPointToRay({screen.x, screen.y, 0});
    const mat4 toLocal = transform().worldToLocal();
    // With w = 1 the origin takes the canvas's translation; with w = 0 the direction takes only
    // its rotation and scale.
    const vec3 origin = vec3(toLocal * vec4(ray.origin, 1));
    const vec3 direction = vec3(toLocal * vec4(ray.direction, 0));
    if (std::abs(direction.z) < 1e-6f) return std::nullopt;
    // `t` may be negative, so a plane behind the ray's start gives a point too.
    const float t = (z - origin.z) / direction.z;
    return vec2(origin + direction * t);
}

void UIRoot::prepareCamera() {
    if (m_space != UISpace::Screen) return;
    Camera* c = m_camera.get();
    if (!c) return;
    c->setProjection(Projection::Orthographic);
    // Orthographic size is half the visible height: 720 units need 360.
    c->setOrthographicSize(activeHeight() * 0.5f);
    c->setClipPlanes(1, CameraDistance * 2);
    c->setClearMode(ClearMode::DepthOnly);
    c->setDepth(m_cameraDepth);
    c->setCullingMask(LayerMask{1} << m_layer);
    Transform& t = c->transform();
    // Only a camera directly below the canvas is put in place; one deeper in the tree keeps its
    // own pose.
    if (t.parent() == &transform()) {
        t.setLocalPose({0, 0, -CameraDistance}, quat{1, 0, 0, 0});
        t.setLocalScale(vec3(1));
    }
}

void UIRoot::describe(Fields& f) {
    f.add("space", m_space).add("manualHeight", m_manualHeight).add("manualWidth", m_manualWidth);
    f.add("fitWidth", m_fitWidth).add("pixelPerfect", m_pixelPerfect).add("layer", m_layer);
    f.add("cameraDepth", m_cameraDepth).add("eventCamera", m_eventCamera);
}

void UIRoot::awake() {
    if (m_space != UISpace::Screen) return;
    for (Transform* child : transform().children()) {
        if (auto* c = child->object().getComponentInChildren<Camera>(true)) {
            m_camera = c;
            break;
        }
    }
    if (!m_camera) {
        Object* o = Object::create("UI Camera", &object());
        m_camera = o->addComponent<Camera>();
    }
    prepareCamera();
}

void UIRoot::onEnable() {
    // Enabling twice must not list the canvas twice.
    if (std::find(enabledRoots().begin(), enabledRoots().end(), this) != enabledRoots().end()) return;
    for (const UIRoot* other : enabledRoots())
        if (m_space == UISpace::Screen && other->m_space == UISpace::Screen && other->m_layer == m_layer)
            log::warning("canvases '{}' and '{}' share layer {}: each camera draws both",
                         other->object().name(), object().name(), m_layer);
    enabledRoots().push_back(this);
    Widgets::current();
}

void UIRoot::onDisable() {
    std::erase(enabledRoots(), this);
}

void UIRoot::update() {
    if (Widgets* widgets = Widgets::existing()) widgets->routeTouches();
}

void UIRoot::onDestroy() {
    // The pool is freed, but the hit list is only emptied, so `m_hits` can still be dereferenced
    // afterwards.
    m_drawCallPool.reset();
    m_hits->topFirst.clear();
}

} // namespace engine
