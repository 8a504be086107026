/// Health of a room's prop: hits throw hit particles, and the prop may feed the frenzy's
/// build-up.
#pragma once

#include "world/health/AbstractHealth.h"

class PropHealth : public AbstractHealth {
public:
    static constexpr int MIN_DAMAGE_FOR_PARTICLES = 2;

    void describe(engine::Fields& f) override;
    void changeHealthBy(int _change) override;

    bool affectBuildUp() const { return m_affectBuildUp; }
    void setAffectBuildUp(bool _affect) { m_affectBuildUp = _affect; }

private:
    bool m_affectBuildUp = true;
};
