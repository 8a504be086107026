/// The one shared emitter of lightning sparks.
#pragma once

class LightningParticles {
public:
    /// Destroys any earlier emitter and makes a new one.
    static void Init();
    static void Clear();
};
