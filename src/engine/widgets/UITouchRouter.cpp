/*
 * Turns the frame's touches, mouse pointer and wheel into calls on the UITouchHandler components
 * of the objects beneath them. route() drives it: a touch passes through land(), move() and
 * lift(), while its Finger record in m_fingers carries the pressed object, the drag handler and
 * the distance travelled from frame to frame. Hit testing reads the lists each UIRoot keeps in
 * m_hits. Handlers may destroy or disable things as they run, so objects and components are stored
 * as Ref and looked up again before use.
 */
#include "engine/widgets/UITouchRouter.h"

#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UIHitList.h"
#include "engine/widgets/UIInput.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/UITouchHandler.h"
#include "engine/widgets/UIWidget.h"

#include <algorithm>

namespace engine {
namespace {

// As shares of the screen's height: a drag starts after about a millimetre on a phone; a finger
// that travelled further than about four has not tapped.
constexpr float DragReachOfScreenHeight = 0.012f;
constexpr float ClickReachOfScreenHeight = 0.04f;

/// Canvases in the order a finger meets them: screen ones by camera depth, highest first, then
/// those in the world.
std::vector<UIRoot*> topFirst() {
    std::vector<UIRoot*> roots = UIRoot::all();
    // The sort is stable, so canvases of equal kind and depth keep the order of UIRoot::all().
    // Screen canvases of depth 1 and 3 with a world canvas of depth 5 come out as 3, 1, then the
    // world one.
    std::stable_sort(roots.begin(), roots.end(), [](const UIRoot* a, const UIRoot* b) {
        const bool aScreen = a->space() == UISpace::Screen, bScreen = b->space() == UISpace::Screen;
        if (aScreen != bScreen) return aScreen;
        return a->cameraDepth() > b->cameraDepth();
    });
    return roots;
}

/// The enabled handlers on an object, as references (handlers may destroy things as they run).
std::vector<Ref<Component>> handlersOn(Object* object) {
    std::vector<Ref<Component>> found;
    if (!object || !object->activeInHierarchy()) return found;
    for (const auto& c : object->components())
        if (dynamic_cast<UITouchHandler*>(c.get()) && c->isActiveAndEnabled()) found.emplace_back(c.get());
    return found;
}

template <class F> void tell(const std::vector<Ref<Component>>& handlers, F&& call) {
    // Each reference is checked just before its call, since an earlier handler in the list may
    // have destroyed or disabled a later one. The cast is dereferenced unchecked, so the list must
    // come from handlersOn().
    for (const Ref<Component>& ref : handlers)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<UITouchHandler*>(c));
}

UITouchHandler* handler(const Ref<Component>& ref) {
    Component* c = ref.get();
    return c && c->isActiveAndEnabled() ? dynamic_cast<UITouchHandler*>(c) : nullptr;
}

} // namespace

float UITouchRouter::dragThreshold() {
    // On a screen 1080 pixels high this is about 13 pixels; the floor of 4 takes over below about
    // 333.
    return std::max(4.0f, DragReachOfScreenHeight * static_cast<float>(Screen::height()));
}

float UITouchRouter::clickThreshold() {
    // About 43 pixels at a height of 1080. As this exceeds the drag threshold, a finger that
    // travelled 20 pixels there can end a drag and still click.
    return std::max(10.0f, ClickReachOfScreenHeight * static_cast<float>(Screen::height()));
}

Object* UITouchRouter::objectAt(vec2 screen, UIRoot** rootOut) const {
    for (UIRoot* root : topFirst()) {
        for (const UIHit& hit : root->m_hits->topFirst) {
            // The screen point is converted anew for each hit because the result depends on the
            // depth of that hit.
            const auto point = root->fromScreen(screen, hit.z);
            if (!point || !hit.contains(*point)) continue;
            Object* o = hit.object.get();
            if (!o || !o->activeInHierarchy()) continue;
            if (hit.widget) {
                const UIWidget* widget = hit.widget.get();
                if (!widget || !widget->isActiveAndEnabled()) continue;
                // A hit rejected here or above does not block the finger: the search goes on to
                // the next one below it.
                if (!widget->isRaycastLocationValid(screen, root->eventCamera())) continue;
            }
            if (rootOut) *rootOut = root;
            return o;
        }
    }
    return nullptr;
}

