/// The death components with an effect of their own: a sound cue for the epic ones, feathers
/// from a pillow-soft prop, a mushroom cloud from the biggest.
#pragma once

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
