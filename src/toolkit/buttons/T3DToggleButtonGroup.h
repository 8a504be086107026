/// Ties `ToggleButton3D` buttons into a radio group: after a click at most the clicked member is
/// on. Clicking the member that is on turns it off and leaves the whole group off.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

class Button3D;
class ToggleButton3D;

class T3DToggleButtonGroup : public engine::Component {
public:
    void AddButton(ToggleButton3D* _button);
    void RemoveButton(ToggleButton3D* _button);

    void awake() override;
    void onDestroy() override;

private:
    /// Runs after the clicked button's own handler, so the clicked one has flipped already.
    void OnButtonToggled(Button3D* _clicked);

    std::vector<engine::Ref<ToggleButton3D>> buttons;
};