Component* UITouchRouter::dragHandlerFor(Object* object, vec2 screen) const {
    // The walk starts at the object itself and ends at the object that carries the canvas, whose
    // own handlers are still asked.
    for (Object* o = object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* h = dynamic_cast<UITouchHandler*>(c.get());
            if (h && c->isActiveAndEnabled() && h->takesDrags()) return c.get();
        }
        if (o->getComponent<UIRoot>()) break;
    }
    if (object) return nullptr; // a widget that takes no drags keeps them from the area behind it
    for (UIRoot* root : topFirst()) {
        for (const UIHit& area : root->m_hits->dragAreas) {
            const auto point = root->fromScreen(screen, area.z);
            if (!point || !area.contains(*point)) continue;
            // The recursive call has an object, so it ends in the walk above. The first area with
            // a live object decides, even when nothing there takes drags.
            if (Object* o = area.object.get()) return dragHandlerFor(o, screen);
        }
    }
    return nullptr;
}

// A finger that landed on nothing and found no drag handler is tracked, but does not count as
// held.
bool UITouchRouter::holds(int fingerId) const {
    for (const Finger& f : m_fingers)
        if (f.id == fingerId && (f.pressed || f.dragHandler)) return true;
    return false;
}

void UITouchRouter::clear() {
    m_fingers.clear();
    m_mouseHover.reset();
}

void UITouchRouter::route() {
    const auto touches = Input::touches();
    // Fingers that went without a word (the input was reset): let go of them.
    for (size_t i = 0; i < m_fingers.size();) {
        const bool present = std::any_of(touches.begin(), touches.end(),
                                         [&](const Touch& t) { return t.fingerId == m_fingers[i].id; });
        if (present) {
            ++i;
            continue;
        }
        // The record is copied and erased before lift() runs handlers, so the finger is already
        // gone from m_fingers if they ask holds(). The index stays put because the next finger
        // moves into this slot.
        Finger gone = m_fingers[i];
        m_fingers.erase(m_fingers.begin() + static_cast<std::ptrdiff_t>(i));
        lift(gone, true);
    }
    for (const Touch& t : touches) {
        auto it = std::find_if(m_fingers.begin(), m_fingers.end(),
                               [&](const Finger& f) { return f.id == t.fingerId; });
        if (t.phase == TouchPhase::Began) {
            if (it != m_fingers.end()) { // the id landed again: its old touch is over
                Finger old = *it;
                m_fingers.erase(it);
                lift(old, true);
            }
            land(t.fingerId, t.position);
            continue;
        }
        // A finger that was down before any canvas listened is not the widgets' business.
        if (it == m_fingers.end()) continue;
        // Moving comes before lifting, so a touch that moves and ends in the same frame has its
        // last stretch counted before the click test.
        if (t.deltaPosition != vec2(0) || t.position != it->position) move(*it, t.position, t.deltaPosition);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            Finger f = *it;
            m_fingers.erase(it);
            lift(f, t.phase == TouchPhase::Canceled);
        }
    }

    // The mouse pointer hovers while no finger is down (a desktop's mouse is finger 0 when held).
    Object* hover = touches.empty() ? objectAt(Input::mousePosition()) : nullptr;
    if (hover != m_mouseHover.get()) {
        // The id -1 keeps the free pointer apart from finger 0, the held mouse.
        UITouch pointer{-1, Input::mousePosition(), vec2(0), nullptr};
        tell(handlersOn(m_mouseHover.get()), [&](UITouchHandler& h) { h.onHover(false, pointer); });
        m_mouseHover = hover;
        tell(handlersOn(hover), [&](UITouchHandler& h) { h.onHover(true, pointer); });
    }

    if (const float notches = Input::mouseWheel().y; notches != 0) {
        const vec2 at = Input::mousePosition();
        // The wheel takes the same path as a drag, so over a plain button in a list it reaches the
        // list's handler.
        if (auto* h = dynamic_cast<UITouchHandler*>(dragHandlerFor(objectAt(at), at))) h->onScroll(notches);
    }
}

