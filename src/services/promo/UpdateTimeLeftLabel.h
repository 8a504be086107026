/// The promo player's countdown: the whole seconds left, empty while the length is unknown, and
/// hidden once the video has ended.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class UILabel;
}
class CrossPromoVideoPlayer;

class UpdateTimeLeftLabel : public engine::Component {
public:
    engine::Ref<engine::UILabel> text;
    engine::Ref<CrossPromoVideoPlayer> player;

    void awake() override;
    void update() override;
    void deactivate();
    void describe(engine::Fields& f) override;
};
