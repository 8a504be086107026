/// Keeps its object's forward axis pointed at the game camera (labels and sparkles in the rooms).
/// Without a game camera it stays as it is.
#pragma once

#include "engine/scene/Component.h"

class LookAtGameCamera : public engine::Component {
public:
    void start() override;
    void update() override;

private:
    engine::Ref<engine::Object> target;
};
