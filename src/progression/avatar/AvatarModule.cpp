/*
 * Makes the menu avatar from its template and drives his clips from game events. Event handlers
 * start routines that walk him in or out, and update() picks idle clips in between. The two sides
 * share idle, updating and nextIdleAnimationTime: a routine or a fanfare sets when idling may
 * begin, and idleStep takes over from that moment. Routines pause at their waits while other
 * events arrive, so the handlers that start a walk stop the running routines first.
 */
#include "progression/avatar/AvatarModule.h"

#include "core/controller/Kelvane.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "toolkit/facade3d/T3D.h"
#include "ui/menu/MainMenuView.h"

#include <glm/gtc/quaternion.hpp>

using namespace engine;

namespace {

// Clips that play once whatever their files say; the tutorial loop swings to and fro.
constexpr std::array<std::string_view, 14> PlayOnce{
    "menuTransitionIn",     "menuTransitionOut",  "menuEnterWelcome",   "menuIdleSpecial1",
    "menuIdleSpecial2",     "menuBoostSelected",  "menuNoCoins",        "menuScoring",
    "menuFanfareHighscore", "menuFanfareNormal1", "menuFanfareNormal2", "menuFanfareNormal3",
    "menuFanfareNormal4",   "menuFanfareRich"};

constexpr float WelcomeLead = 0.4f;      // seconds the first idle pick overlaps the welcome
constexpr float TransitionInLead = 0.1f; // seconds the walk-in is cut short
constexpr float FanfareCrossfade = 0.3f; // seconds
constexpr float RichCrossfade = 0.2f;    // seconds
constexpr float AfterFanfareCrossfade = 0.5f;
constexpr float HighlightShare = 0.67f; // of the fanfare clip
constexpr vec3 InGameScale{0.5f};

} // namespace

void AvatarModule::placeInMenu() {
    Transform* spawn = MainMenuView::getAvatarParentTransform();
    // Nothing happens once he hangs under the spawn point, so this can be called again at each
    // menu entry.
    if (!avatar || !spawn || avatar->transform().parent() == spawn) return;
    // The spawn point lies on the menu canvas: the avatar joins the canvas's layer, so the
    // canvas's camera draws it in front of the board (models and widgets share its depth test).
    const vec3 scale = avatar->transform().localScale();
    avatar->transform().setParent(spawn, false);
    avatar->transform().setLocalPosition(vec3(0));
    avatar->transform().setLocalRotation(quat{1, 0, 0, 0});
    avatar->transform().setLocalScale(scale);
    avatar->setLayerRecursively(spawn->object().layer());
    // The world position is noted after the move; transitionToMenu uses it to bring him back from
    // inGamePosition.
    inMenuPosition = avatar->transform().position();
}

Animation* AvatarModule::clips() const {
    return avatar ? avatar->getComponent<Animation>() : nullptr;
}

float AvatarModule::clipLength(std::string_view _animation) const {
    Animation* animation = clips();
    AnimationState* state = animation ? animation->state(_animation) : nullptr;
    // A missing clip counts as 0 seconds, so routines that wait for it go straight on.
    return state ? state->length() : 0;
}

void AvatarModule::awake() {
    Object* made = T3D::instantiateRaw("Avatar");
    if (!made) {
        // Without its template the module stays registered but does nothing: every step below
        // asks for the avatar first.
        log::warning("no menu avatar template: the menu shows no avatar");
        return;
    }
    avatar = made;
    // The resting gaze is kept in screen coordinates, because that is what LookAt takes.
    if (Camera* camera = Kelvane::uiCamera()) {
        const vec3 rest = camera->viewportToWorldPoint({0.5f, 0.8f, 0});
        restLookPosition = vec2(camera->worldToScreenPoint(rest));
    }
    avatarHead = made->find("Armature/Bust/Head");
    // Must be read before the scale is set to zero below; otherwise transitionToMenu would restore
    // zero and he would stay unseen.
    originalScale = made->transform().localScale(); // the template's: the canvas's units
    // Stands in for the spawn point: if the canvas is not there yet, placeInMenu leaves him at
    // this position.
    made->transform().setPosition(inMenuPosition);
    placeInMenu();
    made->transform().setLocalScale(vec3(0)); // unseen until the first walk-in
    if (Animation* animation = clips()) {
        for (std::string_view name : PlayOnce)
            if (AnimationState* state = animation->state(name)) state->setWrapMode(WrapMode::Once);
        if (AnimationState* state = animation->state("menuTutorialLoop"))
            state->setWrapMode(WrapMode::PingPong);
    }
}

void AvatarModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::EnterMenu:
    case PEvent::CloseRewardLottery:
        updating = true;
        showAvatar();
        // A transitionToGame still waiting would otherwise finish later and deactivate him in the
        // middle of the menu.
        stopRoutines();
        // The routine gets its own copy of the flag, so clearing it on the next line does not
        // affect this walk-in, only later ones.
        startRoutine(transitionToMenu(prepareFanfare));
        prepareFanfare = false;
        break;
    case PEvent::ExitMenu:
    case PEvent::OpenCoinGuyAdvert:
        updating = false;
        // Stops a walk-in that is still under way, which would go on to put him back at menu size
        // and position.
        stopRoutines();
        startRoutine(transitionToGame());
        break;
    case PEvent::EnterShop:
    case PEvent::StartGame:
    case PEvent::Resume:
        updating = false;
        hideAvatar();
        break;
    case PEvent::ExitGame:
        updating = true;
        showAvatar();
        break;
    case PEvent::Pause:
        updating = true;
        showAvatar();
        crossFadeAnimation("menuPauseLoop", 3);
        break;
    case PEvent::StartCountdown:
        startRoutine(countdown());
        break;
    case PEvent::StartUpdatingScores:
        crossFadeAnimation("menuScoring", 0.1f);
        break;
    case PEvent::PrepareFanfare:
        // Only remembered here; the next menu entry hands it to transitionToMenu, which then holds
        // back idling.
        prepareFanfare = true;
        break;
    case PEvent::Fanfare:
        if (const auto* level = thisEvent.payload<IntPEventObject>()) fanfare(level->m_int);
        break;
    case PEvent::DiscButtonPress:
        stopRoutines();
        // With idle off, idleStep picks nothing that would replace the held pose.
        idle = false;
        crossFadeAnimation("menuTapHoldLoop", 0.6f);
        break;
    // Let go on him or beside him, Rufus goes back to idling; a release on him alone would
    // otherwise leave him in the held pose for good.
    case PEvent::DiscButtonRelease:
    case PEvent::DiscButtonReleaseOutside:
        idle = true;
        crossFadeAnimation("menuIdleLoop1", 0.2f);
        break;
    case PEvent::ResetApplication:
        stopRoutines();
        startRoutine(transitionToSplash());
        break;
    default:
        break;
    }
}

void AvatarModule::showAvatar() {
    if (avatar && !avatar->activeSelf()) avatar->setActive(true);
}

void AvatarModule::hideAvatar() {
    // If he is hidden already, running routines are left alone; they are stopped only when this
    // call is what hides him.
    if (!avatar || !avatar->activeSelf()) return;
    avatar->setActive(false);
    stopRoutines();
}

void AvatarModule::crossFadeAnimation(std::string_view _animation, float _fadeLength) {
    Animation* animation = clips();
    // An unknown clip is neither played nor announced, so listeners hear only of clips he has.
    if (!animation || !animation->state(_animation)) return;
    animation->crossFade(_animation, _fadeLength);
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::AvatarAnimation, std::string(_animation)});
}

void AvatarModule::playAnimation(std::string_view _animation) {
    Animation* animation = clips();
    if (!animation || !animation->state(_animation)) return;
    // Back to the first frame, so that a clip that has just played, as in replayAfter, starts
    // over.
    animation->rewind(_animation);
    animation->play(_animation);
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::AvatarAnimation, std::string(_animation)});
}

void AvatarModule::crossFadeQueuedAnimation(std::string_view _animation, float _fadeLength, int _queueMode) {
    Animation* animation = clips();
    if (!animation || !animation->state(_animation)) return;
    animation->crossFadeQueued(_animation, _fadeLength,
                               _queueMode == 0 ? QueueMode::CompleteOthers : QueueMode::PlayNow);
    // Sent when the clip is queued, which with mode 0 can be well before it starts.
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::AvatarAnimation, std::string(_animation)});
}

