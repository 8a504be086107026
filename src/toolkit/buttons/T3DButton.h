/// The base of the toolkit's animated 3D buttons: components on objects under the 3D UI camera
/// that take the "handleTouch" message of the 3D touch manager, play a clip of a fixed name for
/// each kind of touch, and count a click only for a touch that began on them and ended on them.
/// After a click they ignore touches for a cooldown (at least until the next frame).
///
/// Clips, on the object's `Animation` or else on `outsideAnimationComponent`: "ButtonTweenIn",
/// "ButtonIdle" (looped), "ButtonPress", "ButtonRelease", "ButtonReleaseOutside",
/// "ButtonRollIn", "ButtonRollOut", "ButtonTweenOut". Missing clips simply do not play.
#pragma once

#include "engine/scene/Component.h"
#include "toolkit/facade3d/T3DEntity.h"
#include "toolkit/touch/TouchRecords.h"

#include <memory>
#include <string_view>

namespace engine {
class Animation;
class Material;
class MeshRenderer;
class Texture;
} // namespace engine

class T3DButton : public engine::Component, public T3DEntity {
public:
    /// True while the cooldown after a click runs.
    bool isCoolingDown = false;
    /// Touches are ignored while set; the toolkit never sets it (a subclass may).
    bool isExiting = false;
    /// For buttons whose clips live on another object; set in the template.
    engine::Ref<engine::Animation> outsideAnimationComponent;

    /// Plays "ButtonTweenOut", then destroys the object after the clip's length. Touches are
    /// handled as before meanwhile.
    void destroy() override;
    /// The cooldown: touches ignored for `cooldownTime` seconds of scaled time (a wait of 0 still
    /// lasts until the next frame). The caller starts it on the button.
    engine::Routine activateCooldown();
    engine::Routine activateCooldown(float _cooldownDuration);
    /// Sets the renderer's material, when there is a renderer.
    virtual void setMaterial(std::shared_ptr<engine::Material> _material);
    /// The receiver of the 3D touch manager's message.
    virtual void handleTouch(TouchDataObject _touchDataObject);
    /// Stops every clip.
    virtual void stopAnimation();

    void awake() override;
    void start() override;
    void describe(engine::Fields& f) override;

protected:
    /// Called once for every click, before the cooldown starts.
    virtual void onButtonRelease() = 0;
    /// Plays `_animation` (or `_fallbackAnimation` when the first is missing) and queues
    /// `_queueToAnimation` after it; the played clip's length in seconds, 0 when none played.
    virtual float playAnimation(std::string_view _animation, std::string_view _fallbackAnimation,
                                std::string_view _queueToAnimation);
    engine::Routine destroyCoroutine();

    /// Seconds of the cooldown after a click; 0 unless a subclass sets it.
    float cooldownTime = 0;
    bool disabledByDrag = false;
    engine::Ref<engine::MeshRenderer> originalRenderer;
    std::shared_ptr<engine::Texture> originalTexture;

private:
    void onDragStart() { disabledByDrag = true; }
    void onDragEnd(bool _screen) {
        (void)_screen;
        disabledByDrag = false;
    }

    engine::Ref<engine::Animation> animationComponent;
};
