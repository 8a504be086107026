/*
 * Places an object, and optionally sizes its widget, from a container rectangle expressed in the
 * canvas's space. The setters only store values; `apply` reads the container afresh on each call,
 * so changes show at the next one. Without a `UIRoot` above the object it does nothing.
 */
#include "engine/widgets/UIAnchor.h"

#include "engine/widgets/UIRoot.h"

namespace engine {

void UIAnchor::setStretch(UIStretch stretch, vec2 relativeSize, vec2 sizeOffset) {
    m_stretch = stretch;
    m_relativeSize = relativeSize;
    m_sizeOffset = sizeOffset;
}

void UIAnchor::apply() {
    const UIRoot* root = getComponentInParent<UIRoot>();
    if (!root) return;
    const Transform& rootTransform = root->transform();
    // The container's rectangle in the canvas's own space.
    vec2 min{0}, max{0};
    if (const UIWidget* container = m_container.get()) {
        const mat4 toRoot = rootTransform.worldToLocal() * container->transform().localToWorld();
        const vec2 a = vec2(toRoot * vec4(container->localMin(), 0, 1));
        const vec2 b = vec2(toRoot * vec4(container->localMax(), 0, 1));
        // Sorting the corners keeps the size positive when the container is mirrored.
        min = glm::min(a, b);
        max = glm::max(a, b);
    } else {
        // The canvas rectangle is centred on the root's origin: a width of 800 runs from -400 to
        // 400.
        const vec2 half = vec2(root->activeWidth(), root->activeHeight()) * 0.5f;
        min = -half;
        max = half;
    }
    const vec2 size = max - min;
    const vec2 point = min + size * (pivotFraction(m_side) + m_relativeOffset) + m_pixelOffset;

    Transform& t = transform();
    // An anchor on the root's own object must not move the canvas it measures against, but may
    // still stretch a widget there.
    if (&t != &rootTransform) {
        const vec3 local = rootTransform.inverseTransformPoint(t.position());
        // Only when it moved: a move marks everything below as moved, so the canvas redraws.
        if (glm::length(vec2(local) - point) > 1e-4f)
            t.setPosition(rootTransform.transformPoint({point.x, point.y, local.z}));
    }
    if (m_stretch == UIStretch::None) return;
    if (auto* widget = getComponent<UIWidget>()) {
        // The container's size is in canvas units; the widget's own units may be scaled from those.
        const vec2 scale = vec2(t.lossyScale()) / glm::max(vec2(rootTransform.lossyScale()), vec2(1e-6f));
        // Half of an 800-wide container with an offset of -20 is 380 canvas units; a widget scaled
        // by 2 gets 190. The lower bounds prevent division by zero.
        const vec2 stretched = (size * m_relativeSize + m_sizeOffset) / glm::max(scale, vec2(1e-6f));
        // Starts from the present size so that an axis that isn't stretched keeps its own.
        vec2 wanted = widget->size();
        if (m_stretch == UIStretch::Horizontal || m_stretch == UIStretch::Both) wanted.x = stretched.x;
        if (m_stretch == UIStretch::Vertical || m_stretch == UIStretch::Both) wanted.y = stretched.y;
        widget->setSize(wanted);
    }
}

void UIAnchor::describe(Fields& f) {
    f.add("side", m_side).add("relativeOffset", m_relativeOffset).add("pixelOffset", m_pixelOffset);
    f.add("container", m_container).add("stretch", m_stretch).add("relativeSize", m_relativeSize);
    f.add("sizeOffset", m_sizeOffset);
}

} // namespace engine
