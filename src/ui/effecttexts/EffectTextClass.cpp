/*
 * Turns one call of trigger into a string on the 2D text layer, animated by tweens and projected
 * afresh from a remembered world anchor at each update. The object's position and rotation are
 * taken once, at the trigger, so the text follows the camera but not later movement of the object.
 * When the lifetime is over, update destroys the object, and onDestroy takes the string away.
 */
#include "ui/effecttexts/EffectTextClass.h"

#include "core/controller/Kelvane.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "round/camera/GameCamera.h"
#include "toolkit/facade2d/T2D.h"

namespace {

constexpr float PopSeconds = 0.5f;
constexpr float EndScale = 0.6f;

} // namespace

void EffectTextClass::describe(engine::Fields& f) {
    f.add("lifetime", lifetime)
        .add("stringColor", stringColor)
        .add("positionFix", positionFix)
        .add("rotationFix", rotationFix)
        .add("fontSize", fontSize);
}

engine::vec3 EffectTextClass::screenPoint() const {
    const engine::vec3 anchor = originPosition + positionFix + originalRotation * rotationFix;
    engine::Camera* world = GameCamera::cam;
    engine::Camera* layer = Kelvane::uiCamera();
    if (!world || !layer) return position;
    // The anchor goes from world to screen through the round's camera, then from screen to the
    // text layer through the UI camera.
    engine::vec3 at = layer->screenToWorldPoint(world->worldToScreenPoint(anchor));
    at.z = 0;
    return at;
}

void EffectTextClass::trigger(std::string_view _message) {
    FontEngine* font = T2D::fontEngine();
    if (!font) return;
    // A second trigger replaces the first string instead of leaving it behind under a lost id.
    if (entityId != -1) font->removeStringWithAnchor(entityId);
    activated = true;
    expirationTime = engine::Time::time() + lifetime;
    originPosition = transform().position();
    originalRotation = transform().rotation();
    position = screenPoint();
    entityId =
        font->createString(_message, position, fontSize, FAlign::CENTER, FAlign::CENTER, FontColor::Silver);
    // activated stays true without a string, so update still destroys the object on time.
    if (entityId < 0) return;
    font->setStringColor(entityId, stringColor);
    SpriteEngine& sprites = font->spriteEngine();
    // With a lifetime of 5 the shrink and fade start at 4.5 s and end at 5, just as update lets
    // the object go.
    const float fade = lifetime - PopSeconds;
    sprites.addTweenToSprite(entityId, TweenProperty::child_and_local_scale, TweenStyle::linear,
                             engine::vec3(1), engine::vec3(EndScale), fade, PopSeconds);
    sprites.addTweenToSprite(entityId, TweenProperty::alpha, TweenStyle::linear, engine::vec3(1),
                             engine::vec3(0), fade, PopSeconds);
    sprites.addTweenToSprite(entityId, TweenProperty::child_and_local_scale, TweenStyle::out_bounce,
                             engine::vec3(0), engine::vec3(1), PopSeconds, 0);
}

void EffectTextClass::update() {
    if (!activated) return;
    if (engine::Time::time() > expirationTime) {
        activated = false;
        engine::destroy(&object()); // the string goes with the component
        return;
    }
    position = screenPoint();
    if (FontEngine* font = T2D::fontEngine(); font && entityId >= 0)
        font->spriteEngine().setSpritePosition(entityId, position, false);
}

void EffectTextClass::onDestroy() {
    if (FontEngine* font = T2D::fontEngine(); font && entityId >= 0) font->removeStringWithAnchor(entityId);
    entityId = -1;
}
