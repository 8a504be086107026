/// The promo player's countdown: the whole seconds left, empty while the length is unknown, and
/// hidden once the video has ended. Its backing (a disc behind the number) shows only with a number.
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
    engine::Ref<engine::Object> backing;

    void awake() override;
    void update() override;
    void deactivate();
    void describe(engine::Fields& f) override;
};
