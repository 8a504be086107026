/*
 * Turns text events into tweened strings on the 2D layer, by two paths. Effect texts go from
 * handleEvent into the queue, and update takes one out when the interval has passed and hands it
 * to tweenText. Score texts skip the queue: tweenTextWorldPos asks passesGates and projects the
 * world point onto the layer at once. The module's start has to come before the first score text,
 * because it prepares the distance that the gates compare with.
 */
#include "ui/effecttexts/EffectTextModule.h"

#include "core/controller/Kelvane.h"
#include "core/device/TheDevice.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "round/camera/GameCamera.h"
#include "toolkit/facade2d/T2D.h"

#include <glm/gtx/norm.hpp>

namespace {

constexpr float PeakScale = 1.3f;
constexpr float PopSeconds = 0.1f;
constexpr float BouncePopSeconds = 0.4f;
constexpr float RiseSeconds = 0.4f;
constexpr float BounceRise = 90;
constexpr float ShrinkSeconds = 0.1f;
constexpr float ShrinkDelay = 0.4f;
constexpr float BounceShrinkDelay = 0.5f;
constexpr float ScoreHoldSeconds = 0.3f;
constexpr int LowTierTextsPerFrame = 2;

} // namespace

void EffectTextModule::start() {
    // Squared once, so that passesGates can compare squared distances without a root. This must
    // run a single time: a distance of 3 becomes 9 here, and a second run would make it 81.
    minSqrDist *= minSqrDist;
    textQueue.clear();
    if (TheDevice::performanceTier() == 1) {
        minimumIntervalAtWorld = -1;
        // Two beyond the first, so a low-tier device shows at most three score texts in a frame.
        maxTextPerFrame = LowTierTextsPerFrame;
    }
}

void EffectTextModule::handleEvent(const PEventObject& thisEvent) {
    switch (thisEvent.m_event) {
    case PEvent::ExitGame:
    case PEvent::GameOver:
    case PEvent::CancelEffectTexts:
        textQueue.clear(); // what is on screen finishes its animation
        break;
    case PEvent::EffectText:
        if (const auto* text = thisEvent.payload<EffectTextPEventObject>()) enqueue(*text);
        break;
    case PEvent::ScoreText:
        if (const auto* text = thisEvent.payload<ScoreTextPEventObject>())
            tweenTextWorldPos(text->position, text->message, text->fontColor, text->fontSize, text->xAlign,
                              text->yAlign);
        break;
    default:
        break;
    }
}

void EffectTextModule::enqueue(const EffectTextPEventObject& text) {
    if (text.queuePriority <= 1) {
        textQueue.push_back(text);
        return;
    }
    // The queue is rebuilt from at most two texts. With priorities 1, 3, 2, 4 waiting and a new 2,
    // the scan passes over the 1, keeps the 3 and stops; the queue becomes 3, 2, and the waiting 4
    // is dropped with the rest.
    std::deque<EffectTextPEventObject> kept;
    for (const EffectTextPEventObject& waiting : textQueue) {
        if (waiting.queuePriority > text.queuePriority) {
            kept.push_back(waiting);
            break;
        }
    }
    kept.push_back(text);
    textQueue = std::move(kept);
}

void EffectTextModule::update() {
    // Real time: the queue keeps running while the game is paused or slowed.
    const float now = engine::Time::unscaledTime();
    if (now < nextTextTime || textQueue.empty()) return;
    // Moved out before pop_front, which destroys the element it lay in.
    const EffectTextPEventObject text = std::move(textQueue.front());
    textQueue.pop_front();
    // Counted from the moment of showing, not from when the text was due, so a long frame is not
    // followed by a burst of late texts.
    nextTextTime = now + minimumInterval;
    tweenText(text.message, text.fontColor, text.fontSize, screenPosition, text.xAlign, text.yAlign,
              text.style);
}

