/*
 * Takes the starting scale in awake and the starting time in start, then moves the scale a step
 * per frame in update until x reaches the target. The pause operations are registered by name and
 * only switch a flag that update checks.
 */
#include "toolkit/motion/ScaleToSize.h"

#include "engine/base/Time.h"

#include <algorithm>

void ScaleToSize::describe(engine::Fields& f) {
    f.add("spriteObject", spriteObject)
        .add("scaleTime", scaleTime)
        .add("targetScale", targetScale)
        .add("startScaleAfter", startScaleAfter);
    f.operation<&ScaleToSize::OnPauseGame>("OnPauseGame");
    f.operation<&ScaleToSize::OnResumeGame>("OnResumeGame");
}

void ScaleToSize::awake() {
    if (engine::Object* sprite = spriteObject.get()) originalScale = sprite->transform().localScale();
    // A starting scale of 1 with a scaleTime of 2 gives 0.5 per second, so shrinking to 0.5 takes
    // 1 second. scaleTime must not be 0.
    sizeStep = originalScale / scaleTime;
    scaleBigger = targetScale > 1;
}

void ScaleToSize::start() {
    startTime = engine::Time::time() + startScaleAfter;
}

void ScaleToSize::update() {
    engine::Object* sprite = spriteObject.get();
    if (!sprite || paused || engine::Time::time() < startTime) return;
    // A frame of 1 second counts as 0.3, so a hitch cannot throw the scale far past its target.
    const engine::vec3 step = sizeStep * std::clamp(engine::Time::deltaTime(), 0.0f, LongestStep);
    const engine::vec3 scale = sprite->transform().localScale();
    if (scaleBigger) {
        if (targetScale > scale.x) sprite->transform().setLocalScale(scale + step);
    } else if (targetScale < scale.x) {
        sprite->transform().setLocalScale(scale - step);
    }
}

void ScaleToSize::OnPauseGame() {
    paused = true;
    // Only this frame's time: a pause during the delay postpones the start by one frame.
    startTime += engine::Time::deltaTime();
}

void ScaleToSize::OnResumeGame() {
    paused = false;
}
