/// The base of everything a canvas draws: a rectangle of `size` around the object's origin, placed
/// by its pivot; a colour whose alpha multiplies with that of every widget and panel above it; a
/// depth that orders it among the widgets of its panel (higher on top).
///
/// Subclasses fill their geometry in the widget's own space and say which texture it samples;
/// the panel batches widgets of one texture that follow each other in depth into one draw call.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/UIGeometry.h"

#include <array>
#include <memory>
#include <string_view>

namespace engine {

class Camera;
class Texture;
class UIPanel;
class UIRoot;

/// A point of a rectangle: its corners, the middles of its sides, or its centre.
enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
template <> struct EnumNames<UIPivot> {
    static constexpr std::array<std::string_view, 9> names{
        "TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"};
};
/// The pivot as fractions of the rectangle from its bottom-left corner: TopLeft is (0, 1).
vec2 pivotFraction(UIPivot pivot);

class UIWidget : public Component {
public:
    int depth() const { return m_depth; }
    void setDepth(int depth) { m_depth = depth; }

    /// The colour; its alpha is the widget's own alpha.
    Color color() const { return m_color; }
    void setColor(Color color);
    float alpha() const { return m_color.a; }
    void setAlpha(float alpha) { m_color.a = alpha; }
    /// The alpha drawn with: the widget's own times that of every widget and panel above it.
    float finalAlpha() const;

    UIPivot pivot() const { return m_pivot; }
    void setPivot(UIPivot pivot);
    /// Width and height in the canvas's units.
    vec2 size() const { return m_size; }
    void setSize(vec2 size);
    float width() const { return m_size.x; }
    float height() const { return m_size.y; }

    /// The rectangle in the widget's own space: `size` placed so that the pivot is at the origin.
    vec2 localMin() const;
    vec2 localMax() const { return localMin() + m_size; }
    /// The four corners in world space: bottom left, top left, top right, bottom right.
    std::array<vec3, 4> worldCorners() const;

    /// The panel whose draw calls take this widget (nearest above it), and the canvas.
    UIPanel* panel() const;
    UIRoot* root() const;

    /// The texture its geometry samples; nullptr draws nothing.
    virtual std::shared_ptr<Texture> texture() const { return nullptr; }
    /// The geometry in the widget's own space, rebuilt when something changed.
    const UIGeometry& geometry();
    /// Whether its origin is moved onto a whole screen pixel when drawn (crisp text).
    virtual bool snapsToPixels() const { return false; }
    /// Whether the widget itself catches the fingers over its rectangle (cut to its panels'
    /// clips), with no collider on its object: none does unless it says so. Such a widget takes
    /// its place among the colliders by its depth, and blocks what lies behind it like one.
    virtual bool catchesTouches() const { return false; }
    /// For a widget that catches touches: whether a finger at `screenPoint` (pixels), seen
    /// through `eventCamera` (the canvas's, or nullptr), lands on it rather than passing through.
    virtual bool isRaycastLocationValid(vec2 screenPoint, const Camera* eventCamera) const {
        (void)screenPoint;
        (void)eventCamera;
        return true;
    }

    /// Asks for the geometry to be built again before the next frame is drawn.
    void markChanged() { m_changed = true; }

    /// As last drawn: whether any of it showed, and where its rectangle lay on the screen, in
    /// pixels (x, y of the bottom-left corner, width, height), cut to its panels.
    bool wasDrawn() const { return m_drawn; }
    vec4 drawnScreenRect() const { return m_drawnScreenRect; }

    void describe(Fields& f) override;
    void onEnable() override { markChanged(); }

protected:
    /// Brings the size up to date before anything reads it (a label that grows with its text).
    virtual void refresh() {}
    /// Fills `geometry` (empty) in the widget's own space. Colours carry red, green and blue; the
    /// widget's alpha is applied when drawing, so fading costs no rebuild.
    virtual void fillGeometry(UIGeometry& geometry) = 0;

private:
    friend class Widgets;

    int m_depth = 0;
    Color m_color{1};
    UIPivot m_pivot = UIPivot::Center;
    vec2 m_size{100, 100};

    UIGeometry m_geometry;
    bool m_changed = true;
    // What the geometry was built with; a clip animating the fields directly is noticed too.
    vec3 m_builtColor{-1};
    vec2 m_builtSize{-1};
    UIPivot m_builtPivot = UIPivot::Center;
    uint64_t m_geometryVersion = 0; // bumps with every rebuild
    bool m_drawn = false;
    vec4 m_drawnScreenRect{0};
};

} // namespace engine
