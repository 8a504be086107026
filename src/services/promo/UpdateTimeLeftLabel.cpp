/*
 * Copies the promo player's remaining seconds to a label on update and shows the backing only
 * while there is a number. The subscription to endedEvent is made once in awake(), so the player
 * reference has to be set by then.
 */
#include "services/promo/UpdateTimeLeftLabel.h"

#include "engine/widgets/UILabel.h"
#include "services/promo/CrossPromoVideoPlayer.h"

#include <string>

void UpdateTimeLeftLabel::awake() {
    if (CrossPromoVideoPlayer* promo = player.get())
        promo->endedEvent.add(this, &UpdateTimeLeftLabel::deactivate);
}

void UpdateTimeLeftLabel::update() {
    engine::UILabel* label = text.get();
    const CrossPromoVideoPlayer* promo = player.get();
    if (!label || !promo) return;
    const int left = promo->timeLeft();
    label->setText(left < 0 ? std::string() : std::to_string(left));
    // Touched only when the state changes. A value of 0 still counts as a number and keeps the
    // backing visible; -1 hides it.
    if (engine::Object* disc = backing.get(); disc && disc->activeSelf() != (left >= 0))
        disc->setActive(left >= 0);
}

void UpdateTimeLeftLabel::deactivate() {
    if (engine::UILabel* label = text.get()) label->object().setActive(false);
}

void UpdateTimeLeftLabel::describe(engine::Fields& f) {
    f.add("text", text).add("player", player).add("backing", backing);
}
