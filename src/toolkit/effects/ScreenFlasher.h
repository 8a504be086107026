/// A full-screen flash of one colour, its alpha punched up and back by the curve punchCurve over
/// 0.2 s. One instance lives on the menu canvas; the menu root publishes it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace engine {
class Curve;
class MeshRenderer;
} // namespace engine

class ScreenFlasher : public engine::Component {
public:
    static inline engine::Ref<ScreenFlasher> instance;

    /// The full-screen widget, on the flasher's own object; enabled only during a flash.
    engine::Ref<engine::MeshRenderer> flashCanvas;

    /// A flash on the instance; nothing without one.
    static void flashColor(engine::Color _color);

    void flash(engine::Color _color);
    /// Ends a flash: disables the canvas. A flash's own hide comes 0.2 s after it began, also when
    /// a later flash is still running.
    void hide();

    void awake() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;

private:
    static constexpr float FlashSeconds = 0.2f;

    std::shared_ptr<const engine::Curve> cachedAnimationCurve;
    /// A flash does not record its tween here, so `hide` finds it empty.
    engine::TweenHandle currentTween;
};
