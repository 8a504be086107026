/// Would make the 3D UI camera orthographic in the shop and perspective elsewhere. The controller
/// does not register it, so it hears no events in the shipped game.
#pragma once

#include "core/modules/AbstractModule.h"

namespace engine {
class Camera;
}

class SwitchT3DCameraToOrthoOnShopModule : public AbstractModule {
public:
    engine::Ref<engine::Camera> camera3d;

    void awake() override;
    void handleEvent(const PEventObject& thisEvent) override;

private:
    /// Waits `_delay` seconds, then sets the projection; nothing starts it.
    engine::Routine switchDelayed(float _delay, bool _orthographic);
    void setOrthographic(bool _orthographic);
};
