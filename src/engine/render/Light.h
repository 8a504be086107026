/// A directional lamp: the warm key light of a scene. It shines along its object's +z; the
/// renderer lights with the first enabled one.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Light : public Component {
public:
    /// The light the lit shaders use: the first enabled one, or nullptr.
    static Light* key();

    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    float intensity() const { return m_intensity; }
    void setIntensity(float intensity) { m_intensity = intensity; }
    /// The way the light travels, in world space.
    vec3 direction() const { return transform().forward(); }

    void describe(Fields& f) override { f.add("color", m_color).add("intensity", m_intensity); }
    void onEnable() override;
    void onDisable() override;
    ~Light() override;

private:
    Color m_color{1.0f, 0.93f, 0.80f, 1};
    float m_intensity = 1;
};

} // namespace engine
