/// Tints the model of a 3D boost toggle: `selectedColor` while the boost is armed,
/// `deselectedColor` while not, from creation on. Like its button, no scene of the game uses it.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}
class T3DToggleBoostButton;

class ChangeColorOnBoostToggle : public engine::Component {
public:
    engine::Color deselectedColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color selectedColor{1, 1, 1, 1};

    void onToggle(bool isToggled);
    void awake() override;
    void onDestroy() override;
    void describe(engine::Fields& f) override;

private:
    engine::Ref<T3DToggleBoostButton> m_button;
    engine::Ref<engine::MeshRenderer> m_renderer;
};
