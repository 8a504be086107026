/// The hint of the shop visits between the tutorial round and the second round: one label that
/// slides up into place, holds 2.5 s and slides away before the tabs appear. Its wording is the
/// label's text in the scene. Every run starts from the label's first resting place.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {
class UILabel;
class UITweenAlpha;
class UITweenPosition;
} // namespace engine

class ShopTutorialView : public engine::Component {
public:
    static constexpr float ShowSeconds = 2.5f;
    static constexpr float InSeconds = 0.15f;
    static constexpr float FadeOutSeconds = 0.075f;
    static constexpr float MoveOutSeconds = 0.1f;
    static constexpr float RiseFrom = 100; // units below the resting place
    static constexpr float RiseTo = 80;    // units above it at the end

    static inline engine::Ref<ShopTutorialView> instance;

    engine::Ref<engine::UILabel> label;
    engine::Ref<engine::UITweenAlpha> alphaTween;
    engine::Ref<engine::UITweenPosition> positionTween;

    static void show();
    static void hide();
    void showView();
    void hideView();

    void awake() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;

private:
    engine::Routine tweenCoroutine(float _showTextDuration);
    /// The label's resting place, read at the first run.
    std::optional<engine::vec3> m_restingPosition;
};
