/// On a pooled piece: sends it back to the pool a while after it was lent out.
#pragma once

#include "engine/scene/Component.h"

class ReturnToPoolTimed : public engine::Component {
public:
    float time = 15; // seconds of scaled time after the piece is lent
    void describe(engine::Fields& f) override { f.add("time", time); }
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override { stopRoutines(); }

private:
    engine::Routine returnLater();
};
