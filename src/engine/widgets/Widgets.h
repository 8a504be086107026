/// The widgets' step of the frame, after the tweens: the widget tweens advance, then every
/// canvas lays itself out (anchors, grids), builds its widgets' geometry, batches it into draw
/// calls and notes its touchable rectangles for the next frame's touches. Touches are routed
/// earlier, in the frame hooks, by the first canvas to update (see `routeTouches`).
///
/// The application adds it to the world at start, after `Tweens`. A world without one gets one
/// when the first canvas or widget tween is enabled; that is fine from a frame hook or a
/// routine, but not from inside another system's step.
///
/// It also answers what the screen shows, for tools and tests: the texts, and the tappable
/// widgets with where they are.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/widgets/UIGeometry.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class UIRoot;
class UITween;
class UITouchRouter;

class Widgets final : public WorldSystem {
public:
    Widgets();
    ~Widgets() override;

    /// The current world's widget step; added to the world if it has none yet.
    static Widgets& current();
    /// The same, or nullptr when there is no world or it has no widget step.
    static Widgets* existing();

    void animate() override;
    void worldClosing() override;

    /// Hands this frame's touches, the mouse pointer and the wheel to the widgets under them.
    /// Runs once a frame however often it is called.
    void routeTouches();
    /// Whether a finger pressed on a widget and is still down (the game's own touch layers then
    /// leave it alone).
    bool fingerOnWidget(int fingerId) const;
    /// The topmost touchable widget's object under a screen pixel, as last drawn; nullptr.
    Object* objectAt(vec2 screen) const;

    // ---- what the screen shows ------------------------------------------------------------------
    struct ShownText {
        std::string object;
        std::string text; // markup taken out
        vec4 screenRect;  // pixels: x, y of the bottom-left corner, width, height
    };
    struct Tappable {
        Ref<Object> object;
        std::string name;
        std::string label;    // the text of the first label on it or below it
        vec2 screenCenter{0}; // of the part that shows
        bool onTop = false;   // nothing touchable covers its centre
    };
    /// Labels drawn in the last frame, canvases in drawing order.
    std::vector<ShownText> texts() const;
    /// Touchable widgets with a touch handler that showed in the last frame, topmost first.
    std::vector<Tappable> tappables() const;

    /// Widget tweens advancing, for statistics.
    size_t tweenCount() const { return m_tweens.size(); }

private:
    friend class UIRoot;
    friend class UITween;
    void add(UITween& tween);
    void build(UIRoot& root);
    struct Walk;
    static void visit(Walk& walk, Object& object, size_t panel, float alpha, UIClip clip);

    std::vector<Ref<UITween>> m_tweens;
    std::unique_ptr<UITouchRouter> m_router;
    int64_t m_routedFrame = -1;
};

} // namespace engine
