/// The death components with an effect of their own: a sound cue for the epic ones, a blast,
/// smoke, feathers, a mushroom cloud, or shards of the prop's material.
#pragma once

#include "toolkit/uv/UvFrame.h"
#include "world/health/AbstractHealth.h"

/// Tells the round an epic prop went: the audio module answers with its epic sound.
class DispatchEpicOnDie : public AbstractDeath {
public:
    void die() override;
};

/// A puff of feathers rising from where the prop stood.
class FeatherDeath : public AbstractDeath {
public:
    void die() override;
};

/// The big blast effect, turned as the prop was.
class NukeDeath : public AbstractDeath {
public:
    void die() override;
};

/// A blast of dark smoke and a shock wave on the floor where the prop stood.
class ExplosiveDeath : public AbstractDeath {
public:
    void die() override;
};

/// A puff of smoke at head height.
class SmokyDeath : public AbstractDeath {
public:
    void die() override;
};

/// Pooled shards in the look of the prop's material.
class ParticleDeath : public AbstractDeath {
public:
    UvFrame::frameType particlesType = UvFrame::frameType::Wood;
    void describe(engine::Fields& f) override { f.add("particlesType", particlesType); }
    void die() override;
};
