/// The game's title over the splash picture; once loading is done the start-up chain shrinks the
/// title away (0.3 s) and it is gone 0.51 s later, as the game leaves the splash. The picture
/// stays until the next screen is up.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/UISprite.h"

class SplashTitleSprite : public engine::Component {
public:
    static constexpr float ShrinkSeconds = 0.3f;
    static constexpr float RemoveAfterSeconds = 0.51f;
    /// How long the picture outlasts the title: the game enters its next state 0.5 s after it
    /// leaves the splash, and the picture stays until that state is on screen.
    static constexpr float HandOverSeconds = 0.6f;

    engine::Ref<engine::UITexture> sprite;

    static SplashTitleSprite* current() { return instance.get(); }
    /// Shrinks the title of the scene, then removes it; nothing without one.
    static void animateOnceAndDestroy();
    void shrinkTween();

    void awake() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override { f.add("sprite", sprite); }

private:
    static inline engine::Ref<SplashTitleSprite> instance;
};