void UITouchRouter::land(int fingerId, vec2 position) {
    UIRoot* root = nullptr;
    Object* hit = objectAt(position, &root);
    Finger f;
    f.id = fingerId;
    f.pressed = hit;
    f.hovered = hit;
    f.root = root;
    f.start = f.position = position;
    f.dragHandler = dragHandlerFor(hit, position);
    // The finger is stored before any handler runs, so holds() already knows it during onPress.
    m_fingers.push_back(f);

    UIInput::pressedSomewhere(hit);
    const UITouch touch{fingerId, position, vec2(0), root};
    const auto handlers = handlersOn(hit);
    tell(handlers, [&](UITouchHandler& h) { h.onPress(true, touch); });
    // The drag handler often sits on a parent or on a scroll area, outside the list just told, so
    // it gets its press separately. The search keeps a handler on the touched object itself from
    // hearing it twice.
    if (std::find(handlers.begin(), handlers.end(), f.dragHandler) == handlers.end())
        if (UITouchHandler* h = handler(f.dragHandler)) h->onPress(true, touch);
    tell(handlers, [&](UITouchHandler& h) { h.onHover(true, touch); });
}

void UITouchRouter::move(Finger& finger, vec2 position, vec2 delta) {
    finger.position = position;
    // This keeps the greatest distance from the start, not the present one: a finger that goes 50
    // pixels out and comes back still counts as 50, which is too far for a click at a height of
    // 1080.
    finger.travelled = std::max(finger.travelled, glm::length(position - finger.start));
    const UITouch touch{finger.id, position, delta, finger.root.get()};
    if (UITouchHandler* h = handler(finger.dragHandler)) {
        if (!finger.dragging && finger.travelled > dragThreshold()) {
            finger.dragging = true;
            h->onDragStart(touch);
        }
        // The step that crosses the threshold sends onDragStart and then onDrag with the same
        // delta; movement from earlier steps is not passed on.
        if (finger.dragging) h->onDrag(touch);
    }
    Object* now = objectAt(position);
    if (now != finger.hovered.get()) {
        tell(handlersOn(finger.hovered.get()), [&](UITouchHandler& h) { h.onHover(false, touch); });
        finger.hovered = now;
        tell(handlersOn(now), [&](UITouchHandler& h) { h.onHover(true, touch); });
    }
}

// The order is drag end, release, hover leaving, then the click, so a handler has seen its press
// end before it is clicked.
void UITouchRouter::lift(Finger& finger, bool canceled) {
    const UITouch touch{finger.id, finger.position, vec2(0), finger.root.get()};
    if (finger.dragging)
        if (UITouchHandler* h = handler(finger.dragHandler)) h->onDragEnd(touch);
    Object* pressed = finger.pressed.get();
    const auto handlers = handlersOn(pressed);
    tell(handlers, [&](UITouchHandler& h) { h.onPress(false, touch); });
    if (std::find(handlers.begin(), handlers.end(), finger.dragHandler) == handlers.end())
        if (UITouchHandler* h = handler(finger.dragHandler)) h->onPress(false, touch);
    tell(handlersOn(finger.hovered.get()), [&](UITouchHandler& h) { h.onHover(false, touch); });
    if (canceled || !pressed || finger.travelled > clickThreshold()) return;
    // The hit test runs again after the release handlers, so the click is dropped if they moved,
    // hid or covered the object.
    if (objectAt(finger.position) != pressed) return;
    tell(handlersOn(pressed), [&](UITouchHandler& h) { h.onClick(touch); });
    // The reference is read again because an onClick handler may have destroyed or deactivated the
    // object.
    if (Object* still = finger.pressed.get(); still && still->activeInHierarchy())
        still->sendMessage("OnClick");
}

} // namespace engine