Routine AvatarModule::transitionToMenu(bool transitionToFanfare) {
    // On the first entry he is still at zero scale from awake(), so this walk-out goes unseen.
    crossFadeAnimation("menuTransitionOut", 0.1f);
    co_await seconds(clipLength("menuTransitionOut"));
    placeInMenu(); // the canvas may have come after the avatar
    if (avatar) {
        avatar->transform().setPosition(inMenuPosition);
        avatar->transform().setLocalScale(originalScale);
    }
    playAnimation("menuTransitionIn");
    // A walk-in of 1 second is waited on for 0.9; the max keeps a missing or very short clip from
    // giving a negative wait.
    co_await seconds(std::max(clipLength("menuTransitionIn") - TransitionInLead, 0.0f));
    if (transitionToFanfare) {
        // Holds idleStep back until the Fanfare event arrives, where fanfare() turns idle on
        // again.
        idle = false;
        currentIdleAnimation.clear();
        crossFadeAnimation("menuIdleLoop1", 0.1f);
    } else {
        playAnimation("menuEnterWelcome");
        idle = true;
        // With a welcome of 2 seconds started at time 10, the first idle pick comes at 11.6, while
        // the welcome is still ending.
        nextIdleAnimationTime = Time::time() + clipLength("menuEnterWelcome") - WelcomeLead;
    }
}

Routine AvatarModule::transitionToGame() {
    crossFadeAnimation("menuTransitionOut", 0.1f);
    co_await seconds(clipLength("menuTransitionOut"));
    // Asked again after the wait, since he may have gone in the meantime.
    if (!avatar) co_return;
    avatar->transform().setPosition(inGamePosition);
    avatar->transform().setLocalScale(InGameScale);
    // Set directly and not through hideAvatar(), which would call stopRoutines() from inside this
    // running routine.
    avatar->setActive(false);
}

Routine AvatarModule::transitionToSplash() {
    crossFadeAnimation("menuTransitionOut", 0.1f);
    co_await seconds(clipLength("menuTransitionOut"));
    // Hidden by scale and left active; the next transitionToMenu gives him his size back.
    if (avatar) avatar->transform().setLocalScale(vec3(0));
    idle = false;
}

Routine AvatarModule::countdown() {
    const float length = clipLength("menuCountdown");
    if (length <= 0) co_return;
    crossFadeAnimation("menuCountdown", 0.4f);
    co_await seconds(length);
    playAnimation("gameIdleLoop1");
    LookAt(restLookPosition);
}

// The clip name is taken by value: the routine outlives the call in idleStep, and a reference to
// the local string there would dangle after the wait.
Routine AvatarModule::replayAfter(float delay, std::string clip) {
    co_await seconds(delay);
    playAnimation(clip);
}

void AvatarModule::fanfare(int level) {
    const std::string normal = "menuFanfareNormal" + std::to_string(Random::range(1, 4));
    // Restarts the count, so a special idle clip does not follow soon after a fanfare.
    idleSpecialCounter = 0;
    std::string clip = normal;
    float fade = FanfareCrossfade;
    if (level == 3) {
        clip = "menuFanfareRich";
        fade = RichCrossfade;
    } else if (level == 5) {
        clip = "menuFanfareHighscore";
    }
    crossFadeAnimation(clip, fade);
    const float length = clipLength(clip);
    nextIdleAnimationCrossfade = AfterFanfareCrossfade;
    // For a 3 second clip started at time 20, the highlight comes at 22.01, the next idle pick at
    // 22.5 and FanfareOver at 23. A missing clip has length 0, and both events are still sent,
    // without delay.
    nextIdleAnimationTime = Time::time() + length - AfterFanfareCrossfade;
    dispatchDelayedEvent(HighlightShare * length, PEventObject{PEvent::FanfareHighlight});
    dispatchDelayedEvent(length, PEventObject{PEvent::FanfareOver});
    idle = true;
}

void AvatarModule::update() {
    if (!updating) return;
    idleStep();
}

