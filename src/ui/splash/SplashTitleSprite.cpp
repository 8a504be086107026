#include "ui/splash/SplashTitleSprite.h"

#include "engine/widgets/UISprite.h"
#include "engine/widgets/UITweens.h"

void SplashTitleSprite::awake() {
    instance = this;
    if (engine::UITexture* s = sprite.get()) s->setEnabled(true);
}

void SplashTitleSprite::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void SplashTitleSprite::animateOnceAndDestroy() {
    if (SplashTitleSprite* title = instance.get()) title->shrinkTween();
}

void SplashTitleSprite::shrinkTween() {
    // Only the title shrinks and goes. The picture under it stays on screen while the game leaves
    // the splash and enters the menu (or the first round) half a second later, and goes a moment
    // after that, so no empty frame comes between the splash and what follows.
    engine::UITexture* title = sprite.get();
    engine::Object& shrinking = title ? title->object() : object();
    shrinking.transform().setLocalScale(engine::vec3(1));
    engine::UITweenScale::begin(shrinking, ShrinkSeconds, engine::vec3(0.001f));
    engine::destroy(&shrinking, RemoveAfterSeconds);
    if (&shrinking != &object()) engine::destroy(&object(), RemoveAfterSeconds + HandOverSeconds);
}
