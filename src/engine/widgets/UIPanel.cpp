/*
 * Turns a clip region, stored as centre and size, into corners: region (10, 0, 300, 200) with
 * offset (0, 50) spans (-140, -50) to (160, 150).
 */
#include "engine/widgets/UIPanel.h"

namespace engine {

vec2 UIPanel::clipMin() const {
    return vec2(m_clipRegion) + m_clipOffset - vec2(m_clipRegion.z, m_clipRegion.w) * 0.5f;
}

vec2 UIPanel::clipMax() const {
    return vec2(m_clipRegion) + m_clipOffset + vec2(m_clipRegion.z, m_clipRegion.w) * 0.5f;
}

void UIPanel::describe(Fields& f) {
    f.add("depth", m_depth).add("alpha", m_alpha).add("clipping", m_clipping);
    f.add("clipRegion", m_clipRegion).add("clipSoftness", m_clipSoftness).add("clipOffset", m_clipOffset);
}

} // namespace engine
