/// The "NEW BEST" stamp that slams onto the personal best after a record round.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

class ResultNewBestStamp : public engine::Component {
public:
    static constexpr float slamTotalDuration = 0.255f; // seconds

    void slamIn();
    /// Back to rest size and out of sight; nothing once the stamp has gone.
    void hide();

    engine::Ref<engine::Object> widget;
    engine::vec3 targetScaleAtSlamEnd{1};

    void onDestroy() override { isAlreadyDestroyed = true; }
    void describe(engine::Fields& f) override;

private:
    bool isAlreadyDestroyed = false;
};
