/*
 * Combines the separate speed factors of the character into an attack total and a movement total
 * and announces them by signal. Each change stores its own factor and recalculates from all of
 * them, so ending one effect leaves the others intact. PlayerAnimations turns the totals into clip
 * speeds and PlayerMovement the movement total into walking speed.
 */
#include "round/player/PlayerSpeed.h"

#include "round/game/SloMo.h"
#include "round/powerups/PowerupSpeed.h"

namespace {
constexpr int MaxShoeLevel = 5;
constexpr float ShoeStep = 0.1f; // per level
} // namespace

void PlayerSpeed::awake() {
    SloMo::timeFlowChanged.remove(this, &PlayerSpeed::onTimeScaleChange);
    SloMo::timeFlowChanged.add(this, &PlayerSpeed::onTimeScaleChange);
    PowerupSpeed::BonusSpeedStarted.remove(this, &PlayerSpeed::onBonusSpeedEnable);
    PowerupSpeed::BonusSpeedStarted.add(this, &PlayerSpeed::onBonusSpeedEnable);
    PowerupSpeed::BonusSpeedEnded.remove(this, &PlayerSpeed::onBonusSpeedDisable);
    PowerupSpeed::BonusSpeedEnded.add(this, &PlayerSpeed::onBonusSpeedDisable);
}

void PlayerSpeed::onDestroy() {
    SloMo::timeFlowChanged.remove(this, &PlayerSpeed::onTimeScaleChange);
    PowerupSpeed::BonusSpeedStarted.remove(this, &PlayerSpeed::onBonusSpeedEnable);
    PowerupSpeed::BonusSpeedEnded.remove(this, &PlayerSpeed::onBonusSpeedDisable);
}

// Sprinting, the weapon's move factor and size count for movement only. With shoes at 1.3, slow
// motion at 2 and the rest at 1 both totals are 2.6.
void PlayerSpeed::recalculateTotals() {
    const float a = m_bonusSpeedModifier * m_slowMotionModifier;
    m_attackTotal = m_shoeSpeedModifier * (a * m_weaponSpeedModifier);
    attackAnimationSpeedChange.raise(m_attackTotal);
    m_movementTotal =
        a * m_sprintingModifier * m_weaponMoveSpeedModifier * m_shoeSpeedModifier * m_sizeSpeedModifier;
    movementAnimationSpeedChange.raise(m_movementTotal);
    movementSpeedChange.raise(m_movementTotal);
}

// In slow motion the inverse offsets the slowdown: a scale of 0.5 gives a factor of 2. Zero or
// less gives 1, which avoids dividing by zero, and a scale above 1 is used as it is.
void PlayerSpeed::onTimeScaleChange(float _newTimeScale) {
    if (_newTimeScale == 1)
        m_slowMotionModifier = 1;
    else if (_newTimeScale < 1)
        m_slowMotionModifier = _newTimeScale > 0 ? 1 / _newTimeScale : 1;
    else
        m_slowMotionModifier = _newTimeScale;
    recalculateTotals();
}

void PlayerSpeed::setSpeedModifier(int level) {
    // Level 3 gives 1.3 and level 5 gives 1.5; levels outside 1 to 5 count as no bonus.
    m_shoeSpeedModifier = level >= 1 && level <= MaxShoeLevel ? 1 + ShoeStep * static_cast<float>(level) : 1;
    recalculateTotals();
}
