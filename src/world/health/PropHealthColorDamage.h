/// Health of a prop that flashes a colour and spills coins when hit: one coin a hit, and one more
/// for every 250 damage of a hard hit. The shipped rooms have none; the vending machine works the
/// same way on its own.
#pragma once

#include "world/health/AbstractHealth.h"

namespace engine {
class MeshRenderer;
class UITweenColor;
} // namespace engine

class PropHealthColorDamage : public AbstractHealth {
public:
    static constexpr int MIN_DAMAGE_FOR_PARTICLES = 2;
    static constexpr int DamagePerCoin = 250;

    engine::Ref<engine::MeshRenderer> DamageMesh;       // the part that flashes
    engine::vec4 DamageColor{1, 0, 0, 1};               // RGBA
    engine::Ref<engine::UITweenColor> ColorDamageTween; // the flash last started

    void describe(engine::Fields& f) override;
    void changeHealthBy(int _change) override;

    bool affectBuildUp() const { return m_affectBuildUp; }
    void setAffectBuildUp(bool _affect) { m_affectBuildUp = _affect; }
    /// Coins one hit of `_change` spills.
    static int coinsFor(int _change);

private:
    void spillCoin();
    bool m_affectBuildUp = true;
};
