/// Effects for the 3D letters of the daily word: a bounce that lights a completed letter up, and
/// a slam that brings a letter in from nothing. The game's letters do not use it yet.
#pragma once

#include "engine/scene/Component.h"

class Letter;

class MessageLetterEffect : public engine::Component {
public:
    static constexpr float LETTERBOUNCE_TIME = 0.5f; // seconds
    static constexpr float LETTER_SLAM_TIME = 0.2f;  // seconds
    /// Slammed letters overshoot their standard scale by this much.
    static constexpr float SlamScale = 1.1f;

    /// Bounces the letter to twice its scale and lights it up a tenth of the way in.
    void showLetterCompleteEffect(Letter& letter);
    /// Scales the letter from nothing to a little over its standard size in `duration` seconds.
    void Slam(Letter& letter, float duration);
};