void EffectTextModule::tweenText(std::string_view _text, FontColor _fontColor, float _fontSize,
                                 engine::vec3 _positionInitial, FAlign _xAlign, FAlign _yAlign,
                                 EffectTextStyle _style) {
    FontEngine* fontEngine = T2D::fontEngine();
    if (!fontEngine) return;
    const int id = fontEngine->createString(_text, _positionInitial, _fontSize, _xAlign, _yAlign, _fontColor);
    if (id < 0) return; // the sprite pool is full: this text is skipped
    const bool bounce = _style == EffectTextStyle::Bounce;
    SpriteEngine& sprites = fontEngine->spriteEngine();
    // From the default screen position (0, 100, 0) a text rises to (5, 140, 0), or with Bounce to
    // (5, 190, 0). The whole animation lasts 0.5 s, or 0.6 s with Bounce: the shrink's delay plus
    // its 0.1 s.
    const engine::vec3 risen =
        _positionInitial +
        engine::vec3{positionTweenXMinDefault, bounce ? BounceRise : positionTweenYMinDefault, 0};
    // Added in this order: a later tween of the scale wins while both run, so the pop-in shows
    // first and the shrink holds 1.3 until its delay is over.
    sprites.addTweenToSprite(id, TweenProperty::child_and_local_scale, TweenStyle::linear,
                             engine::vec3(PeakScale), engine::vec3(0), ShrinkSeconds,
                             bounce ? BounceShrinkDelay : ShrinkDelay, true);
    sprites.addTweenToSprite(id, TweenProperty::position, TweenStyle::linear, _positionInitial, risen,
                             RiseSeconds, 0);
    sprites.addTweenToSprite(id, TweenProperty::child_and_local_scale, TweenStyle::out_elastic,
                             engine::vec3(0), engine::vec3(PeakScale), bounce ? BouncePopSeconds : PopSeconds,
                             0);
}

engine::Camera* EffectTextModule::worldCamera() {
    if (GameCamera::cam) return GameCamera::cam;
    if (!engine::World::exists()) return nullptr;
    engine::Object* game = engine::World::current().find("GameCamera");
    return game ? game->getComponent<engine::Camera>() : nullptr;
}

// The gates are asked in the order interval, frame count, distance, and each records its own pass
// at once. A text refused for its distance has therefore already used up the interval and a place
// in the frame. Changing the order changes which texts get through.
bool EffectTextModule::passesGates(engine::vec3 worldPos) {
    if (minimumIntervalAtWorld >= 0) {
        // Game time, unlike the queue's real time, so this interval stretches when the game is
        // slowed.
        if (engine::Time::time() <= nextTextAtWorldTime) return false;
        nextTextAtWorldTime = engine::Time::time() + minimumIntervalAtWorld;
    }
    if (maxTextPerFrame > 0) {
        const int64_t frame = engine::Time::frameCount();
        if (frame == currentFrame) {
            // With a limit of 4 the first text of a frame sets the count to 0, the next four raise
            // it to 4, and the sixth is refused.
            if (spawnedAtCurrentFrame >= maxTextPerFrame) return false;
            ++spawnedAtCurrentFrame;
        } else {
            currentFrame = frame;
            spawnedAtCurrentFrame = 0; // the frame's first text is not counted
        }
    }
    if (minSqrDist > 0) {
        // Measured from the last text that passed this gate; refused ones do not move the point.
        // With a minimum of 1, a text 0.5 away gives 0.25 and is refused, while one exactly 1 away
        // passes.
        if (glm::distance2(lastSpawnPos, worldPos) < minSqrDist) return false;
        lastSpawnPos = worldPos;
    }
    return true;
}

bool EffectTextModule::tweenTextWorldPos(engine::vec3 worldPos, std::string_view _text, FontColor _fontColor,
                                         float _fontSize, FAlign _xAlign, FAlign _yAlign) {
    if (!passesGates(worldPos)) return false;
    engine::Camera* world = worldCamera();
    engine::Camera* layer = Kelvane::uiCamera();
    FontEngine* fontEngine = T2D::fontEngine();
    // From here on the answer is true even when nothing can be drawn, because it tells only
    // whether the gates let the text through.
    if (!world || !layer || !fontEngine) return true;
    const engine::vec3 onScreen = world->worldToScreenPoint(worldPos);
    if (onScreen.z <= 0) return true; // behind the camera: nothing to show it over
    engine::vec3 at = layer->screenToWorldPoint(onScreen);
    at.z = 0; // on the text layer's plane, with the other strings
    const int id = fontEngine->createString(_text, at, _fontSize, _xAlign, _yAlign, _fontColor);
    if (id < 0) return true;
    // No pop-in and no rise: the text stands at 1.3 for 0.3 s, then shrinks to nothing in 0.1 s.
    fontEngine->spriteEngine().addTweenToSprite(id, TweenProperty::child_and_local_scale, TweenStyle::linear,
                                                engine::vec3(PeakScale), engine::vec3(0), ShrinkSeconds,
                                                ScoreHoldSeconds, true);
    return true;
}
