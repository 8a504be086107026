/// On a weapon's damage point: a delayed effect (`AfterBlast`, the hammer's blast) or a camera
/// shake (`AfterBlastCameraShake`) after each swing that applies the point's damage.
#pragma once

#include "engine/scene/Component.h"

#include <string>

class DamagePoint;

/// What both share: finding the damage point and hearing its swings.
class AfterBlastBase : public engine::Component {
public:
    /// Seconds of game time between the swing and the reaction.
    float blastDelay = 0;

    void start() override;
    void onDestroy() override;
    /// The damage point applies its damage: starts one reaction per swing.
    void blastIt();

protected:
    virtual engine::Routine react() = 0;
    engine::Ref<DamagePoint> m_damagePoint;
};

class AfterBlast : public AfterBlastBase {
public:
    std::string effectName = "HammerExplosion";
    void describe(engine::Fields& f) override {
        f.add("blastDelay", blastDelay).add("effectName", effectName);
    }

protected:
    engine::Routine react() override;
};

class AfterBlastCameraShake : public AfterBlastBase {
public:
    void describe(engine::Fields& f) override { f.add("blastDelay", blastDelay); }

protected:
    engine::Routine react() override;
};
