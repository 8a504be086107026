/// A group of widgets drawn together: every widget below it (down to the next panel) goes into
/// its draw calls, one per run of widgets sharing a texture in depth order. Panels draw in the
/// order of their depth. A panel may clip: its widgets, the panels inside it and the models on
/// its cards show only inside its rectangle, optionally fading out towards the edges.
///
/// The clip rectangle is in the panel's own space, centred on `clipRegion`'s x and y and offset
/// by `clipOffset`, which scroll views move against the panel so the window stays where it is.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/UIGeometry.h"

#include <array>
#include <string_view>

namespace engine {

enum class UIClipping { None, Hard, Soft };
template <> struct EnumNames<UIClipping> {
    static constexpr std::array<std::string_view, 3> names{"None", "Hard", "Soft"};
};

class UIPanel : public Component {
public:
    int depth() const { return m_depth; }
    void setDepth(int depth) { m_depth = depth; }
    /// Multiplies the alpha of every widget below.
    float alpha() const { return m_alpha; }
    void setAlpha(float alpha) { m_alpha = alpha; }

    UIClipping clipping() const { return m_clipping; }
    void setClipping(UIClipping clipping) { m_clipping = clipping; }
    /// Centre x, y and width, height of the clip rectangle, in the panel's own space.
    vec4 clipRegion() const { return m_clipRegion; }
    void setClipRegion(vec4 region) { m_clipRegion = region; }
    /// How far in from each edge widgets fade out (Soft clipping), in the panel's units.
    vec2 clipSoftness() const { return m_clipSoftness; }
    void setClipSoftness(vec2 softness) { m_clipSoftness = softness; }
    vec2 clipOffset() const { return m_clipOffset; }
    void setClipOffset(vec2 offset) { m_clipOffset = offset; }
    /// The clip rectangle's corners in the panel's own space (offset included).
    vec2 clipMin() const;
    vec2 clipMax() const;
    bool clips() const { return m_clipping != UIClipping::None; }

    /// Draw calls in the last drawn frame.
    int drawCallCount() const { return m_drawCalls; }

    void describe(Fields& f) override;

private:
    friend class Widgets;
    int m_depth = 0;
    float m_alpha = 1;
    UIClipping m_clipping = UIClipping::None;
    vec4 m_clipRegion{0, 0, 300, 200};
    vec2 m_clipSoftness{0};
    vec2 m_clipOffset{0};
    int m_drawCalls = 0;
};

} // namespace engine
