/// The glow of a weapon card's model: the "selected" sparkles while the card is selected, and
/// the unlock sweep after a purchase, which blends the model from dark to its unlock colour and
/// throws the "BuyEffect3" burst from the bottom marker.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"
#include "progression/shop/WeaponState.h"

namespace engine {
class MeshRenderer;
}

class ParticleSweep : public engine::Component {
public:
    static constexpr float UnlockSeconds = 1.5f;
    /// The colour holds for this share of the sweep before blending (0.3 s of 1.5 s).
    static constexpr float ColorLag = 0.2f;
    /// The sweep ends on the first step that begins past this share (at 1.8 s).
    static constexpr float EndShare = 1.2f;

    engine::Ref<engine::Object> particleObject;
    engine::Ref<engine::MeshRenderer> materialToLerp; // the parent's renderer, found at creation
    engine::vec3 topMarker{0};
    engine::vec3 bottomMarker{0};
    engine::Color unlockColor{1};
    engine::Color _fromColor{0, 0, 0, 1};
    bool isUnlockEffectPlaying = false;
    engine::Ref<engine::Object> effectobj;
    WeaponState previouslySetState = WeaponState::DEFAULT;

    void setState(WeaponState _state);
    void playUnlockEffect();
    void killUnlockEfect();
    /// A card hidden mid-sweep stops the routine; this ends the sweep's hold on the particles too.
    void abortUnlockEffect();

    void awake() override;
    void describe(engine::Fields& f) override;

private:
    void setAsSelected();
    void setAsUnselected();
    engine::Routine lerpEffects(float _duration);
    engine::RoutineHandle m_sweep;
};
