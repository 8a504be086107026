/// A coloured border pulsing around the screen (a frenzy, the end blast): four edge widgets whose
/// colour follows a looping tween from the flasher's own colour to half opacity, every 0.7 s
/// from the start again, until `stop`. One instance lives on the menu canvas.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class MeshRenderer;
}

class ScreenBorderFlasher : public engine::Component {
public:
    static inline engine::Ref<ScreenBorderFlasher> instance;
    static constexpr float animationMinOpacity = 0.2f;
    static constexpr float animationMaxOpacity = 0.5f;

    engine::Ref<engine::MeshRenderer> border1;
    engine::Ref<engine::MeshRenderer> border2;
    engine::Ref<engine::MeshRenderer> border3;
    engine::Ref<engine::MeshRenderer> border4;

    /// A border pulse on the instance; nothing without one.
    static void flashColor(engine::Color _color);
    /// Ends the pulse on the instance and hides the borders.
    static void stop();

    void flashWithColor(engine::Color _color);
    void stopFlashing();

    void awake() override;
    void update() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;

private:
    static constexpr float PulseSeconds = 0.7f;

    template <class F> void eachBorder(F&& f);

    /// The colour of the flasher's own widget, where each pulse starts from.
    engine::Color color{1, 1, 1, animationMinOpacity};
    engine::TweenHandle currentTween;
};
