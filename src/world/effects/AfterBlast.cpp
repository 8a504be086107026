#include "world/effects/AfterBlast.h"

#include "world/damage/DamagePoint.h"
#include "world/effects/CameraShake.h"
#include "world/effects/EffectLibrary.h"

namespace {
// The damage point raises `ApplyingDamage` on each swing of the kinds that have one; a point
// without the signal never triggers an after-blast.
template <class Point> void listen(Point& point, AfterBlastBase* listener, bool subscribe) {
    if constexpr (requires { point.ApplyingDamage.add(listener, &AfterBlastBase::blastIt); }) {
        point.ApplyingDamage.remove(listener, &AfterBlastBase::blastIt);
        if (subscribe) point.ApplyingDamage.add(listener, &AfterBlastBase::blastIt);
    } else {
        (void)point;
        (void)listener;
        (void)subscribe;
    }
}
} // namespace

void AfterBlastBase::start() {
    m_damagePoint = getComponent<DamagePoint>();
    if (!m_damagePoint) {
        engine::destroy(this);
        return;
    }
    listen(*m_damagePoint, this, true);
}

void AfterBlastBase::onDestroy() {
    if (DamagePoint* point = m_damagePoint.get()) listen(*point, this, false);
}

void AfterBlastBase::blastIt() {
    startRoutine(react());
}

engine::Routine AfterBlast::react() {
    const engine::vec3 p = transform().position();
    co_await engine::seconds(blastDelay);
    EffectLibrary::getObject(effectName, {p.x, 1, p.z}, true);
}

engine::Routine AfterBlastCameraShake::react() {
    co_await engine::seconds(blastDelay);
    CameraShake::shakeCamera();
}
