/*
 * Answers each ApplyingDamage signal of the damage point on the same object with a delayed
 * routine, so swings in quick succession each get their own reaction.
 */
#include "world/effects/AfterBlast.h"

#include "world/damage/DamagePoint.h"
#include "world/effects/CameraShake.h"
#include "world/effects/EffectLibrary.h"

void AfterBlastBase::start() {
    m_damagePoint = getComponent<DamagePoint>();
    if (!m_damagePoint) {
        // Removes this component when there is no damage point to listen to.
        engine::destroy(this);
        return;
    }
    m_damagePoint->ApplyingDamage.remove(this, &AfterBlastBase::blastIt);
    m_damagePoint->ApplyingDamage.add(this, &AfterBlastBase::blastIt);
}

void AfterBlastBase::onDestroy() {
    if (DamagePoint* point = m_damagePoint.get())
        point->ApplyingDamage.remove(this, &AfterBlastBase::blastIt);
}

void AfterBlastBase::blastIt() {
    startRoutine(react());
}

engine::Routine AfterBlast::react() {
    // Read before the wait, so the effect appears where the swing landed even if the weapon has
    // moved on.
    const engine::vec3 p = transform().position();
    co_await engine::seconds(blastDelay);
    EffectLibrary::getObject(effectName, {p.x, 1, p.z}, true);
}

engine::Routine AfterBlastCameraShake::react() {
    co_await engine::seconds(blastDelay);
    CameraShake::shakeCamera();
}
