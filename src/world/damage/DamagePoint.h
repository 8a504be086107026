/// A weapon's hit volume: finds the props in it, lowers their health with a falloff towards the
/// edge and pushes them. Each kind (sphere, half sphere, lines, explosion) is a subclass.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <string>
#include <string_view>

/// Percent of the damage kept at the edge of the volume; content writes the number.
enum class FallofType {
    Linear0 = 0,
    Constant = 100,
    Linear10 = 10,
    Linear50 = 50,
    Linear75 = 75,
    Linear90 = 90,
    Linear20 = 20,
    Linear30 = 30,
};

class DamagePoint : public engine::Component {
public:
    /// Pushes not above it are skipped.
    static inline float minForceValue = 0.1f;

    /// Damages and pushes what lies in the volume; the base does nothing.
    virtual void ApplyForces(int maxDamage, FallofType falloff) {
        (void)maxDamage;
        (void)falloff;
    }
    /// The sound sent as EffectAudio when the volume hits something.
    void setAttackAudioWeaponName(std::string_view _name) { m_attackAudioName = _name; }
    const std::string& attackAudioWeaponName() const { return m_attackAudioName; }

protected:
    std::string m_attackAudioName;
};
