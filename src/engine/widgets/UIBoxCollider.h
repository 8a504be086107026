/// Makes a widget touchable: the topmost collider under a finger takes it, and every collider
/// blocks the touches to what lies behind it (a full-screen one under a dialog keeps the menu
/// behind from reacting). It covers the widget on its object, or `size` around `center` when
/// set, and only the part of that inside its panels' clip rectangles.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class UIBoxCollider : public Component {
public:
    /// Zero takes the widget's size.
    vec2 size() const { return m_size; }
    void setSize(vec2 size) { m_size = size; }
    vec2 center() const { return m_center; }
    void setCenter(vec2 center) { m_center = center; }
    /// Orders colliders without a widget of their own among the widgets of their panel.
    int depth() const { return m_depth; }
    void setDepth(int depth) { m_depth = depth; }

    /// The covered rectangle in the object's own space.
    vec2 localMin() const;
    vec2 localMax() const;

    void describe(Fields& f) override { f.add("size", m_size).add("center", m_center).add("depth", m_depth); }

private:
    vec2 m_size{0};
    vec2 m_center{0};
    int m_depth = 0;
};

} // namespace engine
