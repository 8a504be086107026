/*
 * Runs the canvases of the current world each frame: tweens advance first, then each canvas is
 * laid out, drawn and made touchable from one walk through its tree. visit() collects panels,
 * widgets and touchable rectangles in tree order; build() sorts them, remakes the draw calls if a
 * hash of their inputs has changed, and writes the hit list in the reverse of the drawing order.
 * texts() and tappables() report on what the last build left behind, so they lag behind changes
 * made since.
 */
#include "engine/widgets/Widgets.h"

#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/UIAnchor.h"
#include "engine/widgets/UIBoxCollider.h"
#include "engine/widgets/UIDrawCalls.h"
#include "engine/widgets/UIGrid.h"
#include "engine/widgets/UIHitList.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/UITouchHandler.h"
#include "engine/widgets/UITouchRouter.h"
#include "engine/widgets/UITween.h"
#include "engine/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// A widget with its alpha already multiplied by what lies above it, and its place in the tree.
struct WidgetEntry {
    UIWidget* widget;
    float alpha;
    size_t order;
};

struct PanelEntry {
    UIPanel* panel = nullptr; // nullptr: the widgets directly under the canvas
    int depth = 0;
    size_t order = 0;
    UIClip clip;
    std::vector<WidgetEntry> widgets;
};

/// A touchable rectangle: a collider's, or that of a widget that catches touches itself.
struct ColliderEntry {
    // One of `collider` and `widget` is set and the other is nullptr; build() tells the two kinds
    // apart by `collider`.
    UIBoxCollider* collider;
    UIWidget* widget;
    // An index into Walk::panels, since a pointer would dangle when that vector grows.
    size_t panel;
    size_t order;
};

} // namespace

/// One canvas's walk through its tree: what it holds, in tree order.
struct Widgets::Walk {
    UIRoot& root;
    mat4 rootFromWorld;
    bool screen;
    std::vector<PanelEntry> panels;
    std::vector<ColliderEntry> colliders;
    std::vector<UIHit> dragAreas;
    size_t order = 0;
};

