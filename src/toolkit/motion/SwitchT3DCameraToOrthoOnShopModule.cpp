/*
 * Switches the projection of the 3D camera on the shop's enter and exit events. The camera is
 * looked up once, in awake, and checked again at each switch, so a missing one makes the switch do
 * nothing.
 */
#include "toolkit/motion/SwitchT3DCameraToOrthoOnShopModule.h"

#include "engine/render/Camera.h"
#include "toolkit/facade3d/T3D.h"

void SwitchT3DCameraToOrthoOnShopModule::awake() {
    camera3d = T3D::getCamera();
    AbstractModule::awake();
}

void SwitchT3DCameraToOrthoOnShopModule::handleEvent(const PEventObject& thisEvent) {
    if (thisEvent.m_event == PEvent::EnterShop) {
        // Ends a delayed switch that is still waiting, which would otherwise overwrite the
        // projection set here.
        stopRoutines();
        setOrthographic(true);
    } else if (thisEvent.m_event == PEvent::ExitShop) {
        stopRoutines();
        setOrthographic(false);
    }
}

engine::Routine SwitchT3DCameraToOrthoOnShopModule::switchDelayed(float _delay, bool _orthographic) {
    co_await engine::seconds(_delay);
    setOrthographic(_orthographic);
}

void SwitchT3DCameraToOrthoOnShopModule::setOrthographic(bool _orthographic) {
    if (engine::Camera* camera = camera3d.get())
        camera->setProjection(_orthographic ? engine::Projection::Orthographic
                                            : engine::Projection::Perspective);
}
