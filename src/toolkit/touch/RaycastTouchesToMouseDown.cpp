#include "toolkit/touch/RaycastTouchesToMouseDown.h"

#include "core/controller/Kelvane.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "toolkit/touch/TouchRay.h"

void RaycastTouchesToMouseDown::update() {
    // A desktop's fingers include the mouse's, and the physics already tells colliders of its
    // presses: answering them here too would send each press twice.
    if (engine::Device::platform() != engine::PlatformKind::Android) return;
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        engine::Camera* camera = Kelvane::uiCamera();
        if (!camera) return;
        const engine::Ray ray = camera->screenPointToRay({touch.position.x, touch.position.y, 0});
        engine::Object* target = firstObjectHit(ray);
        // To the object of the hit alone, not its children, and someone there must take it.
        if (target && target->sendMessage("OnMouseDown") == 0)
            engine::log::error("OnMouseDown has no receiver on '{}'", target->name());
    }
}