namespace {

/// The axis-aligned box around a rectangle of `object`'s space, in the canvas's space.
std::pair<vec2, vec2> rectInRoot(const mat4& rootFromLocal, vec2 min, vec2 max) {
    // The limits start inverted, so the first corner replaces both. All four corners are needed
    // because the object may be turned: a square of side 100 turned by 45 degrees gives a box
    // about 141 wide.
    vec2 low{1e30f}, high{-1e30f};
    for (const vec2 corner : {min, vec2{min.x, max.y}, max, vec2{max.x, min.y}}) {
        const vec2 p = vec2(rootFromLocal * vec4(corner, 0, 1));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return {low, high};
}

vec4 screenRect(const UIRoot& root, vec2 min, vec2 max, float z) {
    const vec2 a = root.toScreen({min.x, min.y, z}), b = root.toScreen({max.x, max.y, z});
    // Sorted again after the projection, so width and height stay positive whichever way the
    // screen's axes run.
    const vec2 low = glm::min(a, b), high = glm::max(a, b);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Handlers are found by a cast because UITouchHandler is an interface that a component may have
// besides its own base. A disabled handler does not count.
bool takesDrags(const Object& object) {
    for (const auto& c : object.components()) {
        const auto* h = dynamic_cast<const UITouchHandler*>(c.get());
        if (h && c->isActiveAndEnabled() && h->takesDrags()) return true;
    }
    return false;
}

bool hasTouchHandler(const Object& object) {
    for (const auto& c : object.components())
        if (dynamic_cast<const UITouchHandler*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

} // namespace

// Visits an object before its children. Panel index, alpha and clip are passed by value, so what
// an object changes reaches its own subtree and not its siblings.
void Widgets::visit(Walk& walk, Object& object, size_t panel, float alpha, UIClip clip) {
    if (!object.activeInHierarchy()) return;
    // A canvas inside a canvas is walked, drawn and touched by its own root alone.
    if (&object != &walk.root.object() && object.getComponent<UIRoot>()) return;
    // Layout first: anchors move the object, grids its children, before anything reads them.
    for (const auto& c : object.components()) {
        if (!c->enabled() || c->isDestroyed()) continue;
        if (auto* anchor = dynamic_cast<UIAnchor*>(c.get())) anchor->apply();
        if (auto* grid = dynamic_cast<UIGrid*>(c.get())) grid->layOutIfNeeded();
    }
    // Taken after the layout above, which may have moved the object.
    const mat4 rootFromLocal = walk.rootFromWorld * object.transform().localToWorld();
    if (auto* p = object.getComponent<UIPanel>(); p && p->enabled()) {
        alpha *= p->alpha();
        if (p->clips()) {
            const auto [min, max] = rectInRoot(rootFromLocal, p->clipMin(), p->clipMax());
            UIClip own;
            own.active = true;
            own.min = min;
            own.max = max;
            if (p->clipping() == UIClipping::Soft) own.softness = p->clipSoftness();
            // A nested panel can only narrow the clip it inherits, not widen it.
            clip = UIClip::intersect(clip, own);
            // A clipping panel that takes drags is touchable over its whole area, also where no
            // collider lies. The area keeps the panel's own rectangle and carries the combined
            // clip beside it.
            if (takesDrags(object)) {
                UIHit area;
                area.object = &object;
                area.min = min;
                area.max = max;
                area.z = rootFromLocal[3].z;
                area.clip = clip;
                walk.dragAreas.push_back(area);
            }
        }
        PanelEntry entry;
        entry.panel = p;
        entry.depth = p->depth();
        entry.order = walk.order++;
        entry.clip = clip;
        walk.panels.push_back(std::move(entry));
        // From here on the object's own widgets and its whole subtree belong to this panel.
        panel = walk.panels.size() - 1;
    }
    float childAlpha = alpha;
    bool firstWidget = true;
    for (const auto& c : object.components()) {
        if (c->isDestroyed()) continue;
        if (auto* widget = dynamic_cast<UIWidget*>(c.get())) {
            // The first widget passes its alpha to the children, even when disabled; further
            // widgets on the same object do not. With 0.5 inherited, a first widget of 0.5 and a
            // second of 0.8 are drawn at 0.25 and 0.4, and the children inherit 0.25.
            if (firstWidget) childAlpha = alpha * widget->alpha();
            firstWidget = false;
            if (widget->enabled()) {
                walk.panels[panel].widgets.push_back({widget, alpha * widget->alpha(), walk.order++});
                if (widget->catchesTouches())
                    walk.colliders.push_back({nullptr, widget, panel, walk.order++});
            } else {
                // Build() does not meet a disabled widget, so its drawn flag is cleared here.
                widget->m_drawn = false;
            }
        } else if (auto* collider = dynamic_cast<UIBoxCollider*>(c.get())) {
            if (collider->enabled()) walk.colliders.push_back({collider, nullptr, panel, walk.order++});
        } else if (auto* renderer = dynamic_cast<MeshRenderer*>(c.get()); renderer && walk.screen) {
            // Models on cards: drawn by the canvas's camera, cut to their panels on the screen.
            if (object.layer() != walk.root.layer()) object.setLayer(walk.root.layer());
            if (clip.active) {
                renderer->setScissorRect(screenRect(walk.root, clip.min, clip.max, rootFromLocal[3].z));
            } else {
                // Removes the cut left by an earlier frame, when the model still lay inside a
                // clipping panel.
                renderer->setScissorRect(std::nullopt);
            }
        }
    }
    for (Transform* child : object.transform().children())
        visit(walk, child->object(), panel, childAlpha, clip);
}

namespace {

constexpr uint64_t FnvOffset = 14695981039346656037ull, FnvPrime = 1099511628211ull;

// Folds the value in byte by byte, lowest first, as 64-bit FNV-1a does. The order of calls
// matters, so two widgets that change places change the hash.
void mix(uint64_t& hash, uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        hash ^= (value >> (8 * i)) & 0xFFu;
        hash *= FnvPrime;
    }
}

// The exact bits are hashed, so the smallest change in a float counts. Copying them avoids reading
// a float through a pointer of another type.
uint64_t bitsOf(float f) {
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

/// Moves a widget's origin onto a whole screen pixel of a screen canvas.
void snapToPixel(mat4& rootFromLocal, const UIRoot& root) {
    const float perUnit = root.pixelsPerUnit();
    if (perUnit <= 0) return;
    const vec2 half{static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f};
    for (int axis = 0; axis < 2; ++axis) {
        // With 2 pixels per unit and a screen 1001 wide, an origin at 10.1 lies at pixel 20.2 +
        // 500.5 = 520.7. It rounds to 521, so the origin moves by 0.3 / 2 to 10.15. The half
        // matters on odd sizes, where the centre falls between pixels.
        const float pixel = rootFromLocal[3][axis] * perUnit + half[axis];
        rootFromLocal[3][axis] += (std::round(pixel) - pixel) / perUnit;
    }
}

} // namespace

Widgets::Widgets() : m_router(std::make_unique<UITouchRouter>()) {}

Widgets::~Widgets() = default;

Widgets& Widgets::current() {
    World& world = World::current();
    if (Widgets* system = world.system<Widgets>()) return *system;
    return world.addSystem<Widgets>();
}

// Unlike current(), this creates nothing, and it may be called when there is no world.
Widgets* Widgets::existing() {
    return World::exists() ? World::current().system<Widgets>() : nullptr;
}

void Widgets::add(UITween& tween) {
    const Ref<UITween> ref(tween);
    // A tween is listed once however often it is added, or it would advance several times in a
    // frame.
    if (std::find(m_tweens.begin(), m_tweens.end(), ref) == m_tweens.end()) m_tweens.push_back(ref);
}

void Widgets::animate() {
    // Tweens started meanwhile wait for the next frame; finished and disabled ones drop out.
    const std::vector<Ref<UITween>> tweens = m_tweens;
    // Each reference is resolved at its turn, as an earlier tween may have destroyed or disabled
    // this one.
    for (const Ref<UITween>& ref : tweens)
        if (UITween* t = ref.get(); t && t->isActiveAndEnabled()) t->advance();
    std::erase_if(m_tweens, [](const Ref<UITween>& ref) {
        const UITween* t = ref.get();
        return !t || !t->isActiveAndEnabled();
    });
    // Built after the tweens, so this frame shows the values they have just set.
    for (UIRoot* root : UIRoot::all())
        build(*root);
}

void Widgets::worldClosing() {
    m_tweens.clear();
    m_router->clear();
}

void Widgets::routeTouches() {
    if (m_routedFrame == Time::frameCount()) return;
    // Noted before routing, so a second call in the same frame returns at once, even one made from
    // within route().
    m_routedFrame = Time::frameCount();
    m_router->route();
}

bool Widgets::fingerOnWidget(int fingerId) const {
    return m_router->holds(fingerId);
}

Object* Widgets::objectAt(vec2 screen) const {
    return m_router->objectAt(screen);
}

void Widgets::build(UIRoot& root) {
    if (!root.m_drawCallPool) return;
    root.prepareCamera();
    Walk walk{root, root.transform().worldToLocal(), root.space() == UISpace::Screen, {}, {}, {}, 0};
    // Entry 0 stands for widgets with no panel above them. It must exist before the walk, which
    // starts with panel index 0.
    walk.panels.push_back({});
    visit(walk, root.object(), 0, 1, UIClip{});

    // Panels by depth; widgets by depth within them; equal depths in tree order.
    std::vector<size_t> panelOrder(walk.panels.size());
    for (size_t i = 0; i < panelOrder.size(); ++i)
        panelOrder[i] = i;
    // The entry without a panel comes first whatever the depths, so even a panel of negative depth
    // is drawn over it.
    std::stable_sort(panelOrder.begin(), panelOrder.end(), [&](size_t a, size_t b) {
        if (walk.panels[a].panel == nullptr || walk.panels[b].panel == nullptr)
            return walk.panels[a].panel == nullptr && walk.panels[b].panel != nullptr;
        return walk.panels[a].depth < walk.panels[b].depth;
    });
    // The inverse of panelOrder: an order of {0, 2, 3, 1} gives the ranks {0, 3, 1, 2}. The hit
    // list needs the rank of a given panel.
    std::vector<size_t> panelRank(walk.panels.size());
    for (size_t i = 0; i < panelOrder.size(); ++i)
        panelRank[panelOrder[i]] = i;

    // What the draw calls are made of this frame. When none of it changed since the last frame
    // (a menu standing still) the draw calls stay as they are.
    uint64_t signature = FnvOffset;
    // The screen size counts because pixel snapping and the stored screen rectangles depend on it.
    mix(signature, static_cast<uint64_t>(Screen::width()) << 32 | static_cast<uint64_t>(Screen::height()));
    mix(signature, bitsOf(root.activeHeight()));
    for (const size_t index : panelOrder) {
        PanelEntry& entry = walk.panels[index];
        std::stable_sort(
            entry.widgets.begin(), entry.widgets.end(),
            [](const WidgetEntry& a, const WidgetEntry& b) { return a.widget->depth() < b.widget->depth(); });
        mix(signature, index);
        mix(signature, entry.clip.active ? 1 : 0);
        for (const float f : {entry.clip.min.x, entry.clip.min.y, entry.clip.max.x, entry.clip.max.y,
                              entry.clip.softness.x, entry.clip.softness.y})
            mix(signature, bitsOf(f));
        for (const WidgetEntry& w : entry.widgets) {
            UIWidget& widget = *w.widget;
            // Must come before the version is read, since a rebuild raises it. A label may also
            // change its size here.
            widget.geometry(); // built again here when it changed
            // Index and generation together tell a new widget from an earlier one that had the
            // same index.
            mix(signature, static_cast<uint64_t>(widget.handle().index) << 32 | widget.handle().generation);
            mix(signature, widget.m_geometryVersion);
            mix(signature, widget.transform().version());
            // Alpha is hashed by itself, because a fade leaves the geometry version as it was.
            mix(signature, bitsOf(w.alpha));
            mix(signature, static_cast<uint64_t>(static_cast<uint32_t>(widget.depth())));
            mix(signature, reinterpret_cast<uintptr_t>(widget.texture().get()));
        }
    }
    UIDrawCalls& calls = *root.m_drawCallPool;
    calls.begin(root.transform(), root.layer());
    // A match keeps the draw calls together with the drawn flags and screen rectangles of the last
    // rebuild.
    if (signature != root.m_signature || !calls.intact()) {
        root.m_signature = signature;
        for (const size_t index : panelOrder) {
            PanelEntry& entry = walk.panels[index];
            // No batch runs across two panels, so the difference in used calls below belongs to
            // this panel alone.
            calls.breakBatch();
            const size_t before = calls.used();
            for (const WidgetEntry& w : entry.widgets) {
                UIWidget& widget = *w.widget;
                // Cleared first, so a widget skipped below does not keep the flag of an earlier
                // frame.
                widget.m_drawn = false;
                const UIGeometry& geometry = widget.geometry();
                mat4 matrix = walk.rootFromWorld * widget.transform().localToWorld();
                if (walk.screen && widget.snapsToPixels()) snapToPixel(matrix, root);
                const auto [min, max] = rectInRoot(matrix, widget.localMin(), widget.localMax());
                // The part left after the panel's clip. It decides whether the widget is drawn at
                // all and what rectangle it reports.
                UIClip shown = UIClip::intersect(entry.clip, UIClip{true, min, max, vec2(0)});
                const std::shared_ptr<Texture> texture = widget.texture();
                if (!texture || geometry.empty() || w.alpha <= 0 || shown.empty()) continue;
                // Takes the panel's clip rather than `shown`, which is only a bounding box and
                // would be too wide for a turned widget.
                calls.arraysFor(texture).append(geometry, matrix, w.alpha, entry.clip);
                widget.m_drawn = true;
                widget.m_drawnScreenRect = screenRect(root, shown.min, shown.max, matrix[3].z);
            }
            if (entry.panel) entry.panel->m_drawCalls = static_cast<int>(calls.used() - before);
        }
        root.m_drawCalls = calls.end();
    } else {
        calls.keep();
    }

    // Touchable rectangles, topmost first: later panels, then deeper widgets, then later in the tree.
    struct Keyed {
        UIHit hit;
        size_t panel;
        int depth;
        size_t order;
    };
    std::vector<Keyed> hits;
    // Done every frame, also when the draw calls were kept: colliders are no part of the
    // signature, so one that moved alone would go unnoticed there.
    for (const ColliderEntry& c : walk.colliders) {
        // A collider covers its rectangle, or else the widget that catches touches itself.
        const Component& source = c.collider ? static_cast<const Component&>(*c.collider) : *c.widget;
        const mat4 matrix = walk.rootFromWorld * source.transform().localToWorld();
        const auto [min, max] = c.collider
                                    ? rectInRoot(matrix, c.collider->localMin(), c.collider->localMax())
                                    : rectInRoot(matrix, c.widget->localMin(), c.widget->localMax());
        // A collider beside a widget is ordered by that widget's depth; its own depth counts only
        // when there is none.
        const UIWidget* widget = c.widget ? c.widget : source.getComponent<UIWidget>();
        Keyed k{{Ref<Object>(source.object()), Ref<UIBoxCollider>(c.collider), min, max, matrix[3].z,
                 walk.panels[c.panel].clip, Ref<UIWidget>(c.widget)},
                panelRank[c.panel],
                widget ? widget->depth() : c.collider->depth(),
                c.order};
        hits.push_back(std::move(k));
    }
    // The reverse of the drawing order, so the first hit under a finger is the one seen on top. On
    // equal depth the later in the tree wins, as it was drawn last.
    std::stable_sort(hits.begin(), hits.end(), [](const Keyed& a, const Keyed& b) {
        if (a.panel != b.panel) return a.panel > b.panel;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.order > b.order;
    });
    UIHitList& list = *root.m_hits;
    list.topFirst.clear();
    for (Keyed& k : hits)
        list.topFirst.push_back(std::move(k.hit));
    list.dragAreas = std::move(walk.dragAreas);
    // Collected in tree order, so after reversing a drag area nested in another comes before it.
    std::reverse(list.dragAreas.begin(), list.dragAreas.end());
}

std::vector<Widgets::ShownText> Widgets::texts() const {
    std::vector<UIRoot*> roots = UIRoot::all();
    // World canvases come before screen ones, and within each kind the lower camera depth comes
    // first.
    std::stable_sort(roots.begin(), roots.end(), [](const UIRoot* a, const UIRoot* b) {
        const bool aScreen = a->space() == UISpace::Screen, bScreen = b->space() == UISpace::Screen;
        if (aScreen != bScreen) return bScreen;
        return a->cameraDepth() < b->cameraDepth();
    });
    std::vector<ShownText> shown;
    // The canvas a widget belongs to: the nearest root above it (a canvas may hold another).
    const auto canvasOf = [](const Object& widget) -> const UIRoot* {
        for (const Object* o = &widget; o; o = o->parent())
            if (const UIRoot* root = o->getComponent<UIRoot>()) return root;
        return nullptr;
    };
    // The search below a root also finds labels of canvases nested in it. Comparing with
    // canvasOf() lists each of those under its own canvas alone.
    for (const UIRoot* root : roots)
        for (const UILabel* label : root->object().getComponentsInChildren<UILabel>())
            if (label->wasDrawn() && label->isActiveAndEnabled() && canvasOf(label->object()) == root)
                shown.push_back({label->object().name(), label->visibleText(), label->drawnScreenRect()});
    return shown;
}

std::vector<Widgets::Tappable> Widgets::tappables() const {
    std::vector<Tappable> found;
    for (UIRoot* root : UIRoot::all()) {
        for (const UIHit& hit : root->m_hits->topFirst) {
            Object* o = hit.object.get();
            // The hit list dates from the last build, so the object may have been destroyed or put
            // to sleep since. Colliders without an enabled touch handler only block and are left
            // out.
            if (!o || !o->activeInHierarchy() || !hasTouchHandler(*o)) continue;
            const UIClip shown = UIClip::intersect(hit.clip, UIClip{true, hit.min, hit.max, vec2(0)});
            if (shown.empty()) continue;
            Tappable t;
            t.object = o;
            t.name = o->name();
            if (const UILabel* label = o->getComponentInChildren<UILabel>()) t.label = label->visibleText();
            // The centre of the part that shows, not of the whole: a button from 0 to 100 cut at
            // 60 is tapped at 30.
            t.screenCenter = root->toScreen({(shown.min + shown.max) * 0.5f, hit.z});
            // False when something else takes a touch at that point, such as a dimmed screen in
            // front.
            t.onTop = m_router->objectAt(t.screenCenter) == o;
            found.push_back(std::move(t));
        }
    }
    // True sorts before false, so reachable objects come first and each group keeps its order.
    std::stable_sort(found.begin(), found.end(),
                     [](const Tappable& a, const Tappable& b) { return a.onTop > b.onTop; });
    return found;
}

} // namespace engine
