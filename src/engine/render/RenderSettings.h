/// The scene-wide light that does not come from a lamp: the sky and ground colours of the
/// ambient fill, and the rim that lifts silhouettes off the background. Set by `AmbientLight`
/// components in scenes, or directly.
#pragma once

#include "engine/base/Maths.h"

namespace engine {

class RenderSettings {
public:
    /// Ambient from above (cool sky) and from below (warm bounce off the floor), blended by
    /// how much a surface faces up. Linear-ish colours; 1 is full strength.
    static Color ambientSky() { return s_sky; }
    static Color ambientGround() { return s_ground; }
    static void setAmbient(Color sky, Color ground) {
        s_sky = sky;
        s_ground = ground;
    }
    /// Strength of the light-coloured rim on edges seen side-on (0 turns it off).
    static float rimStrength() { return s_rim; }
    static void setRimStrength(float strength) { s_rim = strength; }

private:
    static inline Color s_sky{0.62f, 0.70f, 0.86f, 1};
    static inline Color s_ground{0.42f, 0.36f, 0.30f, 1};
    static inline float s_rim = 0.25f;
};

} // namespace engine
