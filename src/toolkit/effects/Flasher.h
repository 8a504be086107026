/// A hit flash of a renderer: its colour jumps to white (or halfway to a colour) and comes back
/// after 0.15 s. Nothing in the shipped game uses it.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

class Flasher : public engine::Component {
public:
    void flash();
    void flashWithColor(engine::Color _color);
    /// Back to the non-flashing colour at once.
    void flashBackNow();
    /// Adopts a renderer (when one is given) and takes its colour as the non-flashing one.
    void setRenderer(engine::MeshRenderer* _renderer);
    engine::Color getNonFlashingColor() const { return m_color; }
    void setNonFlashingColor(engine::Color _color) { m_color = _color; }

    void awake() override;

protected:
    /// The renderer of the last direct child tagged "CharacterModel" (its first one found below
    /// it), else the object's own.
    virtual engine::MeshRenderer* getRenderer();

private:
    engine::Routine flashBack(float _seconds);

    float m_changeColorBackToNormalTime = 0.15f; // seconds
    engine::Ref<engine::MeshRenderer> m_renderer;
    engine::Color m_color{1};
};
