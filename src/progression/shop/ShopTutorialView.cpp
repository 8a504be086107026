#include "progression/shop/ShopTutorialView.h"

#include "engine/widgets/UILabel.h"
#include "engine/widgets/UITweens.h"

void ShopTutorialView::awake() {
    instance = this;
}

void ShopTutorialView::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void ShopTutorialView::show() {
    if (ShopTutorialView* view = instance.get()) view->showView();
}

void ShopTutorialView::hide() {
    if (ShopTutorialView* view = instance.get()) view->hideView();
}

void ShopTutorialView::showView() {
    object().setActive(true);
    stopRoutines();
    startRoutine(tweenCoroutine(ShowSeconds));
}

void ShopTutorialView::hideView() {
    object().setActive(false);
    // Stopped rather than destroyed: the next `begin` on the label takes the same component up.
    if (engine::UITweenAlpha* tween = alphaTween.get()) tween->setEnabled(false);
    if (engine::UITweenPosition* tween = positionTween.get()) tween->setEnabled(false);
    alphaTween = nullptr;
    positionTween = nullptr;
    stopRoutines();
    // A run cut short leaves the label wherever it was; the next starts from its place again.
    if (engine::UILabel* l = label.get(); l && m_restingPosition)
        l->transform().setLocalPosition(*m_restingPosition);
}

engine::Routine ShopTutorialView::tweenCoroutine(float _showTextDuration) {
    engine::UILabel* l = label.get();
    if (!l) co_return;
    engine::Object& text = l->object();
    if (!m_restingPosition) m_restingPosition = text.transform().localPosition();
    const engine::vec3 rest = *m_restingPosition;
    l->setAlpha(0);
    alphaTween = engine::UITweenAlpha::begin(text, InSeconds, 1);
    text.transform().setLocalPosition(rest - engine::vec3(0, RiseFrom, 0));
    positionTween = engine::UITweenPosition::begin(text, InSeconds, rest);
    co_await engine::seconds(_showTextDuration);
    // `begin` replaces whatever runs on the label.
    alphaTween = engine::UITweenAlpha::begin(text, FadeOutSeconds, 0);
    positionTween = engine::UITweenPosition::begin(text, MoveOutSeconds, rest + engine::vec3(0, RiseTo, 0));
    co_await engine::seconds(MoveOutSeconds);
    hideView();
}

void ShopTutorialView::describe(engine::Fields& f) {
    f.add("label", label);
}
