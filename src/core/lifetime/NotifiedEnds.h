/// Components that end their object when something is announced: a new daily word, the entry
/// of the splash, the preparation of the scene for a round; or that announce their own end.
/// The scene data places them; no code creates them.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <string_view>

/// Its one operation is not the engine's disable hook and nothing calls it, so it never
/// destroys anything in play.
class DestroyOnDisable : public engine::Component {
public:
    void OnDisbale();
};

/// Destroys its object when a new daily word arrives.
class DestroyOnNewChallengeEvent : public engine::Component {
public:
    void awake() override;
    void onDestroy() override;
    /// The new word does not matter.
    void destroyMe(std::string_view _s);
};

/// Stands its object at the top of the scene and destroys it when the splash is entered.
class DestroyOnKelvaneSplashEvent : public engine::Component {
public:
    void awake() override;
    void onDestroy() override;
    void destroyMe();
};

/// Destroys its object when the scene is prepared for a round ("OnPrepareScene").
class DestroyOnPrepareScene : public engine::Component {
public:
    void describe(engine::Fields& f) override {
        f.operation<&DestroyOnPrepareScene::OnPrepareScene>("OnPrepareScene");
    }
    void OnPrepareScene();
};

/// Tells whoever listens that its object is going. Nothing in the game listens.
class EventWhenDestroyed : public engine::Component {
public:
    engine::Signal<EventWhenDestroyed&> isBeingDestroyed;
    void onDestroy() override;
};

/// When it goes, the whole hierarchy it sits in goes from the top.
class ClippyParentDestoyer : public engine::Component {
public:
    void onDestroy() override;
};
