/*
 * Drives four border widgets from one tweened colour. A flash enables them and starts a tween that
 * writes `color`, `update` copies `color` to the widgets while the tween is active, and stopping
 * ends the tween and disables them. The static calls reach the instance that `awake` published.
 */
#include "toolkit/effects/ScreenBorderFlasher.h"

#include "engine/render/MeshRenderer.h"
#include "toolkit/effects/ScreenWidget.h"

template <class F> void ScreenBorderFlasher::eachBorder(F&& f) {
    for (const engine::Ref<engine::MeshRenderer>* border : {&border1, &border2, &border3, &border4})
        f(border->get());
}

void ScreenBorderFlasher::flashColor(engine::Color _color) {
    if (ScreenBorderFlasher* flasher = instance.get()) flasher->flashWithColor(_color);
}

void ScreenBorderFlasher::stop() {
    if (ScreenBorderFlasher* flasher = instance.get()) flasher->stopFlashing();
}

void ScreenBorderFlasher::awake() {
    instance = this;
}

void ScreenBorderFlasher::onDestroy() {
    // A newer instance may have taken the place; it must stay published.
    if (instance.get() == this) instance.reset();
}

void ScreenBorderFlasher::describe(engine::Fields& f) {
    f.add("border1", border1).add("border2", border2).add("border3", border3).add("border4", border4);
    f.add("color", color);
}

void ScreenBorderFlasher::flashWithColor(engine::Color _color) {
    // Two tweens would both write `color`, so the running one ends first.
    if (currentTween.active()) currentTween.stop();
    currentTween = {};
    eachBorder([&](engine::MeshRenderer* border) {
        // Gives the borders the new hue at 0.2 opacity before they show, ahead of the next
        // `update`.
        setWidgetColor(border, {_color.r, _color.g, _color.b, animationMinOpacity});
        setWidgetEnabled(border, true);
    });
    engine::TweenSettings settings;
    settings.loops = engine::TweenSettings::Forever;
    settings.loop = engine::Loop::Restart;
    currentTween = engine::Tween::value(
        object(), color, engine::Color{_color.r, _color.g, _color.b, animationMaxOpacity}, PulseSeconds,
        [this](engine::Color c) { color = c; }, settings);
}

void ScreenBorderFlasher::update() {
    if (!currentTween.active()) return;
    eachBorder([&](engine::MeshRenderer* border) { setWidgetColor(border, color); });
}

void ScreenBorderFlasher::stopFlashing() {
    if (currentTween.active()) currentTween.stop();
    currentTween = {};
    eachBorder([](engine::MeshRenderer* border) { setWidgetEnabled(border, false); });
}
