/// The hit area over the menu avatar: a finger on Rufus sends DiscButtonPress, lifting it on him
/// DiscButtonRelease and lifting it anywhere else DiscButtonReleaseOutside. The avatar holds a
/// pose while he is held and goes back to idling when let go; the audio module clicks.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/UITouchHandler.h"

class AvatarTouchArea : public engine::Component, public engine::UITouchHandler {
public:
    void onPress(bool pressed, const engine::UITouch& touch) override;
    void onClick(const engine::UITouch& touch) override;
    void lateUpdate() override;

private:
    // The canvas tells of a lift before it tells of a click, so a lift waits for the end of the
    // frame to learn which of the two it was.
    bool m_liftPending = false;
};
