/// Keeps an object at a point of the screen, or of another widget, whatever the screen's shape:
/// one of the nine points of the container (`side`), moved by a share of the container's size
/// (`relativeOffset`) and by canvas units (`pixelOffset`). With `stretch` it also sizes the widget
/// on its object to a share of the container (a full-screen dimmer, a border along one edge).
///
/// Runs every frame before the widgets are drawn, parents before children; the object keeps its
/// depth (z) in the canvas.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/UIWidget.h"

#include <array>
#include <string_view>

namespace engine {

enum class UIStretch { None, Horizontal, Vertical, Both };
template <> struct EnumNames<UIStretch> {
    static constexpr std::array<std::string_view, 4> names{"None", "Horizontal", "Vertical", "Both"};
};

class UIAnchor : public Component {
public:
    UIPivot side() const { return m_side; }
    void setSide(UIPivot side) { m_side = side; }
    vec2 relativeOffset() const { return m_relativeOffset; }
    void setRelativeOffset(vec2 offset) { m_relativeOffset = offset; }
    vec2 pixelOffset() const { return m_pixelOffset; }
    void setPixelOffset(vec2 offset) { m_pixelOffset = offset; }
    /// Anchors to this widget's rectangle instead of the screen.
    void setContainer(UIWidget* container) { m_container = container; }
    void setStretch(UIStretch stretch, vec2 relativeSize = vec2(1), vec2 sizeOffset = vec2(0));

    /// Moves (and sizes) the object now; the canvas calls it every frame.
    void apply();

    void describe(Fields& f) override;

private:
    UIPivot m_side = UIPivot::Center;
    vec2 m_relativeOffset{0};
    vec2 m_pixelOffset{0};
    Ref<UIWidget> m_container;
    UIStretch m_stretch = UIStretch::None;
    vec2 m_relativeSize{1};
    vec2 m_sizeOffset{0};
};

} // namespace engine
