/*
 * Turns touch messages into clips, clicks and a cooldown. awake finds the renderer and the
 * animation, start plays the opening clip, and handleTouch picks a clip for each touch through
 * playAnimation, calling the subclass's onButtonRelease for a click. Routines time the cooldown
 * and the delayed destruction. The renderer and animation are optional: without them the button
 * still takes touches and counts clicks.
 */
#include "toolkit/buttons/T3DButton.h"

#include "engine/animation/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "toolkit/buttons/ButtonRenderer.h"

namespace {
constexpr std::string_view TweenIn = "ButtonTweenIn";
constexpr std::string_view Idle = "ButtonIdle";
constexpr std::string_view Press = "ButtonPress";
constexpr std::string_view Release = "ButtonRelease";
constexpr std::string_view ReleaseOutside = "ButtonReleaseOutside";
constexpr std::string_view RollIn = "ButtonRollIn";
constexpr std::string_view RollOut = "ButtonRollOut";
constexpr std::string_view TweenOut = "ButtonTweenOut";
} // namespace

void T3DButton::awake() {
    isCoolingDown = false;
    engine::MeshRenderer* renderer = getComponent<engine::MeshRenderer>();
    if (!renderer) renderer = getComponentInChildren<engine::MeshRenderer>();
    originalRenderer = renderer;
    // Read once; a later setMaterial does not renew it.
    if (renderer) originalTexture = mainTextureOf(*renderer);
    engine::Animation* animation = getComponent<engine::Animation>();
    // The choice is made here once, so assigning outsideAnimationComponent after awake has no
    // effect on this button.
    animationComponent = animation ? engine::Ref<engine::Animation>(animation) : outsideAnimationComponent;
    // Idle is queued behind the tween-in, release and roll-out clips, and looping keeps it going
    // until another clip is played.
    if (engine::Animation* a = animationComponent.get())
        if (engine::AnimationState* idle = a->state(Idle)) idle->setWrapMode(engine::WrapMode::Loop);
}

void T3DButton::start() {
    playAnimation(TweenIn, "", Idle);
}

void T3DButton::describe(engine::Fields& f) {
    f.add("outsideAnimationComponent", outsideAnimationComponent);
    f.operation<&T3DButton::handleTouch>("handleTouch");
    f.operation<&T3DButton::destroy>("destroy");
}

void T3DButton::destroy() {
    startRoutine(destroyCoroutine());
}

engine::Routine T3DButton::destroyCoroutine() {
    // The length is 0 when there is no tween-out clip, and the object then goes after the shortest
    // wait. A clip of 0.5 seconds delays it by that long.
    const float length = playAnimation(TweenOut, "", "");
    co_await engine::seconds(length);
    engine::destroy(&object());
}

engine::Routine T3DButton::activateCooldown() {
    isCoolingDown = true;
    co_await engine::seconds(cooldownTime);
    isCoolingDown = false;
}

// Uses the given length for this one cooldown and leaves cooldownTime as it is.
engine::Routine T3DButton::activateCooldown(float _cooldownDuration) {
    isCoolingDown = true;
    co_await engine::seconds(_cooldownDuration);
    isCoolingDown = false;
}

void T3DButton::setMaterial(std::shared_ptr<engine::Material> _material) {
    if (engine::MeshRenderer* renderer = originalRenderer.get()) renderer->setMaterial(std::move(_material));
}

void T3DButton::stopAnimation() {
    if (engine::Animation* animation = animationComponent.get()) animation->stop();
}

// With "ButtonRollIn" missing and "ButtonPress" as fallback, the press clip plays and its length
// is returned. The queued clip never counts towards the length, and a missing one is skipped.
float T3DButton::playAnimation(std::string_view _animation, std::string_view _fallbackAnimation,
                               std::string_view _queueToAnimation) {
    engine::Animation* animation = animationComponent.get();
    if (!animation) return 0;
    engine::AnimationState* played = animation->state(_animation);
    if (!played && !_fallbackAnimation.empty()) played = animation->state(_fallbackAnimation);
    if (!played) return 0;
    // Copied: the state's name outlives any reshuffle that `play` makes.
    const std::string name = played->name();
    animation->play(name);
    if (!_queueToAnimation.empty() && animation->state(_queueToAnimation))
        animation->playQueued(_queueToAnimation);
    return played->length();
}

void T3DButton::handleTouch(TouchDataObject _touchDataObject) {
    if (isExiting || isCoolingDown || disabledByDrag) return;
    const bool beganHere = _touchDataObject.startedInside;
    switch (_touchDataObject.touchEventType) {
    case TouchEventType::press:
        // Nothing is queued, so idle does not resume while the finger stays down.
        playAnimation(Press, "", "");
        break;
    case TouchEventType::release:
        if (!beganHere) break;
        // Played before onButtonRelease, so a clip that the subclass starts there comes after this
        // one and is not replaced by it.
        playAnimation(Release, "", Idle);
        onButtonRelease();
        startRoutine(activateCooldown());
        break;
    case TouchEventType::releaseOutside:
        if (beganHere) playAnimation(ReleaseOutside, "", Idle);
        break;
    case TouchEventType::rollIn:
        if (beganHere) playAnimation(RollIn, Press, "");
        break;
    case TouchEventType::rollOut:
        // Leaving the button looks like a release when it has no roll-out clip, but neither
        // onButtonRelease nor the cooldown runs.
        if (beganHere) playAnimation(RollOut, Release, Idle);
        break;
    case TouchEventType::move:
        break;
    }
}
