/*
 * Applies the factor of a UITween to the colour, alpha, scale or position of the object it sits
 * on. Each begin() reads the present value as the start and reuses or adds the tween through
 * prepareBetween(); later steps reach apply(), which mixes `from` and `to`. Colour and alpha go to
 * the first target found, in the same order for reading and writing, so a tween starts from the
 * value it is about to change.
 */
#include "engine/widgets/UITweens.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIWidget.h"

namespace engine {

// ---- colour -------------------------------------------------------------------------------------

Color UITweenColor::currentColor(const Object& object) {
    if (const auto* widget = object.getComponent<UIWidget>()) return widget->color();
    if (auto* renderer = object.getComponent<MeshRenderer>()) {
        // The renderer's own material wins over the shared one; with neither, or with no renderer,
        // the colour is opaque white.
        if (renderer->hasOwnMaterial()) return renderer->material().color();
        if (const auto& shared = renderer->sharedMaterial()) return shared->color();
    }
    return Color{1};
}

UITweenColor* UITweenColor::begin(Object& object, float duration, Color to) {
    const Color now = currentColor(object);
    auto* tween = prepareBetween<UITweenColor>(object, duration, now, to);
    // Set here so that m_value already holds the present colour before the first apply().
    tween->m_value = now;
    return tween;
}

void UITweenColor::apply(float factor) {
    // glm::mix does not clamp, so an overshooting factor passes the target: 1.2 between 0 and 1
    // gives 1.2.
    m_value = glm::mix(from, to, factor);
    if (auto* widget = getComponent<UIWidget>()) {
        widget->setColor(m_value);
    } else if (auto* renderer = getComponent<MeshRenderer>()) {
        renderer->material().setColor(m_value);
    }
}

void UITweenColor::describe(Fields& f) {
    UITween::describe(f);
    f.add("from", from).add("to", to);
}

// ---- alpha --------------------------------------------------------------------------------------

float UITweenAlpha::currentAlpha(const Object& object) {
    if (const auto* widget = object.getComponent<UIWidget>()) return widget->alpha();
    if (const auto* panel = object.getComponent<UIPanel>()) return panel->alpha();
    return UITweenColor::currentColor(object).a;
}

UITweenAlpha* UITweenAlpha::begin(Object& object, float duration, float to) {
    const float now = currentAlpha(object);
    auto* tween = prepareBetween<UITweenAlpha>(object, duration, now, to);
    tween->m_value = now;
    return tween;
}

void UITweenAlpha::apply(float factor) {
    m_value = glm::mix(from, to, factor);
    if (auto* widget = getComponent<UIWidget>()) {
        widget->setAlpha(m_value);
    } else if (auto* panel = getComponent<UIPanel>()) {
        panel->setAlpha(m_value);
    } else if (auto* renderer = getComponent<MeshRenderer>()) {
        // The colour is read afresh and only its alpha replaced, so changes made to the other
        // channels meanwhile survive.
        Color c = renderer->material().color();
        c.a = m_value;
        renderer->material().setColor(c);
    }
}

void UITweenAlpha::describe(Fields& f) {
    UITween::describe(f);
    f.add("from", from).add("to", to);
}

// ---- scale --------------------------------------------------------------------------------------

UITweenScale* UITweenScale::begin(Object& object, float duration, vec3 to) {
    const vec3 now = object.transform().localScale();
    auto* tween = prepareBetween<UITweenScale>(object, duration, now, to);
    return tween;
}

void UITweenScale::apply(float factor) {
    transform().setLocalScale(glm::mix(from, to, factor));
}

void UITweenScale::describe(Fields& f) {
    UITween::describe(f);
    f.add("from", from).add("to", to);
}

// ---- position -----------------------------------------------------------------------------------

UITweenPosition* UITweenPosition::begin(Object& object, float duration, vec3 to, bool worldSpace) {
    // The start must be read in the same space that apply() writes, or the object would jump on
    // the first step.
    const vec3 now = worldSpace ? object.transform().position() : object.transform().localPosition();
    auto* tween = prepareBetween<UITweenPosition>(object, duration, now, to);
    // Set at each start, because a reused tween may still hold the other space from its last run.
    tween->worldSpace = worldSpace;
    return tween;
}

void UITweenPosition::apply(float factor) {
    const vec3 p = glm::mix(from, to, factor);
    if (worldSpace) {
        transform().setPosition(p);
    } else {
        transform().setLocalPosition(p);
    }
}

void UITweenPosition::describe(Fields& f) {
    UITween::describe(f);
    f.add("from", from).add("to", to).add("worldSpace", worldSpace);
}

} // namespace engine
