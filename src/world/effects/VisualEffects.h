/// One-shot effects placed on the screen rather than in a room.
#pragma once

#include "engine/base/Maths.h"

enum class OneShotEffectType { weaponStars = 1 };

class VisualEffects {
public:
    /// Plays the effect at a viewport point of the screen-effect camera.
    static void CreateT2DEffect(OneShotEffectType _effect, engine::vec2 _screenCoordinates);
};
