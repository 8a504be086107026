/// Shows its object only while a frenzy runs.
#pragma once

#include "engine/scene/Component.h"

class ActivateOnFrenzy : public engine::Component {
public:
    void awake() override;
    void onDestroy() override;
    void onStart() { object().setActive(true); }
    void onEnd() { object().setActive(false); }
};
