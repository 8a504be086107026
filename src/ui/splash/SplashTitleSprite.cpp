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
    object().transform().setLocalScale(engine::vec3(1));
    engine::UITweenScale::begin(object(), ShrinkSeconds, engine::vec3(0.001f));
    engine::destroy(&object(), RemoveAfterSeconds);
}
