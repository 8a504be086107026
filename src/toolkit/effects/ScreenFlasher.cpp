/*
 * Tweens the alpha of the full-screen widget from 0 towards 1 through a curve and schedules `hide`
 * for the moment the tween's time is up.
 */
#include "toolkit/effects/ScreenFlasher.h"

#include "engine/render/MeshRenderer.h"
#include "toolkit/effects/ScreenWidget.h"
#include "toolkit/effects/VarnoCurves.h"

void ScreenFlasher::flashColor(engine::Color _color) {
    if (ScreenFlasher* flasher = instance.get()) flasher->flash(_color);
}

void ScreenFlasher::awake() {
    instance = this;
}

void ScreenFlasher::onDestroy() {
    if (instance.get() == this) instance.reset();
}

void ScreenFlasher::describe(engine::Fields& f) {
    f.add("flashCanvas", flashCanvas);
    // `flash` invokes `hide` by this name, so the two strings must agree.
    f.operation<&ScreenFlasher::hide>("hide");
}

void ScreenFlasher::flash(engine::Color _color) {
    engine::MeshRenderer* canvas = flashCanvas.get();
    // Set before the tween is made, which reads its start colour back from the canvas.
    setWidgetColor(canvas, {_color.r, _color.g, _color.b, 0});
    setWidgetEnabled(canvas, true);
    // Looked up once and kept; a failed lookup is tried again at the next flash.
    if (!cachedAnimationCurve)
        cachedAnimationCurve = VarnoCurves::getCurve(VarnoCurves::VarnoCurve::punchCurve);
    engine::TweenSettings settings;
    settings.ease = engine::Easing(cachedAnimationCurve);
    engine::Tween::value(
        object(), widgetColor(canvas), engine::Color{_color.r, _color.g, _color.b, 1}, FlashSeconds,
        [this](engine::Color c) { setWidgetColor(flashCanvas.get(), c); }, settings);
    invoke("hide", FlashSeconds);
}

void ScreenFlasher::hide() {
    if (currentTween.active()) currentTween.stop();
    currentTween = {};
    setWidgetEnabled(flashCanvas.get(), false);
}