void AvatarModule::idleStep() {
    if (Kelvane* controller = Kelvane::instance())
        if (controller->state() == KelvaneState::Game || controller->state() == KelvaneState::Shop) return;
    if (!idle) {
        // Forgetting the last clip makes the first pick after a break a crossfade and not a
        // delayed replay.
        currentIdleAnimation.clear();
        return;
    }
    if (Time::time() < nextIdleAnimationTime) return;
    std::string clip(idleAnimations[Random::range(0, static_cast<int>(idleAnimations.size()))]);
    // Counts picks and not seconds. If SpecialEvery were 5, four ordinary picks would be followed
    // by one special, which replaces the loop drawn above.
    if (++idleSpecialCounter >= SpecialEvery) {
        clip = idleSpecialAnimations[Random::range(0, static_cast<int>(idleSpecialAnimations.size()))];
        idleSpecialCounter = 0;
    }
    if (clip == currentIdleAnimation) {
        // A clip cannot fade into itself, so it is replayed once it has ended. With a 4 second
        // clip and a fade of 0.4, the pick comes at 3.6 and the replay runs from 4.0 to 8.0; the
        // next pick falls at 7.6, again 0.4 before the end.
        startRoutine(replayAfter(nextIdleAnimationCrossfade, clip));
        nextIdleAnimationTime = Time::time() + clipLength(clip);
    } else {
        crossFadeAnimation(clip, nextIdleAnimationCrossfade);
        // A different clip starts at once, so the fade is taken off its length: picked at 3.6 with
        // 4 seconds to run, it ends at 7.6 and the next pick comes at 7.2.
        nextIdleAnimationTime = Time::time() + clipLength(clip) - nextIdleAnimationCrossfade;
    }
    // The longer fade set by fanfare() serves for one pick only.
    nextIdleAnimationCrossfade = 0.4f;
    currentIdleAnimation = clip;
}

void AvatarModule::LookAt(vec2 _touchPosition) {
    if (!avatarHead) return;
    Camera* camera = Kelvane::uiCamera();
    if (!camera) return;
    const vec3 p = camera->screenToWorldPoint(vec3(_touchPosition, defaultLookPosition.z));
    Transform& head = avatarHead->transform();
    // Both axes are mirrored: a point at x 100, y 700 gives a target at x -100, y -200.
    const vec3 target{-p.x, -(p.y - 500), head.position().z + 400};
    const quat identity{1, 0, 0, 0};
    // The first call starts from the head's present rotation, so the turn does not begin with a
    // jump from an unset value.
    if (prevRotation == identity || prevRotation == quat{0, 0, 0, 0}) prevRotation = head.rotation();
    const vec3 along = target - head.position();
    // A direction this short cannot be normalized; dividing by a length near zero would spoil the
    // rotation.
    if (glm::length(along) < 1e-4f) return;
    const quat goal = glm::quatLookAtLH(glm::normalize(along), vec3(1, 0, 0));
    // The share turned grows with frame time. At a lookSpeed of 5, a frame of 0.016 seconds turns
    // 0.08 of the way; a stall of 0.5 would give 2.5 and overshoot, hence the limit of 1.
    prevRotation = glm::slerp(prevRotation, goal, std::min(Time::deltaTime() * lookSpeed, 1.0f));
    head.setRotation(prevRotation);
}

vec3 AvatarModule::convertTouchToWorld(vec3 position) const {
    Camera* camera = Kelvane::uiCamera();
    if (!camera || !avatar) return position;
    // Measured from the corner at full width and height. On a screen 1000 wide with a scale factor
    // of 0.5, a point at 800 gives -100, which puts the result 100 to the positive side of the
    // avatar's x.
    const vec3 screen = camera->worldToScreenPoint(position) - vec3(Screen::width(), Screen::height(), 0);
    const vec3 a = avatar->transform().position();
    const vec3 s = screen * Kelvane::screenInverseScaleFactor();
    return {a.x - s.x, a.y - s.y, defaultLookPosition.z};
}

vec3 AvatarModule::convertKelvaneToWorld(vec3 position) const {
    Camera* camera = Kelvane::uiCamera();
    // Without a camera or an avatar the position comes back unchanged, still in the caller's
    // coordinates.
    if (!camera || !avatar) return position;
    const vec3 screen =
        camera->worldToScreenPoint(position) - vec3(Screen::width() * 0.5f, Screen::height() * 0.5f, 0);
    const vec3 a = avatar->transform().position();
    // Measured from the middle of the screen, so a point there lands on the avatar's own x and y.
    // At 800 of 1000 with a factor of 0.5, the result lies 150 below his x; the depth is fixed
    // whatever the input.
    const vec3 s = screen * Kelvane::screenInverseScaleFactor();
    return {a.x - s.x, a.y - s.y, defaultLookPosition.z};
}
