/// Multiplies Rufus's seven speed factors into two totals and announces them: the attack total
/// to the weapon and the attack clips, the movement total to the walk clips and the movement.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class PlayerSpeed : public engine::Component {
public:
    static constexpr float BonusSpeed = 1.5f; // the speed power-up's factor

    engine::Signal<float> attackAnimationSpeedChange;
    engine::Signal<float> movementAnimationSpeedChange;
    engine::Signal<float> movementSpeedChange;

    void awake() override;
    void start() override { recalculateTotals(); }
    void onDestroy() override;

    float bonusSpeedModifier() const { return m_bonusSpeedModifier; }
    void setBonusSpeedModifier(float v) { m_bonusSpeedModifier = v, recalculateTotals(); }
    float slowMotionModifier() const { return m_slowMotionModifier; }
    void setSlowMotionModifier(float v) { m_slowMotionModifier = v, recalculateTotals(); }
    float sprintingModifier() const { return m_sprintingModifier; }
    void setSprintingModifier(float v) { m_sprintingModifier = v, recalculateTotals(); }
    float weaponSpeedModifier() const { return m_weaponSpeedModifier; }
    void setWeaponSpeedModifier(float v) { m_weaponSpeedModifier = v, recalculateTotals(); }
    float weaponMoveSpeedModifier() const { return m_weaponMoveSpeedModifier; }
    void setWeaponMoveSpeedModifier(float v) { m_weaponMoveSpeedModifier = v, recalculateTotals(); }
    float shoeSpeedModifier() const { return m_shoeSpeedModifier; }
    void setShoeSpeedModifier(float v) { m_shoeSpeedModifier = v, recalculateTotals(); }
    float sizeSpeedModifier() const { return m_sizeSpeedModifier; }
    void setSizeSpeedModifier(float v) { m_sizeSpeedModifier = v, recalculateTotals(); }

    void recalculateTotals();
    /// The slow-motion factor that keeps Rufus at his pace whatever the time scale.
    void onTimeScaleChange(float _newTimeScale);
    /// Shoe factor 1.1 to 1.5 for levels 1 to 5, 1 for any other level.
    void setSpeedModifier(int level);
    void onBonusSpeedEnable() { setBonusSpeedModifier(BonusSpeed); }
    void onBonusSpeedDisable() { setBonusSpeedModifier(1); }

    /// The last totals announced.
    float attackTotal() const { return m_attackTotal; }
    float movementTotal() const { return m_movementTotal; }

private:
    float m_bonusSpeedModifier = 1;
    float m_slowMotionModifier = 1;
    float m_sprintingModifier = 1;
    float m_weaponSpeedModifier = 1;
    float m_weaponMoveSpeedModifier = 1;
    float m_shoeSpeedModifier = 1;
    float m_sizeSpeedModifier = 1;
    float m_attackTotal = 1;
    float m_movementTotal = 1;
};
