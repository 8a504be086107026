/*
 * Gathers texts and tap points by walking the live widgets, the font engine's sprites, the 3D
 * buttons and a waiting alert, and turns their positions into screen pixels. No results are kept
 * between calls, so each answer holds for the frame it was asked in. `find` searches the list
 * `tappables` builds and relies on its order. `scrollTowards` searches the scroll views itself,
 * since a widget scrolled out of its window still has to be found there.
 */
#include "ScreenReader.h"

#include "core/controller/Kelvane.h"
#include "engine/base/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Alert.h"
#include "engine/platform/HeadlessAlerts.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/UIScrollView.h"
#include "engine/widgets/UITouchHandler.h"
#include "engine/widgets/Widgets.h"
#include "toolkit/buttons/Button3D.h"
#include "toolkit/buttons/T3DButton.h"
#include "toolkit/facade2d/T2D.h"
#include "toolkit/facade3d/T3D.h"
#include "toolkit/touch/TouchManager3D.h"
#include "toolkit/touch/TouchRay.h"

#include <algorithm>

namespace drive {
namespace {

constexpr float ShownAlpha = 0.01f;       // a glyph fainter than this reads as gone
constexpr float MinimumPixels = 1;        // a string narrower or lower than this shows nothing
constexpr float ScrollShare = 0.4f;       // of the window's size: the longest single drag
constexpr float ScrollCloseEnough = 1.0f; // panel units: the widget is in the middle already

// Null unless the current presenter is the headless one and has an alert up, so callers may
// dereference `showing()` without testing it again.
const engine::HeadlessAlerts* waitingAlerts() {
    const auto* alerts = dynamic_cast<const engine::HeadlessAlerts*>(&engine::Alert::presenter());
    return alerts && alerts->showing() ? alerts : nullptr;
}

// A point behind the camera can still project to x and y inside the window, hence the test on z.
// The right and top edges are outside: at a width of 1280, x = 1279.5 passes and 1280 does not.
bool onScreen(engine::vec3 point) {
    return point.z > 0 && point.x >= 0 && point.y >= 0 &&
           point.x < static_cast<float>(engine::Screen::width()) &&
           point.y < static_cast<float>(engine::Screen::height());
}

// The cast finds handlers of whatever concrete type. A disabled handler doesn't count, so its
// object is not offered as something to touch.
bool hasTouchHandler(const engine::Object& object) {
    for (const auto& c : object.components())
        if (dynamic_cast<const engine::UITouchHandler*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

std::string labelOf(const engine::Object& object) {
    const auto* label = object.getComponentInChildren<engine::UILabel>();
    return label ? label->visibleText() : std::string();
}

/// Active objects at and below `object` that take touches, depth first.
void touchables(engine::Object& object, std::vector<engine::Object*>& found) {
    // An inactive object ends the walk for its whole subtree, since nothing below it can be active
    // in the hierarchy.
    if (!object.activeInHierarchy()) return;
    if (hasTouchHandler(object)) found.push_back(&object);
    for (engine::Transform* child : object.transform().children())
        touchables(child->object(), found);
}

// An object counts as within itself, and a null `inner` is within nothing.
bool isWithin(const engine::Object* inner, const engine::Object* outer) {
    for (const engine::Object* o = inner; o; o = o->parent())
        if (o == outer) return true;
    return false;
}

/// Where a touch would find the object: its collider's middle, else its picture's, else itself.
engine::vec3 aimPoint(const engine::Object& object) {
    // The collider comes first because the touch ray tests colliders; a picture may be larger than
    // its collider or set off from it.
    if (const auto* collider = object.getComponentInChildren<engine::Collider>())
        return collider->bounds().center;
    if (const auto* renderer = object.getComponentInChildren<engine::MeshRenderer>())
        return renderer->worldBounds().center;
    return object.transform().position();
}

/// A point of a panel's own space in its canvas's own space.
engine::vec3 inCanvas(const engine::UIRoot& root, const engine::Object& panel, engine::vec2 point) {
    // Goes by way of world space, because the panel may be moved or scaled at some depth below the
    // root, and `toScreen` is given points in the root's own space.
    const engine::vec3 world = panel.transform().transformPoint({point, 0});
    return root.object().transform().inverseTransformPoint(world);
}

} // namespace

// Widget labels come first, then the 2D strings, then the alert's title and message. A waiting
// alert does not hide the other texts here, whereas in `tappables` it replaces everything else.
std::vector<ShownText> ScreenReader::texts() {
    std::vector<ShownText> shown;
    if (const engine::Widgets* widgets = engine::Widgets::existing())
        for (auto& t : widgets->texts())
            if (!t.text.empty()) shown.push_back({t.object, t.text, t.screenRect});
    addStrings(shown);
    if (const auto* alerts = waitingAlerts()) {
        shown.push_back({"Alert", alerts->showing()->title, std::nullopt});
        shown.push_back({"Alert", alerts->showing()->message, std::nullopt});
    }
    return shown;
}

// Works in two passes over the same sprites: first the string components, which know their text,
// then the remaining anchor sprites, whose text has to be read back. The ids gathered in the first
// pass keep a string from being listed twice.
void ScreenReader::addStrings(std::vector<ShownText>& shown) {
    FontEngine* font = T2D::fontEngine();
    if (!font || !engine::World::exists()) return;
    const SpriteEngine& sprites = font->spriteEngine();
    const engine::Object* layer = sprites.gameObject();
    if (!layer || !layer->activeInHierarchy()) return;
    // The controller's 2D camera, or whichever camera draws the text layer.
    engine::Camera* camera = Kelvane::uiCamera();
    // Takes the first camera that sees the text layer. Without one there is no way to place a
    // string on the screen, so none are listed.
    if (!camera)
        for (engine::Camera* c : engine::Camera::all())
            if (c->seesLayer(layer->layer())) {
                camera = c;
                break;
            }
    if (!camera) return;

    // Where a string's glyphs show, those not faded out; nothing when none shows on the screen.
    const auto shownRect = [&](int anchorId) -> std::optional<engine::vec4> {
        const auto vertices = sprites.vertices();
        const auto colors = sprites.colors();
        const VarnoSprite& anchor = sprites.sprite(anchorId);
        // The bounds start inside out, so the first vertex that counts sets both corners.
        engine::vec2 low(1e9f), high(-1e9f);
        bool any = false;
        for (int i = 0; i < anchor.childAmount; ++i) {
            const VarnoSprite& glyph = sprites.sprite(anchor.children[i]);
            const int quad = glyph.vertDataId;
            // Each glyph owns four consecutive vertices: quad 3 uses 12 to 15. The test on the
            // last of them keeps the loop below within the vertex array.
            if (!glyph.alive || glyph.invisible || quad < 0 ||
                static_cast<size_t>(quad * 4 + 3) >= vertices.size())
                continue;
            for (int v = quad * 4; v < quad * 4 + 4; ++v) {
                // Tested per vertex, so a half-faded glyph still adds its visible corners. A
                // vertex with no colour entry counts as visible.
                if (colors.size() > static_cast<size_t>(v) && colors[v].a < ShownAlpha) continue;
                const engine::vec3 screen =
                    camera->worldToScreenPoint(layer->transform().transformPoint(vertices[v]));
                low = glm::min(low, engine::vec2(screen));
                high = glm::max(high, engine::vec2(screen));
                any = true;
            }
        }
        // Off the screen, or shrunk to nothing (a string about to grow in, or gone out).
        if (!any || high.x < 0 || high.y < 0 || low.x > static_cast<float>(engine::Screen::width()) ||
            low.y > static_cast<float>(engine::Screen::height()) || high.x - low.x < MinimumPixels ||
            high.y - low.y < MinimumPixels)
            return std::nullopt;
        return engine::vec4(low, high - low);
    };

    std::vector<int> owned;
    for (const T2DString* string : engine::World::current().findAll<T2DString>()) {
        // The id is validated before `sprite` is called with it; a component may hold an id that
        // has no live sprite.
        if (!sprites.isValidId(string->stringID) || !sprites.sprite(string->stringID).alive) continue;
        // Recorded before the text and visibility tests, so that an empty or hidden string is not
        // picked up again by the second pass under the name "FontEngine".
        owned.push_back(string->stringID);
        if (string->text.empty()) continue;
        if (const auto rect = shownRect(string->stringID))
            shown.push_back({string->object().name(), string->text, rect});
    }
    // Strings the game lays out on the font engine itself (the floating effect texts) keep no
    // text: it is read back from their glyphs.
    const T2DSpriteFrame anchorFrame(0, 0, font->width(), font->height());
    for (const int id : sprites.aliveList()) {
        const VarnoSprite& anchor = sprites.sprite(id);
        // A string's anchor is recognised by having no parent, at least one child, and a frame
        // that spans the whole font texture. Other live sprites and strings already handled are
        // passed over.
        if (anchor.firstParent != -1 || anchor.childAmount == 0 || !(anchor.frame == anchorFrame) ||
            std::find(owned.begin(), owned.end(), id) != owned.end())
            continue;
        const std::string text = readBack(*font, id);
        if (text.empty()) continue;
        if (const auto rect = shownRect(id)) shown.push_back({"FontEngine", text, rect});
    }
}

// Works backwards from the layout: each glyph's frame gives its character, and its position gives
// the pen, from which spaces and line breaks follow. Children are read in stored order, so that
// order must be the reading order.
std::string ScreenReader::readBack(const FontEngine& font, int anchorId) {
    const SpriteEngine& sprites = font.spriteEngine();
    const VarnoSprite& anchor = sprites.sprite(anchorId);
    // The same characters repeat in the texture once per font colour, shifted down by a band
    // offset, so a frame has to be compared against each band.
    const int bands[] = {FontEngine::bandOffset(FontColor::Silver), FontEngine::bandOffset(FontColor::Gold),
                         FontEngine::bandOffset(FontColor::Epic)};
    // Answers the lowest character code whose x, size and banded y all match, or -1. Characters
    // without width are passed over, as they have no picture to match; a space is found from the
    // gap it leaves.
    const auto codeOf = [&](const T2DSpriteFrame& frame) -> int {
        for (int code = 1; code < 256; ++code) {
            const FontEngine::CharacterSprite& g = font.character(code);
            if (g.width <= 0 || g.x != frame.x || g.width != frame.width || g.height != frame.height)
                continue;
            for (const int band : bands)
                if (frame.y == g.y + band) return code;
        }
        return -1;
    };
    // At least 1, because the gap between glyphs is divided by it.
    const float space = static_cast<float>(std::max(1, font.character(' ').xAdvance));
    std::string text;
    float pen = 0, line = 0;
    for (int i = 0; i < anchor.childAmount; ++i) {
        const VarnoSprite& glyph = sprites.sprite(anchor.children[i]);
        const int code = codeOf(glyph.frame);
        // An unrecognised glyph leaves the pen where it was, so its width shows up as spaces
        // before the next known one.
        if (code < 0) continue;
        const FontEngine::CharacterSprite& g = font.character(code);
        // The layout put each glyph's middle half its width and its offset past the pen, all
        // times the string's size: undo that to find the pen, and the spaces before it.
        const float size = sprites.globalScale() * (glyph.scale > 0 ? glyph.scale : 1);
        // With size 2, width 10, offset 1 and a middle at x = 32, the pen was at 32 - 2 * (5 + 1)
        // = 20.
        const float at =
            glyph.localPos.x - size * (static_cast<float>(g.width) * 0.5f + static_cast<float>(g.offsetX));
        const float top =
            glyph.localPos.y + size * (static_cast<float>(g.offsetY) + static_cast<float>(g.height) * 0.5f);
        if (!text.empty()) {
            // y grows upwards, so a lower top means a new line. Half a line height is the
            // threshold: at size 1 and a line height of 40, a drop of 40 breaks the line, while
            // one of 5 does not.
            if (top < line - size * font.m_lineHeight * 0.5f) {
                text += '\n';
            } else {
                // Rounding absorbs small layout differences: a gap of 21 with a space of 10 at
                // size 1 gives 2 spaces. Glyphs set closer than their advance give a negative
                // count, which is held at 0.
                const int spaces = static_cast<int>(std::lround((at - pen) / (size * space)));
                text.append(static_cast<size_t>(std::max(0, spaces)), ' ');
            }
        }
        text += static_cast<char>(code);
        pen = at + size * static_cast<float>(g.xAdvance);
        line = top;
    }
    return text;
}

std::vector<TapTarget> ScreenReader::tappables() {
    std::vector<TapTarget> found;
    if (const auto* alerts = waitingAlerts()) {
        // A system alert takes every touch while it waits: only its buttons can be tapped.
        const engine::AlertRequest& alert = *alerts->showing();
        // The alert has no place on the screen, so the middle stands in for one; `alertButton` is
        // what tells its buttons apart.
        const engine::vec2 middle(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
        int index = 0;
        for (const std::string* label : {&alert.firstLabel, &alert.secondLabel}) {
            if (!label->empty())
                found.push_back({TapTarget::Kind::AlertButton, *label, *label, middle, true, index});
            // Counts empty labels too, so the second button keeps index 1 even when the first has
            // no label.
            ++index;
        }
        return found;
    }
    if (const engine::Widgets* widgets = engine::Widgets::existing())
        for (const auto& t : widgets->tappables())
            found.push_back({TapTarget::Kind::Widget, t.name, t.label, t.screenCenter, t.onTop, -1});
    addButtons3D(found);
    // Stable, so that within the reachable and the covered group the order of discovery is kept;
    // `find` takes the first match.
    std::stable_sort(found.begin(), found.end(),
                     [](const TapTarget& a, const TapTarget& b) { return a.onTop > b.onTop; });
    return found;
}

void ScreenReader::addButtons3D(std::vector<TapTarget>& found) {
    engine::Camera* camera = T3D::getCamera();
    if (!camera || !camera->isActiveAndEnabled() || !engine::World::exists()) return;
    std::vector<engine::Object*> buttons;
    for (T3DButton* b : engine::World::current().findAll<T3DButton>())
        if (b->isActiveAndEnabled()) buttons.push_back(&b->object());
    // An object may carry both button components; it is listed once.
    for (Button3D* b : engine::World::current().findAll<Button3D>())
        if (b->isActiveAndEnabled() &&
            std::find(buttons.begin(), buttons.end(), &b->object()) == buttons.end())
            buttons.push_back(&b->object());
    const engine::Widgets* widgets = engine::Widgets::existing();
    for (engine::Object* button : buttons) {
        if (!camera->seesLayer(button->layer())) continue;
        const engine::vec3 screen = camera->worldToScreenPoint(aimPoint(*button));
        if (!onScreen(screen)) continue;
        const engine::vec2 at(screen);
        // The touch manager hands the press to the object its ray meets and everything below it.
        const engine::Object* hit = firstObjectHit(camera->screenPointToRay({at, 0}),
                                                   TouchManager3D::RayLength, TouchManager3D::uiLayerMask);
        // The button is reachable when the ray hits it or one of its ancestors, and no widget lies
        // over that point. A covered button is still listed, with `onTop` false.
        const bool onTop = hit && isWithin(button, hit) && !(widgets && widgets->objectAt(at));
        found.push_back({TapTarget::Kind::Button3D, button->name(), labelOf(*button), at, onTop, -1});
    }
}

std::optional<TapTarget> ScreenReader::find(std::string_view name) {
    const std::vector<TapTarget> all = tappables();
    // The whole list is searched by name before any label is looked at, so a covered button with
    // the right name wins over a reachable one with the right label.
    for (const bool byName : {true, false})
        for (const TapTarget& t : all) // on top first
            if ((byName ? t.name : t.label) == name) return t;
    return std::nullopt;
}

// Gives one drag at a time; the caller asks again after the contents have moved. The first scroll
// view that holds a match decides the answer.
std::optional<ScrollDrag> ScreenReader::scrollTowards(std::string_view name) {
    if (!engine::World::exists()) return std::nullopt;
    for (engine::UIScrollView* view : engine::World::current().findAll<engine::UIScrollView>()) {
        engine::UIPanel* panel = view->panel();
        const engine::UIRoot* root = view->object().getComponentInParent<engine::UIRoot>();
        if (!view->isActiveAndEnabled() || !panel || !root) continue;
        std::vector<engine::Object*> all, inside;
        touchables(view->object(), all);
        for (const bool byName : {true, false})
            for (engine::Object* o : all)
                if ((byName ? o->name() : labelOf(*o)) == name) inside.push_back(o);
        if (inside.empty()) continue;
        const engine::Object& window = panel->object();
        const engine::vec2 middle = (panel->clipMin() + panel->clipMax()) * 0.5f;
        const engine::vec2 size = panel->clipMax() - panel->clipMin();
        // Brought into the panel's own space, where the clip corners are given, so that the two
        // can be subtracted.
        const engine::vec2 target(
            window.transform().inverseTransformPoint(inside.front()->transform().position()));
        // Moving the contents by `offset` puts the widget in the middle of the window.
        engine::vec2 offset = middle - target;
        // A view that moves along one axis cannot correct the other, so that part is dropped
        // before the distance is judged; otherwise the widget might never count as close enough.
        if (view->movement() == engine::UIScrollMovement::Horizontal) offset.y = 0;
        if (view->movement() == engine::UIScrollMovement::Vertical) offset.x = 0;
        // Nothing is also the answer when the widget is already in place, so an empty result does
        // not prove it is absent.
        if (glm::length(offset) < ScrollCloseEnough) return std::nullopt;
        // Keeps the finger inside the window, since it starts in the middle and 0.4 is less than
        // half. In a window 500 units high, an offset of 600 becomes 200, so a distant widget
        // takes several drags.
        offset = glm::clamp(offset, -size * ScrollShare, size * ScrollShare);
        const engine::vec2 from = root->toScreen(inCanvas(*root, window, middle));
        const engine::vec2 to = root->toScreen(inCanvas(*root, window, middle + offset));
        return ScrollDrag{view, from, to};
    }
    return std::nullopt;
}

} // namespace drive
